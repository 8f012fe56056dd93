/*
 * Measures wrapped text for the edit strategies, in the strategy's code page or, when that is 0,
 * the system's.
 */
#include "japanese/wx/edit_strategy.h"

#include "controls/wx/text_drawer.h"

int CEditStrategy::CalcTextRect(wxDC& dc, wxRect& rect, const std::string& text)
{
    const int codePage = GetCodePage() != 0 ? GetCodePage() : SystemCodePage();
    CTextDrawer drawer(codePage);
    drawer.DrawText(dc, rect, text, kDtCalcRect | kDtWordBreak | kDtNoPrefix);
    return rect.height;
}
