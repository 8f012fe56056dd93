#include "controls/wx/least_layout_room.h"

#include <wx/sizer.h>
#include <wx/window.h>

void KeepLayoutRoomAtLeastMinimum(wxWindow& window)
{
    // wx lays the sizer out over the virtual size, which is never below the client size.
    if (wxSizer* sizer = window.GetSizer()) window.SetVirtualSize(sizer->GetMinSize());
}
