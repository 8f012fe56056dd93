#pragma once
// The images of the study windows, drawn here: the four arrow buttons in their four states
// ("IDB_ARR_RU" ... "IDB_ARR_CX"), the "?" button ("IDB_BTN_HLPUP", "IDB_BTN_HLPDN") and the
// test window's toolbar (resource 224: quick info, options, edit current entry).

namespace tessra {

// Registers the named button bitmaps and the toolbar resource once; later calls do nothing.
void RegisterStudyBitmaps();

}  // namespace tessra
