/*
 * Holds the process's one access object in a function's static pointer, filled with a null object
 * on demand, and matches typed characters against a finished composition.
 */
#include "japanese/wx/ime_access.h"

#include "japanese/wx/edit_host.h"

#include <wx/window.h>

namespace {

std::shared_ptr<CImeAccess>& Installed()
{
    static std::shared_ptr<CImeAccess> access;
    return access;
}

}  // namespace

// With "ab" stored, a typed a and then b are swallowed; an x instead drops what is left and
// passes.
bool CImeAccess::FilterResultChar(int ch, wxWindow*)
{
    if (m_resultString.empty()) return false;
    if (static_cast<unsigned char>(m_resultString.front()) == ch) {
        m_resultString.erase(0, 1);
        return true;
    }
    m_resultString.clear();
    return false;
}

void CImeAccess::PlaceCompositionAtCaret(wxWindow* window)
{
    auto* host = dynamic_cast<CEditHost*>(window);
    if (!host) return;
    wxPoint point = host->GetCaretPos();
    point.y += 1;
    SetCompositionWindow(point, window);
}

void SetImeAccess(std::shared_ptr<CImeAccess> access)
{
    Installed() = std::move(access);
}

std::shared_ptr<CImeAccess> GetImeAccess()
{
    if (!Installed()) Installed() = std::make_shared<CNullImeAccess>();
    return Installed();
}
