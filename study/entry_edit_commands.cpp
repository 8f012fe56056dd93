// The entry editor's commands on its rows: insert, remove, the clipboard, find duplicates, search
// and the admin commands. Every change goes through the bookkeeping, so nothing reaches the model
// before it is applied.

#include "study/entry_edit_session.h"

#include "base/code_page.h"
#include "base/lead_bytes.h"
#include "base/prompter.h"
#include "model/clipboard_port.h"
#include "model/color_mode_parameter.h"
#include "model/color_modes.h"
#include "model/exchange_report.h"
#include "model/exchange_text.h"
#include "model/stack_entry.h"
#include "model/stack_file.h"
#include "model/wait_cursor.h"

#include <sstream>

bool CEntryEditSession::HasSelection() const
{
    // The search starts after the row given, so -1 includes row 0; a negative answer means that no
    // row is selected.
    return m_rows.GetNextSelected(-1) >= 0;
}

void CEntryEditSession::DeselectAll()
{
    for (int row = m_rows.GetNextSelected(-1); row >= 0; row = m_rows.GetNextSelected(row)) m_rows.SelectRow(row, false);
}

int CEntryEditSession::InsertEntry()
{
    const Slot slot = MakeNewEntry();
    // The caller learns from -1 that no entry could be made; the list and its selection are then
    // untouched.
    if (slot == CEntrySlots::kNone) return -1;
    AppendRow(m_slots[slot].texts, m_slots[slot].entry);
    const int row = m_rows.GetRowCount() - 1;
    m_rows.SetCurrentColumn(0);
    DeselectAll();
    m_rows.SelectRow(row, true);
    m_rows.FocusRow(row);
    TitleChanged();
    return row;
}

void CEntryEditSession::RemoveSelected()
{
    // With nothing selected, the modified flag and the title stay as they are.
    if (!HasSelection()) return;
    // Every row is marked while all of them still stand, from the top, so that of identical rows
    // each takes the next entry; then the rows go in one pass.
    for (int row = m_rows.GetNextSelected(-1); row >= 0; row = m_rows.GetNextSelected(row)) MarkRowRemoved(row);
    m_rows.DeleteSelectedRows();
    SetModified(true);
    TitleChanged();
}

// Builds separate entries from the texts the rows show, test state included, and not from the
// entries behind the rows. The caller owns them.
std::vector<std::unique_ptr<CStackEntry>> CEntryEditSession::MakeSelectedRowEntries() const
{
    std::vector<std::unique_ptr<CStackEntry>> entries;
    for (int row = m_rows.GetNextSelected(-1); row >= 0; row = m_rows.GetNextSelected(row)) {
        auto entry = std::make_unique<CStackEntry>();
        for (int i = 0; i < CStackEntry::kAttributeCount; ++i) entry->SetAttribute(i, std::string(RowText(row, i)));
        entry->SetTestStateText(std::string(RowText(row, kEntryRowTestStateColumn)));
        entries.push_back(std::move(entry));
    }
    return entries;
}

bool CEntryEditSession::CopySelected()
{
    std::ostringstream text;
    {
        CWaitCursor wait;
        for (const auto& entry : MakeSelectedRowEntries()) entry->ExportLine(text, kStackExchangeExport);
    }
    const ColumnCodePages columns = AttrCodePagesOf(GetFile());
    if (ClipboardPort().SetStackText(text.str(), columns)) return true;
    tessra::ShowMessage("Copy failed!", "Error");
    return false;
}

void CEntryEditSession::CutSelected()
{
    // The rows go only after the clipboard has taken them, so a failed copy loses nothing.
    if (CopySelected()) RemoveSelected();
}

void CEntryEditSession::Paste()
{
    const std::optional<ClipboardStackText> text = StackTextToPaste();
    if (!text) return;
    const ColumnCodePages columns = AttrCodePagesOf(GetFile());
    int leftOut = 0;
    {
        CWaitCursor wait;
        std::istringstream lines(text->text);
        std::string line;
        while (std::getline(lines, line)) {
            if (IsBlankExchangeLine(line)) continue;
            const Slot slot = MakeNewEntry();
            // No further entry can be made: the paste stops here, and the rows already added stay.
            if (slot == CEntrySlots::kNone) break;
            CStackEntry* entry = m_slots[slot].entry;
            bool lost = false;
            // Clipboard text that brings no code pages of its own is read in those of this file.
            if (!entry->ImportLineFrom(std::string(WithoutLineEnd(line)), kStackExchangeImport,
                                       text->columns.value_or(columns), columns, lost)) {
                // The entry was made before its line was read, so a line that cannot be imported
                // has to give it up again; the paste then goes on with the next line.
                DiscardNewEntry(slot, false);
                continue;
            }
            if (lost) ++leftOut;
            // The slot was made before the import, so it is moved to the texts the entry has now.
            // The row is then added with the same texts, and the two must agree.
            const CRowTextTable::Id texts = m_texts.Intern(MakeEntryRow(*entry));
            m_slots.MoveTo(slot, texts, List::New);
            AppendRow(texts, entry);
            SetModified(true);
        }
        if (m_rows.GetRowCount() > 0) m_rows.FocusRow(m_rows.GetRowCount() - 1);
    }
    ReportLeftOutEntries(leftOut);
}

void CEntryEditSession::UpdateDuplicates()
{
    // Equal texts are sure to be neighbours only in a sorted list; in any other order the last
    // result is kept.
    if (!m_rows.IsSortedByFirstColumn()) return;
    m_duplicates = false;
    for (int row = 1; row < m_rows.GetRowCount(); ++row) {
        if (RowText(row, 0) == RowText(row - 1, 0)) {
            m_duplicates = true;
            return;
        }
    }
}

void CEntryEditSession::FindDuplicates()
{
    const int count = m_rows.GetRowCount();
    const int current = m_rows.GetFocusedRow();
    // The search goes on while the focus is on either row of the last pair: after a hit at row 4,
    // focus on 4 or 5 continues. From anywhere else the list is sorted again and the search starts
    // over.
    const bool continuing = current == m_lastDuplicateRow || current == m_lastDuplicateRow + 1;
    if (count < 2) return;
    if (!continuing) m_rows.SortByFirstColumn();
    DeselectAll();
    int first = -1;
    int next = -1;
    for (int row = 1; row < count; ++row) {
        if (RowText(row, 0) == RowText(row - 1, 0)) {
            m_rows.SelectRow(row - 1, true);
            m_rows.SelectRow(row, true);
            if (first == -1) first = row - 1;
            // Takes the first pair that begins below the focus. If none follows, the target falls
            // back to the first pair, so repeated calls go round.
            if (continuing && next == -1 && current < row - 1) next = row - 1;
        }
    }
    const int target = next != -1 ? next : first;
    if (target == -1) {
        tessra::ShowMessage("No duplicates found.", "Find duplicates");
        // Neither -3 nor the -2 beside it can equal a row number or -1, so the next call starts
        // afresh.
        m_lastDuplicateRow = -3;
        return;
    }
    m_rows.FocusRow(target);
    m_rows.SetCurrentColumn(0);
    // The lower row is brought into view first, so that the focused upper one has the last word.
    // It exists, because the target is the upper row of a pair.
    m_rows.EnsureVisible(target + 1);
    m_rows.EnsureVisible(target);
    m_lastDuplicateRow = target;
}

bool CEntryEditSession::CellContains(int row, int column, const std::string& text) const
{
    // The second byte of a Shift-JIS character can equal an ASCII letter: in 83 41 the 41 is also
    // "A". The search keeps to character boundaries so as not to match half a character.
    return tessra::FindOnBoundary(tessra::kCodePageShiftJis, RowText(row, column), text) != std::string::npos;
}

bool CEntryEditSession::Search(const std::string& text, bool& fromTop)
{
    if (text.empty()) return false;
    const int current = m_rows.GetFocusedRow();
    CWaitCursor wait;
    // A repeated search first finishes the focused row, to the right of the current column: from
    // column 2 it begins at 3. A hit here leaves the selection alone.
    if (!fromTop && current >= 0) {
        for (int column = m_rows.GetCurrentColumn() + 1; column < CStackEntry::kAttributeCount; ++column) {
            if (CellContains(current, column, text)) {
                m_rows.SetCurrentColumn(column);
                return true;
            }
        }
    }
    DeselectAll();
    // With no row focused, current is -1 and the search begins at row 0.
    for (int row = fromTop ? 0 : current + 1; row < m_rows.GetRowCount(); ++row) {
        for (int column = 0; column < CStackEntry::kAttributeCount; ++column) {
            if (!CellContains(row, column, text)) continue;
            m_rows.SetCurrentColumn(column);
            m_rows.SelectRow(row, true);
            m_rows.FocusRow(row);
            fromTop = false;
            return true;
        }
    }
    if (current >= 0) m_rows.FocusRow(current);
    // If the caller passes the flag back unchanged, the next search begins at the top.
    fromTop = true;
    return false;
}

// Applies the change to the entry of each selected row, then renews the row's test-state text from
// that entry so that the list shows the new value. Rows without an entry are passed over, and the
// modified flag is set only if at least one entry was found.
template <class Change>
void CEntryEditSession::ChangeSelected(Change change)
{
    bool changed = false;
    for (int row = m_rows.GetNextSelected(-1); row >= 0; row = m_rows.GetNextSelected(row)) {
        CStackEntry* entry = FindEntryOfRow(row);
        if (entry == nullptr) continue;
        change(*entry);
        ChangeRowText(row, kEntryRowTestStateColumn, entry, entry->GetTestStateText());
        changed = true;
    }
    if (changed) SetModified(true);
}

void CEntryEditSession::SetToOldestDate()
{
    const CStackFile* file = GetFile();
    if (file == nullptr) return;
    const auto* refreshDate =
        dynamic_cast<const CColorModeRefreshDate*>(file->GetColorModes().GetColorMode(CColorModeRefreshDate::kId));
    // Covers a missing colour mode as well as one of another type, since dynamic_cast turns null
    // into null.
    if (refreshDate == nullptr) return;
    const int age = refreshDate->GetOldestAge();
    ChangeSelected([age](CStackEntry& entry) { entry.SetAgeDays(age); });
}

void CEntryEditSession::SetToTodaysDate()
{
    ChangeSelected([](CStackEntry& entry) { entry.SetAgeDays(0); });
}

void CEntryEditSession::ResetTestCounters()
{
    ChangeSelected([](CStackEntry& entry) { entry.ResetCounters(); });
}
