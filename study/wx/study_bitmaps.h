#pragma once
// The images of the study windows, drawn here: the four arrow buttons in their four states
// ("IDB_ARR_RU" ... "IDB_ARR_CX"), the "?" button ("IDB_BTN_HLPUP", "IDB_BTN_HLPDN") and the
// toolbars of the study windows and of the entry editor (resource 152).

#include <wx/icon.h>

namespace tessra {

// Registers the named button bitmaps and the toolbar resource once; later calls do nothing.
void RegisterStudyBitmaps();
// The entry editor's window icon.
wxIcon EntryEditIcon();

}  // namespace tessra
