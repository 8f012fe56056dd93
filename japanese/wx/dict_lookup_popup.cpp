/*
 * Keeps one program-wide pointer to the dictionary popup, null until SetInstance stores one,
 * without owning it.
 */
#include "japanese/wx/dict_lookup_popup.h"

namespace {

CDictLookupPopup*& Installed()
{
    static CDictLookupPopup* popup = nullptr;
    return popup;
}

}  // namespace

CDictLookupPopup* CDictLookupPopup::GetInstance()
{
    return Installed();
}

void CDictLookupPopup::SetInstance(CDictLookupPopup* popup)
{
    Installed() = popup;
}
