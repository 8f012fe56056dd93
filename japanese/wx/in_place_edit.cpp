#include "japanese/wx/in_place_edit.h"

#include "base/code_page.h"
#include "controls/wx/incoming_text_field.h"
#include "japanese/wx/dict_lookup_popup.h"
#include "japanese/wx/jpn_edit.h"

#include <wx/dcclient.h>

#include <algorithm>

using namespace edit;

CInPlaceEdit::CInPlaceEdit(int row, int column, std::string initialText, std::shared_ptr<const tessra::Font> font,
                           long keyboardLayout)
    : CStrategyEdit(0), m_row(row), m_column(column), m_initialText(std::move(initialText)), m_cellFont(std::move(font))
{
    SetSavedKeyboardLayout(keyboardLayout);
}

bool CInPlaceEdit::Create(wxWindow* grid, const wxPoint& pos, const wxSize& size)
{
    if (!CStrategyEdit::Create(grid, kControlId, kWsChild | kWsBorder | kEsMultiline | kEsAutoVScroll, pos, size)) {
        return false;
    }
    Bind(wxEVT_CHAR_HOOK, &CInPlaceEdit::OnCharHook, this);
    if (m_cellFont) SetFont(m_cellFont);
    // A field of the system's code page edits in a native edit inside the editor: the edit ends when
    // the focus leaves that, not when it moves from the editor into it.
    if (wxWindow* native = GetNativeEdit()) native->Bind(wxEVT_KILL_FOCUS, &CInPlaceEdit::HandleKillFocus, this);
    SetText(m_initialText);
    SetFocus();
    FitToText();
    SelectAll();
    return true;
}

std::string CInPlaceEdit::EndLabelEditText(const wxListEvent& event)
{
    const wxCharBuffer bytes = event.GetString().To8BitData();
    return std::string(bytes.data(), bytes.length());
}

void CInPlaceEdit::OnCharHook(wxKeyEvent& event)
{
    // Return, Escape, Tab, Delete and Ctrl keys are the editor's: the dialog around never sees them
    // (no default button, no cancel).
    const int key = event.GetKeyCode();
    const bool ctrl = event.ControlDown();
    if (!ctrl && (key == WXK_RETURN || key == WXK_NUMPAD_ENTER || key == WXK_ESCAPE || key == WXK_TAB)) {
        if (!PreTranslateKeyDown(event)) EndWithKey(key == WXK_NUMPAD_ENTER ? WXK_RETURN : key);
        return;
    }
    if (key == WXK_DELETE || ctrl) {
        if (!PreTranslateKeyDown(event)) event.Skip();
        return;
    }
    event.Skip();
}

bool CInPlaceEdit::PreTranslateKeyDown(const wxKeyEvent& event)
{
    if (event.ControlDown() && (event.GetKeyCode() == WXK_RETURN || event.GetKeyCode() == WXK_NUMPAD_ENTER)) {
        FitToText();
    }
    return CStrategyEdit::PreTranslateKeyDown(event);
}

void CInPlaceEdit::HandleChar(wxKeyEvent& event)
{
    const int ch = static_cast<int>(event.GetUnicodeKey());
    if (ch != WXK_ESCAPE && ch != WXK_RETURN && ch != WXK_TAB) {
        CStrategyEdit::HandleChar(event);
        FitToText();
        return;
    }
    EndWithKey(ch);
}

void CInPlaceEdit::EndWithKey(int ch)
{
    wxWindow* grid = GetParent();
    if (ch == WXK_ESCAPE) m_escapePressed = true;
    if (ch == WXK_TAB && grid) {
        // The grid moves to the next column and starts editing there.
        for (const int key : {static_cast<int>(WXK_TAB), static_cast<int>(WXK_F2)}) {
            wxKeyEvent down(wxEVT_KEY_DOWN);
            down.m_keyCode = key;
            down.SetEventObject(grid);
            down.SetId(grid->GetId());
            grid->GetEventHandler()->QueueEvent(down.Clone());
        }
    }
    // Giving the grid the focus ends the edit (see HandleKillFocus).
    if (grid) grid->SetFocus();
}

bool CInPlaceEdit::IsOwnWindow(const wxWindow* window) const
{
    for (; window != nullptr; window = window->GetParent()) {
        if (window == this) return true;
    }
    return false;
}

bool CInPlaceEdit::IsChoosingConversion() const
{
    const CDictLookupPopup* popup = CDictLookupPopup::GetInstance();
    const auto* strategy = dynamic_cast<const CJpnEdit*>(GetStrategy());
    return popup != nullptr && strategy != nullptr && popup->IsOpenFor(strategy);
}

void CInPlaceEdit::HandleKillFocus(wxFocusEvent& event)
{
    if (m_inConversion || IsChoosingConversion() || tessra::IsTellingCharactersLeftOut() || IsOwnWindow(event.GetWindow())) {
        // The conversion window (while it looks up, and while the learner chooses there), or the
        // message that characters were left out, takes the focus for a moment: the edit goes on.
        event.Skip();
        return;
    }
    CStrategyEdit::HandleKillFocus(event);
    if (!IsBeingDeleted()) NotifyEnd();
}

void CInPlaceEdit::NotifyEnd()
{
    wxWindow* grid = GetParent();
    // One edit ends once, however often the focus moves before the owner destroys the editor.
    if (m_ended || !grid || !grid->GetParent()) return;
    m_ended = true;
    wxListEvent end(wxEVT_LIST_END_LABEL_EDIT, grid->GetId());
    end.SetEventObject(grid);
    end.m_itemIndex = m_row;
    end.m_col = m_column;
    end.m_item.SetId(m_row);
    end.m_item.SetColumn(m_column);
    end.m_item.SetMask(wxLIST_MASK_TEXT);
    if (m_escapePressed) {
        end.SetEditCanceled(true);
    } else {
        const std::string text = GetText();
        const std::string utf8 = tessra::CodePageToUtf8(TextCodePage(), text);
        end.m_item.SetText(wxString::FromUTF8(utf8.data(), utf8.size()));
        end.SetString(wxString::From8BitData(text.data(), text.size()));
    }
    grid->GetParent()->GetEventHandler()->ProcessEvent(end);
}

void CInPlaceEdit::ConvertToKanji()
{
    m_inConversion = true;
    CStrategyEdit::ConvertToKanji();
    m_inConversion = false;
}

void CInPlaceEdit::FitToText()
{
    wxWindow* parent = GetParent();
    if (!parent) return;
    std::string text = GetText();
    if (text.empty()) text.push_back('#');  // an empty editor keeps the size of one character

    wxClientDC dc(this);
    if (const tessra::Font* font = GetEditFont(); font && font->IsOk()) dc.SetFont(font->GetWxFont());
    wxRect rect = GetRect();
    const wxRect parentRect = parent->GetClientRect();
    const int parentRight = parentRect.GetRight() + 1;
    const int parentBottom = parentRect.GetBottom() + 1;

    int width = 0;
    int height = 0;
    if (GetEditStyle() & kEsMultiline) {
        wxRect current(0, 0, rect.width, 0);
        const int currentHeight = CalcTextRect(dc, current, text);
        wxRect wide(0, 0, parentRight - rect.x, 0);
        const int wideHeight = CalcTextRect(dc, wide, text);
        if (currentHeight <= wideHeight) {
            // The text fits the editor's width.
            height = currentHeight + 5;
            width = current.width + 5;
        } else {
            height = wideHeight + 5;
            width = wide.width + 5;
        }
    } else {
        const std::string utf8 = tessra::CodePageToUtf8(TextCodePage(), text);
        const wxSize extent = dc.GetTextExtent(wxString::FromUTF8(utf8.data(), utf8.size()));
        width = extent.x + 5;
        height = extent.y;
    }
    width += 10;

    bool changed = false;
    if (rect.width < width) {
        rect.width = std::min(width, parentRight - 2 - rect.x);
        changed = true;
    }
    if (rect.height < height) {
        const int bottom = rect.GetBottom() + 1;
        if (rect.y + height < parentBottom - 2) {
            rect.height = height;
        } else if (bottom - height < parentRect.y + 2) {
            rect.height = parentBottom - 2 - rect.y;
            if (HasFlag(wxVSCROLL)) AlwaysShowScrollbars(false, true);
        } else {
            rect.y = bottom - height;
            rect.height = height;
        }
        changed = true;
    }
    if (changed) SetSize(rect);
}
