// The commands on the stacks selected on a file's board: study and edit, colour modes, shuffle,
// clipboard, export, printing, the administrative resets and the statistics.

#include "model/stack_file.h"

#include "base/code_page.h"
#include "base/file_folders.h"
#include "base/prompter.h"
#include "model/board_selection.h"
#include "model/clipboard_port.h"
#include "model/color_modes.h"
#include "model/document_host.h"
#include "model/entry_print_job.h"
#include "model/entry_printer.h"
#include "model/exchange_report.h"
#include "model/exchange_text.h"
#include "model/file_bytes.h"
#include "japanese/language_port.h"
#include "model/lesson_row.h"
#include "model/level_stack.h"
#include "model/stack_entry.h"
#include "model/statistics_text.h"
#include "model/study_host.h"
#include "model/wait_cursor.h"

#include <algorithm>
#include <list>
#include <sstream>

// Appends to the caller's vector without clearing it, so whatever it held before stays in front of
// the stacks found here.
void CStackFile::GetSelectedStacks(std::vector<CLevelStack*>& stacks) const
{
    // The board selection is shared by every open document; only the stacks of this file count.
    std::list<CLevelStack*> selected;
    CBoardSelection::Instance().GetSelectedStacks(selected);
    for (CLevelStack* stack : selected) {
        if (stack->GetFile() == this) stacks.push_back(stack);
    }
}

void CStackFile::GetSelectedEntries(std::vector<CStackEntry*>& entries) const
{
    std::vector<CLevelStack*> stacks;
    GetSelectedStacks(stacks);
    for (const CLevelStack* stack : stacks) entries.insert(entries.end(), stack->GetEntries().begin(), stack->GetEntries().end());
}

void CStackFile::CollectSelectedEntries(std::vector<CStackEntry*>& entries,
                                        std::vector<std::unique_ptr<CStackEntry>>& headings, bool withTitles) const
{
    std::vector<CLevelStack*> stacks;
    GetSelectedStacks(stacks);
    for (CLevelStack* stack : stacks) {
        // Skipped before the heading is made, so no title is printed with nothing under it. With
        // titles on, two stacks of 0 and 3 entries give four pointers: one heading and three
        // entries.
        if (stack->GetEntryCount() == 0) continue;
        if (withTitles) {
            auto heading = std::make_unique<CStackEntry>(stack, 1);
            heading->SetAttr1(stack->GetLongTitle());
            // The raw pointer must be taken before the move empties the unique_ptr. It stays valid
            // when the headings vector grows, because only the owning pointers move, but it dies
            // with that vector.
            entries.push_back(heading.get());
            headings.push_back(std::move(heading));
        }
        entries.insert(entries.end(), stack->GetEntries().begin(), stack->GetEntries().end());
    }
}

void CStackFile::ForEachSelectedStack(void (CLevelStack::*command)())
{
    std::vector<CLevelStack*> stacks;
    GetSelectedStacks(stacks);
    for (CLevelStack* stack : stacks) (stack->*command)();
}

// ---- study and edit ----

void CStackFile::OpenLearn()
{
    StudyHost().ShowSelection(StudyTool::Learn, *this);
}

void CStackFile::OpenTest()
{
    StudyHost().ShowSelection(StudyTool::Test, *this);
}

void CStackFile::OpenMatch()
{
    StudyHost().ShowSelection(StudyTool::Match, *this);
}

void CStackFile::EditSelection()
{
    // Guards the front() call below, which is undefined on an empty list.
    if (m_lessons.empty()) return;
    // A working collection lends the editor the entries without taking them from their stacks.
    CLevelStack collection(CLevelStack::Kind::WorkingCollection);
    collection.SetLesson(m_lessons.front().get());
    std::vector<CStackEntry*> entries;
    GetSelectedEntries(entries);
    for (CStackEntry* entry : entries) collection.AddEntry(entry, 1);
    StudyHost().EditEntries(collection, "Edit selected stacks");
    // Empties the collection before its destructor runs. The returned pointers are dropped,
    // because the entries were only lent and deleting them here would destroy what the stacks
    // hold.
    collection.TakeEntries();
    RefreshAll(true);
}

void CStackFile::TestAll()
{
    // OpenTest works on the selection alone, so the selecting has to come first. Nothing here
    // restores the former selection afterwards; LearnAll, MatchAll and EditAll work the same way.
    m_headerRow.SelectLesson();
    OpenTest();
}

void CStackFile::LearnAll()
{
    m_headerRow.SelectLesson();
    OpenLearn();
}

void CStackFile::MatchAll()
{
    m_headerRow.SelectLesson();
    OpenMatch();
}

void CStackFile::EditAll()
{
    m_headerRow.SelectLesson();
    EditSelection();
}

void CStackFile::OpenFileOptions()
{
    if (m_document != nullptr) m_document->PostCommand(kCommandFileOptions);
}

// ---- colour modes ----

void CStackFile::SelectColorModeCommand(int id)
{
    // SetColorMode returns false for the mode that is already selected, so choosing it a second
    // time leaves the modified flag alone.
    if (SetColorMode(id, true)) SetModified(true);
}

void CStackFile::SelectRefreshDate()
{
    SelectColorModeCommand(CColorModeRefreshDate::kId);
}

void CStackFile::SelectSuccessRatio()
{
    SelectColorModeCommand(CColorModeSuccessRatio::kId);
}

void CStackFile::SelectFailureCount()
{
    SelectColorModeCommand(CColorModeFailureCount::kId);
}

void CStackFile::SelectRepeatAdvisor()
{
    SelectColorModeCommand(CColorModeRepeatAdvisor::kId);
}

void CStackFile::SelectSuccessCount()
{
    SelectColorModeCommand(CColorModeSuccessCount::kId);
}

// ---- editing the selection ----

void CStackFile::ShuffleSelection()
{
    ForEachSelectedStack(&CLevelStack::Shuffle);
    SetModified(true);
}

bool CStackFile::CopySelection()
{
    CWaitCursor wait;
    std::vector<CLevelStack*> stacks;
    GetSelectedStacks(stacks);
    std::ostringstream text;
    // The 5 is a format number of the same kind as the filter index that ExportSelection passes.
    // The counts that WriteEntries returns are not needed here and are dropped.
    for (const CLevelStack* stack : stacks) stack->WriteEntries(text, 5);
    return ClipboardPort().SetStackText(text.str(), GetAttrCodePages());
}

void CStackFile::CopyCommand()
{
    if (!CopySelection()) tessra::ShowMessage("Copy failed!", "Error");
}

void CStackFile::CutSelection()
{
    bool copied = false;
    {
        CWaitCursor wait;
        // Copying comes first because EmptyStack deletes the entries for good; on failure the
        // stacks are not touched.
        copied = CopySelection();
        if (copied) {
            std::vector<CLevelStack*> stacks;
            GetSelectedStacks(stacks);
            for (CLevelStack* stack : stacks) EmptyStack(*stack);
            RefreshAll(true);
            SetModified(true);
        }
    }
    // Stands outside the block so that the wait cursor is gone before the message box opens.
    if (!copied) tessra::ShowMessage("Copy failed!", "Error");
}

void CStackFile::EmptyStack(CLevelStack& stack)
{
    const std::vector<CStackEntry*> entries = stack.TakeEntries();
    // Only a file stack's entries are deleted. A working collection such as the one in
    // EditSelection merely borrows its entries, so deleting them there would leave the real stacks
    // with dangling pointers.
    if (stack.IsFileStack()) {
        for (CStackEntry* entry : entries) delete entry;
    }
}

void CStackFile::ExportSelection()
{
    tessra::FileRequest request;
    request.save = true;
    request.title = "Export - select the format";
    request.fileName = "export.txt";
    request.folderKind = tessra::kExportFiles;
    request.filter = LanguagePort().BuildExportFilter();
    const std::optional<tessra::FileAnswer> answer = tessra::Prompter().AskFile(request);
    // Both a cancelled dialog and a refused format end here, before any byte is written, so an
    // existing file keeps its contents.
    if (!answer || !CheckExportFormat(answer->filterIndex)) return;

    std::string error;
    bool written = false;
    CLevelStack::ExportResult result;
    {
        CWaitCursor wait;
        std::vector<CLevelStack*> stacks;
        GetSelectedStacks(stacks);
        // The whole text is gathered in memory and handed over in one call, so the target is not
        // touched until each stack has been formatted.
        std::ostringstream out;
        for (const CLevelStack* stack : stacks) {
            const CLevelStack::ExportResult stackResult = stack->WriteEntries(out, answer->filterIndex);
            result.written += stackResult.written;
            result.leftOut += stackResult.leftOut;
        }
        written = tessra::ReplaceFileBytes(answer->path, out.str(), error);
    }
    if (!written) {
        tessra::ShowMessage("Can't export to the file " + tessra::Utf8ToCodePage(tessra::kCodePageShiftJis, answer->path) +
                                ":\n" + error + ".",
                            "Error", tessra::PromptIcon::Error);
        return;
    }
    RefreshAll(true);
    ReportExport(result);
}

void CStackFile::PrintSelectionAsList()
{
    std::vector<CStackEntry*> entries;
    std::vector<std::unique_ptr<CStackEntry>> headings;
    CollectSelectedEntries(entries, headings, true);
    // The headings vector owns the title entries that the entries vector points to, so it must
    // outlive this call. Fonts go along for attributes 0 to 2 only.
    PrintEntries(entries, kPrintAsList, GetAttrLogFontPtr(0), GetAttrLogFontPtr(1), GetAttrLogFontPtr(2),
                 "complete listing of several stacks", "");
}

void CStackFile::PrintSelectionAsFlashcards()
{
    std::vector<CStackEntry*> entries;
    std::vector<std::unique_ptr<CStackEntry>> headings;
    CollectSelectedEntries(entries, headings, false);
    PrintEntries(entries, kPrintAsFlashcards, GetAttrLogFontPtr(0), GetAttrLogFontPtr(1), GetAttrLogFontPtr(2), "", "");
}

// Adds the print host and forwards to the free function of the same name. Without the leading ::
// the lookup would find this member, which takes no host, and the call would not compile.
void CStackFile::PrintEntries(const std::vector<CStackEntry*>& entries, int mode, const tessra::LogFont* font0,
                              const tessra::LogFont* font1, const tessra::LogFont* font2, const std::string& heading,
                              const std::string& title)
{
    ::PrintEntries(PrintHost(), entries, mode, font0, font1, font2, heading, title);
}

void CStackFile::SetToOldestDateSelection()
{
    CWaitCursor wait;
    ForEachSelectedStack(&CLevelStack::SetToOldestDate);
}

void CStackFile::SetToTodaysDateSelection()
{
    CWaitCursor wait;
    ForEachSelectedStack(&CLevelStack::SetToTodaysDate);
}

void CStackFile::ResetTestCountersSelection()
{
    CWaitCursor wait;
    ForEachSelectedStack(&CLevelStack::ResetTestCounters);
}

void CStackFile::ShowStatistics()
{
    static const char kCaption[] = "Statistics of selected stacks";
    std::vector<CLevelStack*> stacks;
    GetSelectedStacks(stacks);
    // The seeds give way to the first real ages. Stacks with newest ages 2 and 5 and oldest ages
    // 30 and 12 end at 2 and 30.
    int newest = 99999;
    int oldest = 0;
    int count = 0;
    for (const CLevelStack* stack : stacks) {
        newest = std::min(newest, stack->GetNewestAge());
        oldest = std::max(oldest, stack->GetOldestAge());
        count += stack->GetEntryCount();
    }
    // Tests the entries rather than the stacks, so a selection of empty stacks is caught too. With
    // no stack selected the seeds 99999 and 0 would otherwise be shown as ages.
    if (count == 0) {
        tessra::ShowMessage("No entries.", kCaption);
        return;
    }
    tessra::ShowMessage(StatisticsEntriesLine(count) + StatisticsAgeLine("Newest:", newest) +
                            StatisticsAgeLine("Oldest:", oldest),
                        kCaption);
}
