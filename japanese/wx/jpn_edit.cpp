/*
 * Keys arrive in two steps: PreTranslateMessage may consume a key-down as a kana command, and
 * OnChar passes printable characters to the romaji collector while romaji mode is on, otherwise to
 * the base class. The collector holds unfinished letters and hands back finished kana for the text
 * model; FollowCaret and then Synchronize bring the view up to date. The mode lives in the
 * CRomajiTable singleton and so is shared by the fields, while pending letters belong to one
 * strategy. The lookup popup keeps a pointer to the strategy it serves, which the destructor
 * withdraws.
 */
#include "japanese/wx/jpn_edit.h"

#include "japanese/edit_keys.h"
#include "japanese/romaji_table.h"
#include "japanese/wx/dict_lookup_popup.h"
#include "japanese/wx/edit_host.h"

#include <wx/utils.h>
#include <wx/weakref.h>
#include <wx/window.h>

#include <cctype>

using namespace edit;

namespace {

constexpr int kPopupWidth = 300;
constexpr int kPopupHeight = 130;

// A function-local static is built on first use, so the order in which files initialise does not
// matter; the reference lets SetCapsLockProbe replace it.
std::function<bool()>& CapsLockProbe()
{
    static std::function<bool()> probe;
    return probe;
}

}  // namespace

// An empty function brings the real keyboard state back, since IsCapsLockOn tests the probe before
// calling it.
void CJpnEdit::SetCapsLockProbe(std::function<bool()> probe)
{
    CapsLockProbe() = std::move(probe);
}

bool CJpnEdit::IsCapsLockOn()
{
    if (CapsLockProbe()) return CapsLockProbe()();
    return wxGetKeyState(WXK_CAPITAL);
}

CJpnEdit::CJpnEdit(CEditHost* edit, int codePage) : CCodePageEditStrategy(edit, codePage)
{
    m_canTypeKana = 1;
}

CJpnEdit::~CJpnEdit()
{
    // The popup must not insert into a field that is gone.
    if (CDictLookupPopup* popup = CDictLookupPopup::GetInstance(); popup && popup->GetTargetEdit() == this) {
        // A popup that serves another field keeps its target.
        popup->SetTargetEdit(nullptr);
    }
}

bool CJpnEdit::PreTranslateMessage(const CEditMessage& message)
{
    if (message.kind == CEditMessage::KeyDown) {
        const EditCommand command =
            MapKanaKey(message.key, message.ctrl, (Style() & kEsReadOnly) != 0, !m_input.GetPending().empty());
        // Waiting letters are not cleared here: the redraw reaches DrawPending, which drops them
        // once the mode is off.
        if (command == EditCommand::ToggleRomajiMode) {
            CRomajiTable& table = CRomajiTable::GetInstance();
            table.SetRomajiMode(table.IsRomajiMode() ? 0 : 1);
            Invalidate();
            return true;
        }
        // Returning true keeps the key from the base class, so only the waiting letter goes and
        // the text stays as it is.
        if (command == EditCommand::RemovePendingRomaji) {
            m_input.RemoveLastPending();
            FollowCaret();
            Synchronize(true);
            return true;
        }
    }
    return CCodePageEditStrategy::PreTranslateMessage(message);
}

void CJpnEdit::OnChar(int ch)
{
    if ((Style() & kEsWantReturn) && ch == '\r') {
        m_model.InsertText("\r\n");
        FollowCaret();
        Synchronize(true);
        return;
    }
    // Printable ASCII including the blank; control characters and 0x7F go to the base class. The
    // collector gets upper case: 'k' (0x6B) becomes 'K' (0x4B).
    if (ch >= 0x20 && ch < 0x7F && CRomajiTable::GetInstance().IsRomajiMode()) {
        // Also a letter that only waits: it is drawn at the caret, which the view takes in.
        TypeRomaji(static_cast<char>(std::toupper(ch)));
        FollowCaret();
        Synchronize(true);
        return;
    }
    CCodePageEditStrategy::OnChar(ch);
}

void CJpnEdit::TypeRomaji(char ch)
{
    // Set before the letter is typed, because the finished kana come back from that same call. An
    // empty result leaves the model and its selection untouched.
    SetHiraganaCase(!IsCapsLockOn());
    const std::string kana = m_input.TypeRomaji(ch);
    if (!kana.empty()) m_model.InsertText(kana);
}

void CJpnEdit::EndTyping()
{
    if (m_input.GetPending().empty() || !CRomajiTable::GetInstance().IsRomajiMode()) return;
    SetHiraganaCase(!IsCapsLockOn());
    const std::string kana = m_input.EndTyping();
    if (kana.empty()) return;
    m_model.InsertText(kana);
    FollowCaret();
    Synchronize(true);
}

void CJpnEdit::OnSetFocus(wxWindow* previous)
{
    CCodePageEditStrategy::OnSetFocus(previous);
    CRomajiTable::GetInstance().SetKanaFocus(1);
}

void CJpnEdit::OnKillFocus(wxWindow* next)
{
    EndTyping();
    CCodePageEditStrategy::OnKillFocus(next);
    CRomajiTable::GetInstance().SetKanaFocus(0);
}

void CJpnEdit::Synchronize(bool invalidate)
{
    CCodePageEditStrategy::Synchronize(invalidate);
    // A text replaced from outside leaves no romaji waiting.
    if (m_tookReplacedText) m_input.ClearPending();
}

void CJpnEdit::DrawOverlay(wxDC& dc)
{
    CCodePageEditStrategy::DrawOverlay(dc);
    if (HasFocus()) DrawPending(dc);
}

void CJpnEdit::DrawPending(wxDC& dc)
{
    if (Style() & kEsReadOnly) return;
    if (!CRomajiTable::GetInstance().IsRomajiMode()) {
        m_input.ClearPending();
        return;
    }
    if (m_input.GetPending().empty()) return;
    std::string shown = m_input.GetPending();
    // The collector holds upper case; the case shown tells which kana will come: "KY" appears as
    // "ky" unless Caps Lock is on.
    if (!IsCapsLockOn()) {
        for (char& c : shown) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    const wxString text = wxString::FromAscii(shown.c_str());
    const tessra::Font* font = m_edit->GetEditFont();
    dc.SetFont(font && font->IsOk() ? font->GetWxFont() : Window()->GetFont());
    dc.SetTextForeground(*wxBLACK);
    dc.SetTextBackground(*wxWHITE);
    // The solid background covers the text under the letters; it is set back to transparent for
    // whatever is drawn next.
    dc.SetBackgroundMode(wxBRUSHSTYLE_SOLID);
    const wxPoint at = CaretClientPoint();
    dc.DrawText(text, at);
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    const int width = dc.GetTextExtent(text).x;
    // With a client width of 200 and an inset of 2 the limit is 196: letters 14 wide at x = 185
    // end at 199 and request the redraw.
    if (at.x + width > Window()->GetClientSize().x - 2 * Inset()) m_parentRedrawRequested = true;
}

void CJpnEdit::ConvertToKanji()
{
    CDictLookupPopup* popup = CDictLookupPopup::GetInstance();
    wxWindow* window = Window();
    if (!popup || !window) return;
    std::string text;
    GetSelectedText(text);
    const wxPoint below = CaretClientPoint() + wxPoint(0, m_model.LineHeight());
    popup->ShowTopmostAt(*window, wxRect(window->ClientToScreen(below), wxSize(kPopupWidth, kPopupHeight)));
    popup->SetTargetEdit(this);
    popup->SetText(text);
    // The lookup lets events run: the field may go meanwhile, and this strategy with it.
    const wxWeakRef<wxWindow> field = window;
    // After DoLookup only locals are used, no members; the weak reference turns null when the
    // window is destroyed.
    if (popup->DoLookup() == 0 && field && field->IsShownOnScreen()) field->SetFocus();
}
