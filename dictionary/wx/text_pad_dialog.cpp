/*
 * Runs a scratch text window whose toolbar is driven by one table of commands. Menu events, update
 * events and the public command functions find their row through FindCommand, so a button's look
 * and the right to run rest on the same test. The handlers hold no state of their own: they read
 * the field's selection afresh and pass it to the language support, forward to the edit field, or
 * switch an entry mode kept outside the dialog. The constructor makes the field and the bindings;
 * OnInitDialog later settles the width and the icon.
 */
#include "dictionary/wx/text_pad_dialog.h"

#include "controls/command_ids.h"
#include "controls/menu_resources.h"
#include "controls/wx/menu_wx_convert.h"
#include "dictionary/wx/escape_closes_window.h"
#include "japanese/wx/strategy_edit.h"
#include "japanese/romaji_table.h"
#include "japanese/wx/language_support.h"
#include "model/clipboard_port.h"
#include "resources/program_resources.h"

#include <wx/sizer.h>
#include <wx/toolbar.h>

#include <algorithm>

namespace cmd = tessra::cmd;

// One toolbar command: what it does, when it is enabled and, for the two entry modes, when its
// button shows as pressed. A command without a handler is never enabled.
struct CTextPadDialog::Command {
    UINT id;
    // A null here marks a command that is known but never runs; enabled may be null only in such a
    // row, because IsCommandEnabled tests run before it calls enabled.
    void (CTextPadDialog::*run)();
    bool (CTextPadDialog::*enabled)() const;
    // Null for plain buttons; OnUpdateCommand then leaves the pressed state alone.
    bool (CTextPadDialog::*checked)() const;
};

namespace {

int PlatformId(UINT command)
{
    return static_cast<int>(tessra::ToPlatformCommandId(command));
}

// Icon 151: the Textpad's picture of the Japanese toolbar, enlarged.
wxIcon TextpadIcon()
{
    const tessra::ToolbarResource* toolbar = tessra::FindToolbar(tessra::res::kToolbarJpn);
    const tessra::PixelImage* strip = tessra::FindBitmap(tessra::res::kToolbarJpn);
    if (toolbar == nullptr || strip == nullptr) return {};
    // The strip holds the pictures side by side, so it is cut at the toolbar's image size, and the
    // button's image number then picks one of them.
    tessra::ImageList images(toolbar->imageWidth, toolbar->imageHeight);
    images.AddStrip(*strip);
    for (const tessra::ToolbarButton& button : toolbar->buttons) {
        if (button.command != cmd::kTextpad) continue;
        const tessra::PixelImage* image = images.Get(button.image);
        if (image == nullptr) return {};
        wxIcon icon;
        // Nearest-neighbour scaling repeats whole pixels, which keeps the edges of the small
        // picture hard instead of blurring them.
        icon.CopyFromBitmap(wxBitmap(tessra::ToWxImage(*image).Scale(32, 32, wxIMAGE_QUALITY_NEAREST)));
        return icon;
    }
    return {};
}

}  // namespace

// Searches the table from the top and returns a pointer into static storage, which stays valid, or
// null for an id without a row.
const CTextPadDialog::Command* CTextPadDialog::FindCommand(UINT command)
{
    static const Command commands[] = {
        {cmd::kQuery, &CTextPadDialog::Query, &CTextPadDialog::CanLookUp, nullptr},
        {cmd::kAnalyze, &CTextPadDialog::Analyze, &CTextPadDialog::CanLookUp, nullptr},
        {cmd::kSelectKanjiOfText, &CTextPadDialog::SelectKanji, &CTextPadDialog::CanLookUp, nullptr},
        {cmd::kKanjiInfo, &CTextPadDialog::ShowKanjiInfo, &CTextPadDialog::CanShowKanjiInfo, nullptr},
        {cmd::kConvertToKanji, &CTextPadDialog::Convert, &CTextPadDialog::CanConvert, nullptr},
        {cmd::kAddToTextpad, nullptr, nullptr, nullptr},
        {cmd::kEditCut, &CTextPadDialog::Cut, &CTextPadDialog::HasSelection, nullptr},
        {cmd::kEditCopy, &CTextPadDialog::Copy, &CTextPadDialog::HasSelection, nullptr},
        {cmd::kEditPaste, &CTextPadDialog::Paste, &CTextPadDialog::CanPaste, nullptr},
        {cmd::kKanaEntryMode, &CTextPadDialog::KanaMode, &CTextPadDialog::HasKanaFocus, &CTextPadDialog::IsRomajiMode},
        {cmd::kRomajiEntryMode, &CTextPadDialog::RomajiMode, &CTextPadDialog::HasKanaFocus, &CTextPadDialog::IsNotRomajiMode},
    };
    for (const Command& entry : commands) {
        if (entry.id == command) return &entry;
    }
    return nullptr;
}

CTextPadDialog::CTextPadDialog(wxWindow* parent) : CToolbarDialog(kTemplateId, parent)
{
    m_toolbarId = kToolbarId;
    m_keepsLayoutRoom = true;
    m_toolbarStrings = tessra::LoadResourceString;
    Create(wxS("Brelqist TextPad"), wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER);
    m_text = new CStrategyEdit(this, static_cast<wxWindowID>(kTextId),
                               edit::kEsMultiline | edit::kEsAutoVScroll | edit::kEsWantReturn | edit::kWsVScroll | edit::kWsBorder);
    m_text->SetFont(GetLanguageSupport()->GetGeneralFont());
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(m_text, 1, wxEXPAND);
    SetSizer(sizer);
    SetClientSize(ConvertDialogToPixels(wxSize(186, 89)));

    // Walks the whole id range and binds just the ids that have a row, so gaps do no harm. A new
    // row whose id lies outside these two ends needs its own Bind calls, as kAddToTextpad has
    // below.
    for (UINT command = cmd::kQuery; command <= cmd::kConvertToKanji; ++command) {
        if (FindCommand(command) == nullptr) continue;
        Bind(wxEVT_MENU, &CTextPadDialog::OnCommand, this, PlatformId(command));
        Bind(wxEVT_UPDATE_UI, &CTextPadDialog::OnUpdateCommand, this, PlatformId(command));
    }
    // Only the update handler is bound: the row has no run function, so the update keeps the
    // button disabled and there is nothing to run.
    Bind(wxEVT_UPDATE_UI, &CTextPadDialog::OnUpdateCommand, this, PlatformId(cmd::kAddToTextpad));
    Bind(wxEVT_CLOSE_WINDOW, &CTextPadDialog::OnClose, this);
    tessra::CloseOnEscape(*this);
}

bool CTextPadDialog::OnInitDialog()
{
    // Must be read before the base call, after which a toolbar can exist. Later calls find it
    // already there and so keep the size and place the user gave the window.
    const bool firstTime = GetToolBar() == nullptr;
    CToolbarDialog::OnInitDialog();
    // At first wide enough for every button of the toolbar.
    if (const wxToolBar* toolbar = GetToolBar(); firstTime && toolbar != nullptr && toolbar->GetBestSize().x > GetClientSize().x) {
        SetClientSize(toolbar->GetBestSize().x, GetClientSize().y);
        Centre();
    }
    SetIcon(TextpadIcon());
    return true;
}

// ---- what the Textpad's owners ask ----

void CTextPadDialog::ShowText(const std::string& text)
{
    m_text->ReplaceSel(text);
    // Docked, the field lives in a bar of the main frame, which the manager shows.
    if (m_text->GetParent() == this) {
        Show();
        Raise();
    }
    m_text->SetFocus();
}

void CTextPadDialog::AppendText(const std::string& text)
{
    // The break goes after the text, so the next call starts on a new line: "a" and then "b" into
    // an empty pad give "a", CR LF, "b", CR LF.
    m_text->SetText(m_text->GetText() + text + "\r\n");
    // What came in stays in view, below what the pad held (the caret stands where it starts).
    m_text->ScrollCaretIntoView();
}

// ---- commands ----

bool CTextPadDialog::IsCommandEnabled(UINT command) const
{
    const Command* entry = FindCommand(command);
    return entry != nullptr && entry->run != nullptr && (this->*entry->enabled)();
}

bool CTextPadDialog::IsCommandChecked(UINT command) const
{
    const Command* entry = FindCommand(command);
    return entry != nullptr && entry->checked != nullptr && (this->*entry->checked)();
}

bool CTextPadDialog::RunCommand(UINT command)
{
    // Tested again here because the state may have changed since the button was last updated.
    // Passing also proves that the row exists and has a run function, which the call below uses
    // without a check.
    if (!IsCommandEnabled(command)) return false;
    (this->*FindCommand(command)->run)();
    return true;
}

void CTextPadDialog::OnCommand(wxCommandEvent& event)
{
    RunCommand(tessra::FromPlatformCommandId(static_cast<UINT>(event.GetId())));
}

void CTextPadDialog::OnUpdateCommand(wxUpdateUIEvent& event)
{
    // Event ids are platform ids, as PlatformId made them for Bind; the table knows only the
    // program's own, so they are turned back first.
    const UINT command = tessra::FromPlatformCommandId(static_cast<UINT>(event.GetId()));
    event.Enable(IsCommandEnabled(command));
    // FindCommand is used without a null test, which holds because this handler is bound only to
    // ids that have a row. Keep that so when adding bindings.
    if (FindCommand(command)->checked != nullptr) event.Check(IsCommandChecked(command));
}

void CTextPadDialog::OnClose(wxCloseEvent& event)
{
    // The Textpad stays for the next time; only a close that cannot be refused ends it.
    if (event.CanVeto()) Hide();
    else Destroy();
}

std::string CTextPadDialog::Selection() const
{
    // The field fills this through an output parameter; starting empty gives HasSelection its
    // answer when nothing is selected.
    std::string text;
    m_text->GetSelectedText(text);
    return text;
}

bool CTextPadDialog::HasSelection() const
{
    return !Selection().empty();
}

bool CTextPadDialog::CanLookUp() const
{
    return GetLanguageSupport()->GetCharsetSupport()->CanSearchDictionary(Selection(), nullptr);
}

bool CTextPadDialog::CanShowKanjiInfo() const
{
    return GetLanguageSupport()->GetCharsetSupport()->CanShowKanjiInfo(Selection(), nullptr);
}

bool CTextPadDialog::CanConvert() const
{
    // Depends on the field's font, not on the selection, unlike the look-up commands.
    return m_text->IsShiftJisFont();
}

bool CTextPadDialog::CanPaste() const
{
    return ClipboardPort().IsTextAvailable();
}

bool CTextPadDialog::HasKanaFocus() const
{
    return CRomajiTable::GetInstance().HasKanaFocus() != 0;
}

bool CTextPadDialog::IsRomajiMode() const
{
    // The mode is read from the romaji table but set through the charset support in KanaMode and
    // RomajiMode; the dialog keeps no copy that could fall out of step.
    return CRomajiTable::GetInstance().IsRomajiMode() != 0;
}

bool CTextPadDialog::IsNotRomajiMode() const
{
    // As the plain opposite of the other test, it has exactly one of the two mode buttons pressed
    // at a time.
    return !IsRomajiMode();
}

void CTextPadDialog::Query()
{
    GetLanguageSupport()->GetCharsetSupport()->ShowInListCreator(Selection(), 0);
}

void CTextPadDialog::Analyze()
{
    // Differs from Query only in the second argument, 1 instead of 0.
    GetLanguageSupport()->GetCharsetSupport()->ShowInListCreator(Selection(), 1);
}

void CTextPadDialog::SelectKanji()
{
    GetLanguageSupport()->GetCharsetSupport()->ShowKanjiSelection(Selection());
}

void CTextPadDialog::ShowKanjiInfo()
{
    GetLanguageSupport()->GetCharsetSupport()->ShowKanjiInfo(Selection());
}

void CTextPadDialog::Convert()
{
    m_text->ConvertToKanji();
}

void CTextPadDialog::Cut()
{
    m_text->Cut();
}

void CTextPadDialog::Copy()
{
    m_text->Copy();
}

void CTextPadDialog::Paste()
{
    m_text->Paste();
}

void CTextPadDialog::KanaMode()
{
    GetLanguageSupport()->GetCharsetSupport()->SetRomajiMode(true);
}

void CTextPadDialog::RomajiMode()
{
    GetLanguageSupport()->GetCharsetSupport()->SetRomajiMode(false);
}
