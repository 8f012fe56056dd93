/*
 * Ties one open file's CStackFile to the wx document framework: loading, saving, the title with
 * its modified mark, and the lesson and stack commands. BindCommands routes each menu command to
 * OnCommandEvent, which asks IsCommandEnabled before it calls the matching method; the update
 * handler asks the same rule. The model calls back through the Host object, so its changes reach
 * the modified flag and the views. Commands take their target from the board selection or from the
 * file's own selection, not from anything stored in the document. Handlers that change content
 * themselves update the views and set the modified flag.
 */
#include "app/tessra_doc.h"

#include "app/options/options_prop_sheet.h"
#include "app/wx_prompter.h"
#include "base/code_page.h"
#include "base/file_folders.h"
#include "base/prompter.h"
#include "base/wx/utf8_string.h"
#include "controls/command_ids.h"
#include "dictionary/tool_window_manager.h"
#include "japanese/wx/language_support.h"
#include "japanese/wx/model_text.h"
#include "model/board_selection.h"
#include "model/clipboard_port.h"
#include "model/document_file.h"
#include "model/exchange_report.h"
#include "model/exchange_text.h"
#include "model/file_bytes.h"
#include "model/lesson_row.h"
#include "model/level_stack.h"
#include "model/stack_file.h"
#include "model/wait_cursor.h"
#include "study/wx/find_entries_dlg.h"

#include <wx/app.h>
#include <wx/filename.h>
#include <wx/utils.h>

// The document template creates documents through this class information, so the class must keep a
// constructor without arguments.
wxIMPLEMENT_DYNAMIC_CLASS(CTessraDoc, wxDocument);

namespace {

namespace cmd = tessra::cmd;

// The file-dialog filter of documents.
constexpr const char* kDocumentFilter = "Tessra! files (*.tsq)|*.tsq|All files (*.*)|*.*|";
// Kept without the dot: the file dialog takes it as it is, while SaveAs puts the dot in front when
// it builds a file name.
constexpr const char* kDocumentExtension = "tsq";

// The lookup takes no document, so the stack commands below act on whatever this instance holds as
// selected.
CBoardSelection& Selection()
{
    return CBoardSelection::Instance();
}

using tessra::ToUtf8;

// The commands of the document, in the order of the document menu.
constexpr UINT kCommands[] = {
    cmd::kFileOptions,  cmd::kNewLesson,      cmd::kLearn,         cmd::kTest,          cmd::kMatch,
    cmd::kEdit,         cmd::kAutoImport,     cmd::kCut,           cmd::kCopy,          cmd::kPaste,
    cmd::kRemoveLesson, cmd::kPrintAsList,    cmd::kPrintAsFlashcards, cmd::kImportFromFile, cmd::kExportToFile,
    cmd::kShuffle,      cmd::kListEntries,    cmd::kMoveLessonUp,  cmd::kMoveLessonDown, cmd::kFileSave,
};

}  // namespace

// The event is queued, so the command runs after the model's current call has returned, not inside
// it. It goes to the top window rather than straight to this document, and wxQueueEvent takes
// ownership of it. Without an application or a top window the command is dropped.
void CTessraDoc::Host::PostCommand(int commandId)
{
    wxWindow* main = wxTheApp != nullptr ? wxTheApp->GetTopWindow() : nullptr;
    if (main == nullptr) return;
    wxQueueEvent(main, new wxCommandEvent(wxEVT_MENU, static_cast<int>(tessra::ToPlatformCommandId(static_cast<UINT>(commandId)))));
}

// m_host is declared before m_pFile and so exists first; the model can be given its address here.
CTessraDoc::CTessraDoc() : m_host(*this), m_pFile(std::make_unique<CStackFile>())
{
    m_pFile->SetDocument(&m_host);
    BindCommands();
}

// Members are destroyed after this body, the model first. Cutting the link now keeps the model
// from calling a document that is already half gone.
CTessraDoc::~CTessraDoc()
{
    m_pFile->SetDocument(nullptr);
}

// Save gets only its enabling rule here. Its menu event is left unbound, so it travels on to the
// other handlers. A new command needs an entry in kCommands, a rule in IsCommandEnabled and a case
// in OnCommandEvent.
void CTessraDoc::BindCommands()
{
    for (const UINT command : kCommands) {
        const int id = static_cast<int>(tessra::ToPlatformCommandId(command));
        if (command != cmd::kFileSave) Bind(wxEVT_MENU, &CTessraDoc::OnCommandEvent, this, id);
        Bind(wxEVT_UPDATE_UI, &CTessraDoc::OnUpdateCommand, this, id);
    }
}

// Ownership passes to the model; the returned pointer is only for further use of the lesson.
// Neither the modified flag nor the views are touched, so that is up to the caller.
CLessonRow* CTessraDoc::AddLesson(std::unique_ptr<CLessonRow> lesson)
{
    return m_pFile->AddLesson(std::move(lesson));
}

// ---- modified flag and title ----

void CTessraDoc::SetModifiedFlag(bool modified)
{
    Modify(modified);
}

// The flag is set before the views are told, because they read the title back through
// GetUserReadableName, which looks at IsModified. Model changes, loading and saving all come
// through here.
void CTessraDoc::Modify(bool modified)
{
    wxDocument::Modify(modified);
    TitleChanged();
}

// A first new document reads "NewFile1", and "NewFile1 *" once it is modified.
wxString CTessraDoc::GetUserReadableName() const
{
    const wxString title = GetPlainTitle();
    return IsModified() ? title + wxString::FromUTF8(kModifiedMark) : title;
}

// The call names the base class on purpose: the virtual one would bring the mark back, and
// GetUserReadableName would call itself without end.
wxString CTessraDoc::GetPlainTitle() const
{
    return wxDocument::GetUserReadableName();
}

// The file name alone can't tell whether a file exists, since wx gives a new document its made-up
// name as file name too. The saved flag decides.
std::string CTessraDoc::GetPathName() const
{
    return GetDocumentSaved() ? ToUtf8(GetFilename()) : std::string();
}

void CTessraDoc::TitleChanged()
{
    for (wxView* view : GetViewsVector()) view->OnChangeFilename();
}

// ---- new, open, save, close ----

CLessonRow* CTessraDoc::AppendEmptyLesson(const std::string& name)
{
    // Levels count from 1, so a lesson with three levels gets stacks 1, 2 and 3. The modified flag
    // is left to the caller: OnNewLesson sets it, OnNewDocument does not.
    auto lesson = std::make_unique<CLessonRow>();
    lesson->SetName(name, false);
    for (int level = 1; level <= lesson->GetLevelCount(); ++level) {
        auto stack = std::make_unique<CLevelStack>(CLevelStack::Kind::FileStack);
        stack->SetLevel(level);
        lesson->AddStack(std::move(stack));
    }
    return AddLesson(std::move(lesson));
}

bool CTessraDoc::OnNewDocument()
{
    // The base call fetches the name from MakeNewDocumentName and marks the document as not yet
    // saved.
    if (!wxDocument::OnNewDocument()) return false;
    AppendEmptyLesson("New");
    UpdateAllViews();
    return true;
}

bool CTessraDoc::OnOpenDocument(const wxString& path)
{
    // A failed load returns before the path and the saved flag are set. After a good one the flag
    // is cleared, so the document starts unmodified whatever loading did to it.
    if (!LoadDocumentFile(*m_pFile, ToUtf8(path))) return false;
    SetFilename(path, true);
    SetDocumentSaved(true);
    Modify(false);
    m_pFile->RefreshAll(false);
    UpdateAllViews();
    return true;
}

bool CTessraDoc::OnSaveDocument(const wxString& path)
{
    const std::string file = ToUtf8(path);
    // Holds what is needed to put the old file mode back; it stays empty when the file was
    // writable to begin with.
    std::optional<unsigned> madeWritable;
    if (tessra::IsReadOnlyFile(file)) {
        const tessra::PromptAnswer answer = tessra::Prompter().MessageBox(
            {tessra::ToPromptText(file) + " is read only. Do you want to make it writable and save the changes?", "File write error",
             tessra::PromptButtons::YesNo, tessra::PromptIcon::None});
        // Declining counts as a failed save. When the save came from AskAboutChanges, this turns
        // into Cancelled and the document stays open.
        if (answer != tessra::PromptAnswer::Yes) return false;
        madeWritable = tessra::MakeFileWritable(file);
    }
    if (!SaveDocumentFile(*m_pFile, file)) {
        // The file was not replaced: it is read-only again, as the user left it.
        if (madeWritable) tessra::SetFileMode(file, *madeWritable);
        return false;
    }
    // Reached only after the file was written, so a failed save leaves the document modified.
    SetDocumentSaved(true);
    SetModifiedFlag(false);
    return true;
}

bool CTessraDoc::SaveAs()
{
    tessra::FileRequest request;
    request.save = true;
    request.title = "Save As";
    // An unsaved "NewFile1" is offered as "NewFile1.tsq". The plain title is used so that the
    // modified mark can't get into the file name.
    request.fileName = GetDocumentSaved() ? ToUtf8(GetFilename()) : ToUtf8(GetPlainTitle()) + "." + kDocumentExtension;
    request.defaultExtension = kDocumentExtension;
    request.folderKind = tessra::kDocumentFiles;
    request.filter = kDocumentFilter;
    const std::optional<tessra::FileAnswer> answer = tessra::Prompter().AskFile(request);
    if (!answer || answer->path.empty()) return false;

    const wxString path = wxString::FromUTF8(answer->path);
    // The file is written before the document takes the new name. If writing fails, title, path
    // and recent files still belong to the old one.
    if (!OnSaveDocument(path)) return false;
    SetTitle(wxFileName(path).GetFullName());
    SetFilename(path, true);
    if (wxDocManager* manager = GetDocumentManager()) manager->AddFileToHistory(path);
    TitleChanged();
    return true;
}

CTessraDoc::Changes CTessraDoc::AskAboutChanges()
{
    if (!IsModified()) return Changes::Kept;
    const std::string name = GetDocumentSaved() ? GetPathName() : ToUtf8(GetPlainTitle());
    switch (tessra::Prompter().MessageBox({"Save changes to " + tessra::ToPromptText(name) + "?", "Tessra!", tessra::PromptButtons::YesNoCancel,
                                           tessra::PromptIcon::Warning})) {
    // For a document without a file, Save goes on to SaveAs, so closing that file dialog also ends
    // as Cancelled.
    case tessra::PromptAnswer::Yes: return Save() ? Changes::Kept : Changes::Cancelled;
    case tessra::PromptAnswer::No: return Changes::Dropped;
    default: return Changes::Cancelled;
    }
}

bool CTessraDoc::OnSaveModified()
{
    switch (AskAboutChanges()) {
    case Changes::Kept: return true;
    // The user let the changes go and the document closes next, so the flag can be cleared at
    // once. SaveAllModified calls AskAboutChanges directly because it has to delay this step.
    case Changes::Dropped: Modify(false); return true;
    case Changes::Cancelled: break;
    }
    return false;
}

// ---- commands ----

CLessonRow* CTessraDoc::OnNewLesson()
{
    // The first update lays out the board with the new row before its cell is clicked; the second
    // scrolls the focus into view after the click. A held Ctrl key is passed on to the click.
    CLessonRow* lesson = AppendEmptyLesson(m_pFile->MakeUniqueLessonName());
    UpdateAllViews();
    lesson->GetCell().Click(wxGetKeyState(WXK_CONTROL));
    UpdateAllViews();
    SetModifiedFlag(true);
    return lesson;
}

void CTessraDoc::OnFileOptions()
{
    COptionsPropSheet sheet(nullptr, COptionsPropSheet::kColorModePage);
    sheet.SetCaption(wxS("Options of file '") + GetPlainTitle() + wxS("'"));
    sheet.LoadOptions(*m_pFile);
    // Leaving the sheet without OK stores nothing. With OK the document counts as modified even if
    // no option was changed.
    if (sheet.ShowModal() != wxID_OK) return;
    CWaitCursor wait;
    sheet.StoreOptions(*m_pFile);
    UpdateAllViews();
    SetModifiedFlag(true);
}

void CTessraDoc::PasteToSelectedStack()
{
    if (CLevelStack* stack = Selection().GetSingleSelected()) stack->PasteCommand();
}

void CTessraDoc::OnRemoveLesson()
{
    CLessonRow* lesson = m_pFile->GetSingleSelectedLesson();
    if (lesson == nullptr) return;
    // A lesson without entries is removed without a question; one with 12 entries asks about "12
    // items".
    const int entries = lesson->GetEntryCount();
    if (entries > 0) {
        const tessra::PromptAnswer answer = tessra::Prompter().MessageBox(
            {std::to_string(entries) + " items will be deleted.\nContinue?", "Deleting lesson '" + lesson->GetName() + "'...",
             tessra::PromptButtons::YesNo, tessra::PromptIcon::Question});
        if (answer != tessra::PromptAnswer::Yes) return;
    }
    // The boards find their rows afresh from the file's lessons.
    m_pFile->RemoveLesson(lesson);
    UpdateAllViews();
    SetModifiedFlag(true);
}

void CTessraDoc::OnAutoImport()
{
    tessra::FileRequest request;
    request.title = "AutoImport: Select the file(s) to import and the format";
    request.fileName = "*.*";
    request.folderKind = tessra::kImportFiles;
    request.filter = GetLanguageSupport()->BuildImportFilter();
    request.multiSelect = true;
    const std::optional<tessra::FileAnswer> answer = tessra::Prompter().AskFile(request);
    if (!answer) return;
    std::vector<std::string> paths = answer->paths;
    // An answer that carries only a single path is turned into a list of one.
    if (paths.empty() && !answer->path.empty()) paths.push_back(answer->path);
    CFilesImportReport report;
    for (const std::string& path : paths) {
        CWaitCursor wait;
        // As the import reads: a FIFO, a device or a file beyond the limit is refused at once.
        std::string bytes;
        std::string error;
        // Reading comes before the lesson is created, so a refused file leaves no empty lesson
        // behind and the remaining files are still imported.
        if (!ReadExchangeFile(path, bytes, error)) {
            report.Refused(path, error);
            continue;
        }
        CLessonRow* lesson = OnNewLesson();
        // "folder/words.txt" gives "words.txt". Without a slash the search yields npos, and npos +
        // 1 wraps to 0, which keeps the whole string.
        const std::string fileName = path.substr(path.find_last_of('/') + 1);
        if (CLevelStack* stack = lesson->FindStack(3)) report.Imported(fileName, stack->ReadFileEntries(bytes, answer->filterIndex));
        // The lesson is named after the file (model text, in the code page of the prompts).
        lesson->SetName(tessra::Utf8ToCodePage(tessra::GeneralCodePage(), fileName), true);
    }
    UpdateAllViews();
    report.Show();
}

// Learn, Test and Match follow one pattern: a stack found by GetSelectedStack(0) runs the exercise
// itself, otherwise the file opens it. Keep the three alike.
void CTessraDoc::OnLearn()
{
    if (CLevelStack* stack = Selection().GetSelectedStack(0)) stack->Learn();
    else m_pFile->OpenLearn();
}

void CTessraDoc::OnTest()
{
    if (CLevelStack* stack = Selection().GetSelectedStack(0)) stack->Test();
    else m_pFile->OpenTest();
}

void CTessraDoc::OnMatch()
{
    if (CLevelStack* stack = Selection().GetSelectedStack(0)) stack->Match();
    else m_pFile->OpenMatch();
}

// Unlike Learn, this asks for the single selected stack; any other selection is edited through the
// file.
void CTessraDoc::OnEdit()
{
    if (CLevelStack* stack = Selection().GetSingleSelected()) stack->Edit();
    else m_pFile->EditSelection();
}

void CTessraDoc::OnCut()
{
    m_pFile->CutSelection();
}

void CTessraDoc::OnCopy()
{
    m_pFile->CopyCommand();
}

void CTessraDoc::OnShuffle()
{
    m_pFile->ShuffleSelection();
}

void CTessraDoc::OnPrintAsList()
{
    if (CLevelStack* stack = Selection().GetSelectedStack(0)) stack->PrintAsList();
}

void CTessraDoc::OnPrintAsFlashcards()
{
    if (CLevelStack* stack = Selection().GetSelectedStack(0)) stack->PrintAsFlashcards();
}

void CTessraDoc::OnImportFromFile()
{
    if (CLevelStack* stack = Selection().GetSingleSelected()) stack->ImportCommand();
}

void CTessraDoc::OnExportToFile()
{
    if (CLevelStack* stack = Selection().GetSelectedStack(0)) stack->ExportCommand();
}

void CTessraDoc::OnListEntries()
{
    CFindEntriesDlg dialog(wxTheApp->GetTopWindow());
    dialog.SetFindSource(GetModel());
    dialog.ShowModal();
}

// Whether the lesson is already first or last is checked in IsCommandEnabled, not in the two move
// methods, so a direct caller must check it.
void CTessraDoc::OnMoveLessonUp()
{
    if (CLessonRow* lesson = m_pFile->GetSingleSelectedLesson()) lesson->MoveUp();
}

void CTessraDoc::OnMoveLessonDown()
{
    if (CLessonRow* lesson = m_pFile->GetSingleSelectedLesson()) lesson->MoveDown();
}

// Menu state and execution both rest on this rule. A command without a case here stays disabled
// and is never run by OnCommandEvent.
bool CTessraDoc::IsCommandEnabled(UINT command) const
{
    const CBoardSelection& selection = Selection();
    switch (command) {
    case cmd::kFileOptions:
    case cmd::kNewLesson:
    case cmd::kAutoImport:
    case cmd::kListEntries: return true;
    case cmd::kLearn:
    case cmd::kTest:
    case cmd::kMatch:
    case cmd::kShuffle: return selection.SelectionEntryCount() > 0;
    // A single selected stack can be edited even when it is empty; any other selection needs at
    // least one entry.
    case cmd::kEdit: return selection.GetSingleSelected() != nullptr || selection.SelectionEntryCount() > 0;
    case cmd::kCut:
    case cmd::kCopy:
    case cmd::kPrintAsList:
    case cmd::kPrintAsFlashcards:
    case cmd::kExportToFile: return selection.HasSelectedStack(0);
    // The clipboard is queried only when there is a single stack to paste into.
    case cmd::kPaste: return selection.GetSingleSelected() != nullptr && ClipboardPort().IsStackTextAvailable();
    case cmd::kImportFromFile: return selection.GetSingleSelected() != nullptr;
    case cmd::kRemoveLesson: return m_pFile->GetSingleSelectedLesson() != nullptr;
    case cmd::kMoveLessonUp: {
        const CLessonRow* lesson = m_pFile->GetSingleSelectedLesson();
        return lesson != nullptr && !m_pFile->IsFirstLesson(lesson);
    }
    case cmd::kMoveLessonDown: {
        const CLessonRow* lesson = m_pFile->GetSingleSelectedLesson();
        return lesson != nullptr && !m_pFile->IsLastLesson(lesson);
    }
    case cmd::kFileSave: return IsModified();
    default: return false;
    }
}

void CTessraDoc::OnUpdateCommand(wxUpdateUIEvent& event)
{
    event.Enable(IsCommandEnabled(tessra::FromPlatformCommandId(static_cast<UINT>(event.GetId()))));
}

// Returning without Skip marks the event as handled, so a disabled command does not reach handlers
// further along the chain either.
void CTessraDoc::OnCommandEvent(wxCommandEvent& event)
{
    const UINT command = tessra::FromPlatformCommandId(static_cast<UINT>(event.GetId()));
    // A command that its update rule disables (a toolbar button clicked before the idle update,
    // a key) does nothing.
    if (!IsCommandEnabled(command)) return;
    switch (command) {
    case cmd::kFileOptions: OnFileOptions(); break;
    case cmd::kNewLesson: OnNewLesson(); break;
    case cmd::kLearn: OnLearn(); break;
    case cmd::kTest: OnTest(); break;
    case cmd::kMatch: OnMatch(); break;
    case cmd::kEdit: OnEdit(); break;
    case cmd::kAutoImport: OnAutoImport(); break;
    case cmd::kCut: OnCut(); break;
    case cmd::kCopy: OnCopy(); break;
    case cmd::kPaste: PasteToSelectedStack(); break;
    case cmd::kRemoveLesson: OnRemoveLesson(); break;
    case cmd::kPrintAsList: OnPrintAsList(); break;
    case cmd::kPrintAsFlashcards: OnPrintAsFlashcards(); break;
    case cmd::kImportFromFile: OnImportFromFile(); break;
    case cmd::kExportToFile: OnExportToFile(); break;
    case cmd::kShuffle: OnShuffle(); break;
    case cmd::kListEntries: OnListEntries(); break;
    case cmd::kMoveLessonUp: OnMoveLessonUp(); break;
    case cmd::kMoveLessonDown: OnMoveLessonDown(); break;
    default: event.Skip(); break;
    }
}
