#include "app/wx_prompter.h"

#include "base/code_page.h"
#include "base/file_folders.h"
#include "base/incoming_text.h"
#include "base/wx/font.h"
#include "base/wx/user_folders.h"
#include "base/wx/utf8_string.h"
#include "controls/wx/input_dialog.h"
#include "controls/wx/menu_wx_convert.h"
#include "controls/wx/message_box_dialog.h"
#include "japanese/wx/language_support.h"
#include "japanese/wx/model_text.h"

#include <wx/app.h>
#include <wx/colordlg.h>
#include <wx/dialog.h>
#include <wx/fontdlg.h>
#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/msgdlg.h>

namespace {

// A dialog may stand on the window: it shows, and it is no popup that may vanish at any moment
// (the lookup popup hides as soon as it loses the focus).
bool CanOwnDialogs(const wxWindow* window)
{
    return window != nullptr && window->IsShown() && !window->HasExtraStyle(wxWS_EX_TRANSIENT);
}

// The modal dialog that runs now (the innermost one); null when none does.
wxWindow* RunningModalDialog()
{
    for (auto node = wxTopLevelWindows.rbegin(); node != wxTopLevelWindows.rend(); ++node) {
        if (auto* dialog = dynamic_cast<wxDialog*>(*node); dialog != nullptr && dialog->IsModal() && CanOwnDialogs(dialog)) {
            return dialog;
        }
    }
    return nullptr;
}

// The window that a message or question stands on, in front of the windows the user sees: the
// window the user works in (a modal dialog, say); else the modal dialog that runs; else the main
// window.
wxWindow* DialogParent()
{
    wxWindow* focus = wxWindow::FindFocus();
    wxWindow* active = focus != nullptr ? wxGetTopLevelParent(focus) : nullptr;
    if (CanOwnDialogs(active)) return active;
    if (wxWindow* modal = RunningModalDialog()) return modal;
    wxWindow* top = wxTheApp != nullptr ? wxTheApp->GetTopWindow() : nullptr;
    return CanOwnDialogs(top) ? top : nullptr;
}

using tessra::ToUtf8;

long MessageStyle(const tessra::PromptRequest& request)
{
    long style = 0;
    switch (request.buttons) {
    case tessra::PromptButtons::Ok: style = wxOK; break;
    case tessra::PromptButtons::OkCancel: style = wxOK | wxCANCEL; break;
    case tessra::PromptButtons::YesNo: style = wxYES_NO; break;
    case tessra::PromptButtons::YesNoCancel: style = wxYES_NO | wxCANCEL; break;
    }
    switch (request.icon) {
    case tessra::PromptIcon::None: style |= wxICON_NONE; break;
    case tessra::PromptIcon::Information: style |= wxICON_INFORMATION; break;
    case tessra::PromptIcon::Warning: style |= wxICON_WARNING; break;
    case tessra::PromptIcon::Error: style |= wxICON_ERROR; break;
    case tessra::PromptIcon::Question: style |= wxICON_QUESTION; break;
    }
    return style;
}

// The file that a save writes: the name chosen, with the default extension when it has none. A
// file to open is taken as named.
wxString ChosenFile(const wxString& path, const tessra::FileRequest& request)
{
    if (!request.save || request.defaultExtension.empty() || !wxFileName(path).GetExt().empty()) return path;
    return path + wxS(".") + wxString::FromUTF8(request.defaultExtension);
}

// Whether the save may write the file: one that does not exist yet, or one the user agrees to
// replace. The question names the file the save writes, not the name as typed (GTK's own check
// looks at that one only, before the default extension is added).
bool MayReplace(wxFileDialog& fileDialog, const wxString& file)
{
    if (!wxFileName::Exists(file)) return true;
    CMessageBoxDialog question(&fileDialog, wxFileName(file).GetFullName() + wxS(" already exists.\nDo you want to replace it?"),
                               fileDialog.GetMessage(), wxYES_NO | wxNO_DEFAULT | wxICON_WARNING);
    return question.ShowModal() == wxID_YES;
}

}  // namespace

wxString FileDialogWildcard(const std::string& filter)
{
    wxString wildcard = wxString::FromUTF8(filter.data(), filter.size());
    while (wildcard.EndsWith(wxS("|"))) wildcard.RemoveLast();
    return wildcard;
}

tessra::PromptAnswer CWxPrompter::MessageBox(const tessra::PromptRequest& request)
{
    CMessageBoxDialog dialog(DialogParent(), tessra::ModelTextToWx(request.text), tessra::ModelTextToWx(request.caption),
                             MessageStyle(request));
    switch (dialog.ShowModal()) {
    case wxID_YES: return tessra::PromptAnswer::Yes;
    case wxID_NO: return tessra::PromptAnswer::No;
    case wxID_OK: return tessra::PromptAnswer::Ok;
    default: return tessra::PromptAnswer::Cancel;  // Cancel, or the box was ended from outside
    }
}

std::optional<std::string> CWxPrompter::AskText(const tessra::TextRequest& request)
{
    const int codePage = tessra::GeneralCodePage();
    CInputDialog dialog(DialogParent(), codePage);
    if (!request.caption.empty()) dialog.SetCaption(tessra::ModelTextToWx(request.caption));
    dialog.SetPrompt(tessra::ModelTextToWx(request.prompt));
    dialog.SetText(tessra::ModelTextToWx(request.text));
    if (dialog.ShowModal() != wxID_OK) return std::nullopt;
    return tessra::AdmitUtf8(codePage, ToUtf8(dialog.GetText())).text;
}

std::optional<tessra::FileAnswer> CWxPrompter::AskFile(const tessra::FileRequest& request)
{
    long style = request.save ? wxFD_SAVE : wxFD_OPEN | wxFD_FILE_MUST_EXIST;
    if (request.multiSelect && !request.save) style |= wxFD_MULTIPLE;
    const wxFileName proposed(wxString::FromUTF8(request.fileName));
    const wxString name = proposed.GetFullName().Contains(wxS("*")) ? wxString() : proposed.GetFullName();
    // A proposed path starts in its own folder; otherwise the folder of the kind of file, never the
    // folder the program was started from.
    wxString folder = proposed.GetPath();
    if (folder.empty()) folder = wxString::FromUTF8(tessra::FileDialogStartFolder(request.folderKind));
    wxFileDialog dialog(DialogParent(), tessra::ModelTextToWx(request.title), folder, name, FileDialogWildcard(request.filter),
                        style);
    if (request.filterIndex > 0) dialog.SetFilterIndex(request.filterIndex - 1);
    if (request.save) {
        // Save asks before it replaces a file; No leaves the dialog open for another name.
        dialog.Bind(
            wxEVT_BUTTON,
            [&dialog, &request](wxCommandEvent& event) {
                if (MayReplace(dialog, ChosenFile(dialog.GetPath(), request))) event.Skip();
            },
            wxID_OK);
    }
    if (dialog.ShowModal() != wxID_OK) return std::nullopt;

    tessra::FileAnswer answer;
    answer.filterIndex = dialog.GetFilterIndex() + 1;
    wxArrayString paths;
    if (style & wxFD_MULTIPLE) dialog.GetPaths(paths);
    else paths.Add(dialog.GetPath());
    for (const wxString& path : paths) answer.paths.push_back(ToUtf8(ChosenFile(path, request)));
    if (answer.paths.empty()) return std::nullopt;
    answer.path = answer.paths.front();
    tessra::KeepLastUsedFolder(request.folderKind, answer.path);
    return answer;
}

std::optional<tessra::LogFont> CWxPrompter::AskFont(const tessra::FontRequest& request)
{
    wxFontData data;
    data.SetInitialFont(tessra::MakeWxFont(request.font, tessra::FontHeightUnit::Logical));
    data.EnableEffects(false);
    data.SetRange(request.minPoints, request.maxPoints);
    wxFontDialog dialog(DialogParent(), data);
    if (dialog.ShowModal() != wxID_OK) return std::nullopt;
    const wxFont chosen = dialog.GetFontData().GetChosenFont();
    if (!chosen.IsOk()) return std::nullopt;

    tessra::LogFont font = request.font;
    font.faceName = ToUtf8(chosen.GetFaceName());
    font.height = -static_cast<int>(chosen.GetFractionalPointSize() * tessra::kLogicalDpi / 72.0 + 0.5);
    font.weight = chosen.GetNumericWeight();
    font.italic = chosen.GetStyle() != wxFONTSTYLE_NORMAL ? 1 : 0;
    // The font dialog has no choice of script: the face tells whether the font is a Japanese one.
    font.charset = static_cast<unsigned char>(tessra::FaceDrawsJapanese(chosen.GetFaceName()) ? tessra::kShiftJisCharset
                                                                                                 : tessra::kAnsiCharset);
    return font;
}

std::optional<std::uint32_t> CWxPrompter::AskColour(const tessra::ColourRequest& request)
{
    wxColourData data;
    if (request.initial) data.SetColour(tessra::ToWxColour(*request.initial));
    wxColourDialog dialog(DialogParent(), &data);
    if (dialog.ShowModal() != wxID_OK) return std::nullopt;
    const wxColour chosen = dialog.GetColourData().GetColour();
    if (!chosen.IsOk()) return std::nullopt;
    return tessra::FromWxColour(chosen);
}
