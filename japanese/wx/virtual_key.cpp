/*
 * Maps wx key codes to the edit:: virtual keys, folding the numeric pad's Enter and navigation
 * keys onto the main ones.
 */
#include "japanese/wx/virtual_key.h"

#include "japanese/edit_styles.h"

#include <wx/defs.h>

using namespace edit;

int ToVirtualKey(int code)
{
    if (code >= 'A' && code <= 'Z') return code;
    // Both letter cases give the upper-case code: 'c' comes out as 'C'.
    if (code >= 'a' && code <= 'z') return code - 'a' + 'A';
    if (code >= '0' && code <= '9') return code;
    // Function keys run consecutively in both numberings, so the distance from F1 carries over: F5
    // gives 0x70 + 4 = 0x74.
    if (code >= WXK_F1 && code <= WXK_F24) return 0x70 + (code - WXK_F1);
    switch (code) {
    case WXK_BACK: return kVkBack;
    case WXK_TAB: return kVkTab;
    case WXK_RETURN:
    case WXK_NUMPAD_ENTER: return kVkReturn;
    case WXK_ESCAPE: return kVkEscape;
    case WXK_SPACE: return kVkSpace;
    case WXK_CAPITAL: return kVkCapital;
    case WXK_END:
    case WXK_NUMPAD_END: return kVkEnd;
    case WXK_HOME:
    case WXK_NUMPAD_HOME: return kVkHome;
    case WXK_LEFT:
    case WXK_NUMPAD_LEFT: return kVkLeft;
    case WXK_UP:
    case WXK_NUMPAD_UP: return kVkUp;
    case WXK_RIGHT:
    case WXK_NUMPAD_RIGHT: return kVkRight;
    case WXK_DOWN:
    case WXK_NUMPAD_DOWN: return kVkDown;
    case WXK_INSERT:
    case WXK_NUMPAD_INSERT: return kVkInsert;
    case WXK_DELETE:
    case WXK_NUMPAD_DELETE: return kVkDelete;
    default: return 0;
    }
}
