// The commands of one level stack: study and edit, statistics, the administrative resets, import
// and export files, the clipboard, printing and shuffling.

#include "model/level_stack.h"

#include "base/classic_scan.h"
#include "base/code_page.h"
#include "base/file_folders.h"
#include "base/prompter.h"
#include "base/random.h"
#include "base/windows_text.h"
#include "model/clipboard_port.h"
#include "model/color_mode_parameter.h"
#include "model/color_modes.h"
#include "model/entry_printer.h"
#include "model/exchange_report.h"
#include "model/exchange_text.h"
#include "model/file_bytes.h"
#include "japanese/language_port.h"
#include "model/lesson_row.h"
#include "model/stack_entry.h"
#include "model/stack_file.h"
#include "model/statistics_text.h"
#include "model/study_host.h"
#include "model/wait_cursor.h"

#include <algorithm>
#include <iomanip>
#include <memory>
#include <sstream>

namespace {

constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";

}  // namespace

// Called after the entries themselves have changed, so that the lesson's recount sees the new
// state. A stack without a lesson skips the update and goes straight to the modified mark.
void CLevelStack::EntriesChanged()
{
    if (m_lesson != nullptr) m_lesson->Update(true);
    SetModified(true);
}

// The list is emptied before anything is deleted, so m_entries never holds a pointer to a deleted
// entry. A working collection only drops its pointers, because its entries still belong to file
// stacks. Callers run EntriesChanged afterwards themselves.
void CLevelStack::DeleteAllEntries()
{
    const std::vector<CStackEntry*> entries = TakeEntries();
    if (IsFileStack()) {
        for (CStackEntry* entry : entries) delete entry;
    }
}

// ---- study and edit ----

void CLevelStack::Learn()
{
    StudyHost().ShowStack(StudyTool::Learn, *this);
}

void CLevelStack::Test()
{
    StudyHost().ShowStack(StudyTool::Test, *this);
}

void CLevelStack::Match()
{
    StudyHost().ShowStack(StudyTool::Match, *this);
}

void CLevelStack::LearnOrTest()
{
    if (m_entries.empty()) return;
    // Grades 1 and 2 open Learn and 3 to 5 open Test. A level that was never set is 0 and so
    // counts as Learn.
    if (m_level < 3) Learn();
    else Test();
}

void CLevelStack::Edit()
{
    // The flag is cleared in the destructor, so it is also reset when the editor call ends with an
    // exception. PasteCommand reads it while EditEntries runs, and a flag left at true would keep
    // sending pastes to an editor that is gone.
    struct OpenEditor {
        bool& open;
        explicit OpenEditor(bool& flag) : open(flag) { open = true; }
        ~OpenEditor() { open = false; }
    } openEditor(m_editorOpen);
    StudyHost().EditEntries(*this, GetTitle());
}

// ---- statistics and administration ----

void CLevelStack::ShowStatistics()
{
    if (m_entries.empty()) {
        tessra::ShowMessage("No entries.", "Very interesting information...");
        return;
    }
    const int lessonTotal = m_lesson != nullptr ? m_lesson->GetEntryCount() : GetEntryCount();
    // Computed from the current counts instead of m_fillState, which holds the value of the last
    // SetFillState call. The cast keeps the division from truncating: 3 of 12 entries give 0.25,
    // not 0.
    const double fillState = lessonTotal != 0 ? static_cast<double>(GetEntryCount()) / lessonTotal : 0.0;
    std::ostringstream text;
    tessra::UseClassicLocale(text);
    text.fill('0');
    // Three significant digits, padded with zeros to at least two characters: 1 of 3 entries shows
    // as 33.3%, 1 of 20 as 05%.
    text << "FillState:\t" << std::setprecision(3) << std::setw(2) << fillState * 100.0 << "%\n";
    text << StatisticsEntriesLine(GetEntryCount()) << StatisticsAgeLine("Newest:", GetNewestAge())
         << StatisticsAgeLine("Oldest:", GetOldestAge());
    tessra::ShowMessage(text.str(), GetTitle());
}

void CLevelStack::ResetTestCounters()
{
    if (m_entries.empty()) return;
    for (CStackEntry* entry : m_entries) entry->ResetCounters();
    EntriesChanged();
}

void CLevelStack::SetToOldestDate()
{
    const CStackFile* file = GetFile();
    if (m_entries.empty() || file == nullptr) return;
    // The cast yields null when the file has no mode under this id or one of another type. The
    // dates then stay as they are and the file is not marked modified.
    const auto* refreshDate =
        dynamic_cast<const CColorModeRefreshDate*>(file->GetColorModes().GetColorMode(CColorModeRefreshDate::kId));
    if (refreshDate == nullptr) return;
    const int age = refreshDate->GetOldestAge();
    for (CStackEntry* entry : m_entries) entry->SetAgeDays(age);
    EntriesChanged();
}

void CLevelStack::SetToTodaysDate()
{
    if (m_entries.empty()) return;
    for (CStackEntry* entry : m_entries) entry->Refresh();
    EntriesChanged();
}

// ---- exchange lines ----

CLevelStack::ImportResult CLevelStack::ReadEntries(std::istream& in, int format)
{
    return ReadEntries(in, format, nullptr);
}

CLevelStack::ImportResult CLevelStack::ReadFileEntries(std::string_view bytes, int format)
{
    // Line ends are converted first, so that the UTF-8 check and the line loop both work on the
    // same converted text.
    std::string text = tessra::FromWindowsLineEnds(bytes);
    const bool utf8 = LanguagePort().RecognisesUtf8Import(format) && tessra::IsNonAsciiUtf8(text);
    // Left in place, the mark's three bytes would become part of the first line and so of its
    // first attribute.
    if (utf8 && text.starts_with(kUtf8ByteOrderMark)) text.erase(0, kUtf8ByteOrderMark.size());
    std::istringstream in(std::move(text));
    return ReadEntries(in, format, utf8 ? &kUtf8Columns : nullptr);
}

CLevelStack::ImportResult CLevelStack::ReadEntries(std::istream& in, int format, const ColumnCodePages* lineColumns)
{
    ImportResult result;
    // An unknown format reads nothing from the stream and returns three zero counts.
    if (!CheckImportFormat(format)) return result;
    const ColumnCodePages columns = ColumnsCodePages();
    // Two sets of code pages are in play: held describes the bytes of the incoming lines, columns
    // what this stack stores. ImportLineFrom converts each attribute from the first to the second.
    const ColumnCodePages held = lineColumns != nullptr ? *lineColumns : ImportLineColumns(format, columns);
    std::string line;
    while (std::getline(in, line)) {
        if (IsBlankExchangeLine(line)) continue;
        if (!IsImportLine(line, format)) {
            ++result.skipped;
            continue;
        }
        // The unique_ptr frees the entry when its line turns out to be bad. Only a good entry is
        // released to AddEntry.
        auto entry = std::make_unique<CStackEntry>(this, 0);
        bool leftOut = false;
        if (!entry->ImportLineFrom(std::string(WithoutLineEnd(line)), format, held, columns, leftOut)) {
            ++result.skipped;
            continue;
        }
        // Mode 1 appends without looking for the right place, so the list may be out of order
        // until the single sort after the loop.
        AddEntry(entry.release(), 1);
        ++result.added;
        // These entries are counted in added as well. Five lines, of which one is blank, one is
        // malformed and three are good with one losing characters, give added 3, skipped 1 and
        // leftOut 1.
        if (leftOut) ++result.leftOut;
    }
    // Without a good line there is neither a sort nor a modified mark, so a wrong file leaves the
    // stack and its document as they were.
    if (result.added > 0) {
        SortByColorMode();
        EntriesChanged();
    }
    return result;
}

CLevelStack::ExportResult CLevelStack::WriteEntries(std::ostream& out, int format) const
{
    ExportResult result;
    if (!CheckExportFormat(format)) return result;
    const ColumnCodePages columns = ColumnsCodePages();
    for (const CStackEntry* entry : m_entries) {
        // Each entry gets a stream of its own, so that its line end can be trimmed before the line
        // goes to out.
        std::ostringstream line;
        bool leftOut = false;
        entry->ExportLineFrom(line, format, columns, leftOut);
        ++result.written;
        if (leftOut) ++result.leftOut;
        // Exactly one CR LF ends the line, whatever line end the format writes.
        std::string text = line.str();
        // The LF has to go before the CR: "a\r\n" becomes "a\r" and then "a". Tested the other way
        // round, the CR would still be hidden behind the LF and would stay in the line.
        if (text.ends_with('\n')) text.pop_back();
        if (text.ends_with('\r')) text.pop_back();
        text += "\r\n";
        out.write(text.data(), static_cast<std::streamsize>(text.size()));
    }
    return result;
}

void CLevelStack::ImportFromFile()
{
    tessra::FileRequest request;
    request.save = false;
    request.title = "Import - select the file and the format";
    request.fileName = "*.*";
    request.folderKind = tessra::kImportFiles;
    request.filter = LanguagePort().BuildImportFilter();
    const std::optional<tessra::FileAnswer> answer = tessra::Prompter().AskFile(request);
    if (!answer) return;

    std::string bytes;
    std::string error;
    ImportResult result;
    bool read = false;
    {
        // The inner block ends the wait cursor before a message box or report opens.
        CWaitCursor wait;
        read = ReadExchangeFile(answer->path, bytes, error);
        // The chosen filter's index is used directly as the format number, so the filters built by
        // the language port must stand in the order of the import formats.
        if (read) result = ReadFileEntries(bytes, answer->filterIndex);
    }
    if (!read) {
        tessra::ShowMessage("Can't import the file " + tessra::ToPromptText(answer->path) + ":\n" + error + ".", "Error",
                            tessra::PromptIcon::Error);
        return;
    }
    ReportImport(result);
}

void CLevelStack::ExportToFile()
{
    tessra::FileRequest request;
    request.save = true;
    request.title = "Export - select the format";
    request.fileName = "List.txt";
    request.folderKind = tessra::kExportFiles;
    request.filter = LanguagePort().BuildExportFilter();
    const std::optional<tessra::FileAnswer> answer = tessra::Prompter().AskFile(request);
    // An unknown format writes nothing, so the file is not touched.
    if (!answer || !CheckExportFormat(answer->filterIndex)) return;

    std::string error;
    bool written = false;
    ExportResult result;
    {
        CWaitCursor wait;
        // The whole export is built in memory first, so the target file is not touched until every
        // line is ready.
        std::ostringstream out;
        result = WriteEntries(out, answer->filterIndex);
        written = tessra::ReplaceFileBytes(answer->path, out.str(), error);
    }
    if (!written) {
        tessra::ShowMessage("Can't export to the file " + tessra::ToPromptText(answer->path) + ":\n" + error + ".", "Error",
                            tessra::PromptIcon::Error);
        return;
    }
    // Exporting changes no entry, so only the lesson is updated and SetModified is not called,
    // unlike in EntriesChanged.
    if (m_lesson != nullptr) m_lesson->Update(true);
    ReportExport(result);
}

// ---- clipboard ----

bool CLevelStack::CopyEntriesToClipboard()
{
    CWaitCursor wait;
    std::ostringstream text;
    WriteEntries(text, kStackExchangeExport);
    // The columns' code pages travel with the text, so that a paste into a document with other
    // fonts can convert each attribute.
    return ClipboardPort().SetStackText(text.str(), ColumnsCodePages());
}

void CLevelStack::CopyToClipboard()
{
    if (!CopyEntriesToClipboard()) tessra::ShowMessage("Copy failed!", "Error");
}

void CLevelStack::CutToClipboard()
{
    // The copy must have succeeded before anything is removed, since a file stack deletes its
    // entries for good and the clipboard text is then what remains of them.
    if (!CopyEntriesToClipboard()) {
        tessra::ShowMessage("Copy failed!", "Error");
        return;
    }
    DeleteAllEntries();
    EntriesChanged();
}

void CLevelStack::PasteCommand()
{
    if (m_editorOpen) StudyHost().PasteIntoEditor(*this);
    else PasteFromClipboard();
}

void CLevelStack::PasteFromClipboard()
{
    const std::optional<ClipboardStackText> text = StackTextToPaste();
    if (!text) return;
    ImportResult result;
    {
        CWaitCursor wait;
        std::istringstream in(text->text);
        // The pointer refers into text, which outlives the call. Clipboard text that carries no
        // code pages is read with those of the format's lines.
        result = ReadEntries(in, kStackExchangeImport, text->columns ? &*text->columns : nullptr);
    }
    ReportLeftOutEntries(result.leftOut);
}

// ---- printing, shuffling, dictionary ----

void CLevelStack::PrintAsList()
{
    const CStackFile* file = GetFile();
    // The fonts for printing come from the file, so a stack without one prints nothing.
    if (file == nullptr) return;
    CStackFile::PrintEntries(m_entries, kPrintAsList, file->GetAttrLogFontPtr(0), file->GetAttrLogFontPtr(1),
                             file->GetAttrLogFontPtr(2), "Complete stack listing", GetLongTitle());
}

void CLevelStack::PrintAsFlashcards()
{
    const CStackFile* file = GetFile();
    if (file == nullptr) return;
    CStackFile::PrintEntries(m_entries, kPrintAsFlashcards, file->GetAttrLogFontPtr(0), file->GetAttrLogFontPtr(1),
                             file->GetAttrLogFontPtr(2), "", "");
}

void CLevelStack::Shuffle()
{
    if (m_entries.size() < 2) return;
    {
        CWaitCursor wait;
        std::shuffle(m_entries.begin(), m_entries.end(), tessra::RandomBits{});
        // The cursor is an index, and after the shuffle it would point at some other entry. At the
        // end position the next search starts over.
        m_findCursor = kCursorAtEnd;
        // The sort keeps the order of equal values, so only they come out shuffled.
        SortByColorMode();
    }
    // Neither the number of entries nor their order by value has changed, so the modified mark is
    // enough and the lesson is not updated.
    SetModified(true);
}

void CLevelStack::InsertFromDictionary()
{
    LanguagePort().ShowListCreator("");
}
