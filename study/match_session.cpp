/*
 * Runs the match game on rows that each hold one source entry and its hit counts per column.
 * Restart and ChangeListSize fill or drop rows, Pick and Resolve move the selections and count
 * hits, and the verdicts go through Finish and TakeOut, which refill or remove the matched row
 * before everything is shuffled and deselected. Items carry no link to their entry, so columns 1
 * and 2 are tied to a row by comparing texts. RemoveRow and a replacing FillRow work on the
 * selected items, so AlignSelections has to run before them.
 */
#include "study/match_session.h"

#include "base/random.h"
#include "model/stack_entry.h"
#include "study/entry_source.h"

#include <algorithm>
#include <random>

// The swap partner lies strictly below k, so no record can stay in place: from A B C, k = 1 must
// give B A C, and k = 2 then gives C A B or B C A. Zero or one record skips the loop, so k - 1
// cannot underflow.
void ShuffleMatchRows(std::vector<CMatchRow>& rows)
{
    tessra::RandomBits bits;
    for (std::size_t k = 1; k < rows.size(); ++k) {
        std::uniform_int_distribution<std::size_t> below(0, k - 1);
        std::swap(rows[k], rows[below(bits)]);
    }
}

std::string CMatchSession::ColumnText(int c, const CStackEntry* entry)
{
    return entry != nullptr ? entry->GetAttribute(c) : std::string();
}

void CMatchSession::Restart(int listSize)
{
    m_listSize = std::max(listSize, 0);
    m_rows.clear();
    for (CMatchColumn& column : m_columns) {
        column.items.clear();
        column.selection = -1;
    }
    const int n = m_source != nullptr ? m_source->GetRemainingCount() : 0;
    for (int i = 0; i < std::min(m_listSize, n); ++i) FillRow(i, true);
    ShuffleAndClear();
}

void CMatchSession::ChangeListSize(int listSize)
{
    listSize = std::max(listSize, 0);
    const int current = static_cast<int>(m_rows.size());
    if (listSize > current) {
        // New rows go at the end of every column, whatever is selected there.
        for (int i = current; i < listSize; ++i) {
            // FillRow answers null both for a newly made row and for an exhausted source; only the
            // missing row i tells that nothing was drawn and the loop can stop.
            if (FillRow(i, true) == nullptr && m_rows.count(i) == 0) break;
        }
    } else {
        // RemoveRow renumbers, so the lowest row is row 0 again on each turn: going from 5 rows to
        // 3 takes out row 0 twice.
        for (int times = current - listSize; times > 0 && !m_rows.empty(); --times) {
            AlignSelections(m_rows.begin()->first);
            for (int c = 0; c < kColumnCount; ++c) MarkCurrent(c);
            CStackEntry* entry = RemoveRow(m_rows.begin()->first);
            if (entry != nullptr && m_source != nullptr) m_source->PutBack(entry);
        }
    }
    m_listSize = listSize;
    ShuffleAndClear();
}

// Puts the source's current entry into row i and moves the source on. Appending adds an item at
// the end of each column; otherwise the item at each column's selection is overwritten. With
// nothing left to draw, row and items stay untouched.
CStackEntry* CMatchSession::FillRow(int i, bool append)
{
    CStackEntry* previous = nullptr;
    auto it = m_rows.find(i);
    if (it != m_rows.end()) previous = it->second.entry;
    CStackEntry* next = m_source != nullptr ? m_source->GetCurrent() : nullptr;
    if (next == nullptr) return previous;
    CMatchRow& row = m_rows[i];
    row.entry = next;
    row.Reset();
    for (int c = 0; c < kColumnCount; ++c) SetItem(c, append ? -1 : Column(c).selection, next, false);
    m_source->MoveNext();
    return previous;
}

void CMatchSession::SetItem(int c, int index, const CStackEntry* entry, bool marked)
{
    CMatchColumn& column = Col(c);
    const CMatchItem item{ColumnText(c, entry), marked};
    if (index < 0 || index >= static_cast<int>(column.items.size())) {
        column.items.push_back(item);
    } else {
        column.items[static_cast<std::size_t>(index)] = item;
    }
}

// Compares texts, not entries: when two rows show the same text in a column, selecting either item
// counts for both.
bool CMatchSession::IsEntrySelected(int c, const CStackEntry* entry) const
{
    const CMatchColumn& column = Column(c);
    if (entry == nullptr || column.selection < 0 || column.selection >= static_cast<int>(column.items.size())) return false;
    return column.items[static_cast<std::size_t>(column.selection)].text == ColumnText(c, entry);
}

bool CMatchSession::SelectEntry(int c, const CStackEntry* entry)
{
    // Texts compare byte for byte, as a match is checked: "Ame" and "ame" are items of two rows.
    CMatchColumn& column = Col(c);
    const std::string text = ColumnText(c, entry);
    for (std::size_t k = 0; k < column.items.size(); ++k) {
        if (column.items[k].text == text) {
            column.selection = static_cast<int>(k);
            return true;
        }
    }
    return false;
}

void CMatchSession::MarkCurrent(int c)
{
    CMatchColumn& column = Col(c);
    if (column.selection >= 0 && column.selection < static_cast<int>(column.items.size()))
        column.items[static_cast<std::size_t>(column.selection)].marked = true;
}

void CMatchSession::Pick(int c, int index)
{
    if (c < 0 || c >= kColumnCount) return;
    CMatchColumn& picked = Col(c);
    picked.selection = (index >= 0 && index < static_cast<int>(picked.items.size())) ? index : -1;
    for (auto& [number, row] : m_rows) {
        if (!IsEntrySelected(c, row.entry)) continue;
        // A second pick of the same item spoils the first attempt: with all columns considered,
        // picks in columns 0, 1 and 2 give {1, 1, 1}, and going back to column 1 gives {1, 2, 1},
        // which AllFirst rejects.
        row.AddHit(c);
        MarkCurrent(c);
        // Columns left out of consideration follow the picked row and get exactly one hit, so that
        // AllFirst and AllColumnsSelected can still hold without a pick there.
        for (int i = 0; i < kColumnCount; ++i) {
            if (Column(i).considered) continue;
            if (i == 0) {
                Col(0).selection = number;
            } else {
                SelectEntry(i, row.entry);
            }
            MarkCurrent(i);
            row.hits[static_cast<std::size_t>(i)] = 1;
        }
        break;
    }
}

int CMatchSession::FirstConsideredColumn() const
{
    for (int c = 0; c < kColumnCount; ++c)
        if (Column(c).considered) return c;
    return -1;
}

int CMatchSession::SelectedRow(int c) const
{
    if (c == 0) {
        const int selection = Column(0).selection;
        return m_rows.count(selection) != 0 ? selection : -1;
    }
    if (c == 1 || c == 2) {
        for (const auto& [number, row] : m_rows)
            if (IsEntrySelected(c, row.entry)) return number;
    }
    return -1;
}

int CMatchSession::MatchedRow() const
{
    const int first = FirstConsideredColumn();
    const int r = SelectedRow(first);
    if (r < 0) return -1;
    const CStackEntry* entry = m_rows.at(r).entry;
    for (int c = 0; c < kColumnCount; ++c)
        if (Column(c).considered && !IsEntrySelected(c, entry)) return -1;
    return r;
}

bool CMatchSession::IsMatch() const
{
    return MatchedRow() >= 0;
}

bool CMatchSession::IsFirstAttemptMatch() const
{
    const int r = MatchedRow();
    if (r < 0) return false;
    const CStackEntry* entry = m_rows.at(r).entry;
    for (const auto& [number, row] : m_rows)
        if (row.entry == entry) return row.AllFirst();
    return false;
}

bool CMatchSession::AllColumnsSelected() const
{
    for (const CMatchColumn& column : m_columns)
        if (column.selection < 0) return false;
    return true;
}

CMatchSession::Highlight CMatchSession::GetHighlight() const
{
    if (!AllColumnsSelected()) return Highlight::kNone;
    if (IsFirstAttemptMatch()) return Highlight::kFirstAttempt;
    if (IsMatch()) return Highlight::kMatch;
    return Highlight::kNoMatch;
}

// Counting here and again in the closing Pick keeps a revealed entry from passing as a first
// attempt: with all columns considered, Pick(0) on a fresh row gives {1, 0, 0}, the loop raises it
// to {1, 1, 1} and the closing Pick to {2, 1, 1}.
void CMatchSession::Resolve(int c)
{
    const int r = SelectedRow(c);
    if (r < 0) return;
    const CStackEntry* entry = m_rows.at(r).entry;
    for (auto& [number, row] : m_rows) {
        if (row.entry != entry) continue;
        Col(0).selection = number;
        for (int i = 1; i < kColumnCount; ++i) {
            SelectEntry(i, entry);
            MarkCurrent(i);
            row.AddHit(i);
        }
        break;
    }
    Pick(c, Column(c).selection);
}

void CMatchSession::AlignSelections(int r)
{
    const CStackEntry* entry = m_rows.at(r).entry;
    Col(0).selection = r;
    // A selection that already shows the entry's text stays, so among equal texts the item the
    // user chose is the one that goes.
    for (int c = 1; c < kColumnCount; ++c)
        if (!IsEntrySelected(c, entry)) SelectEntry(c, entry);
}

// Erases the selected item of every column, so without AlignSelections(r) beforehand items of
// other rows would vanish. Removing row 1 of 0 to 3 leaves 0, 2, 3, renumbered 0, 1, 2.
CStackEntry* CMatchSession::RemoveRow(int r)
{
    for (int c = 0; c < kColumnCount; ++c) {
        CMatchColumn& column = Col(c);
        if (column.selection >= 0 && column.selection < static_cast<int>(column.items.size()))
            column.items.erase(column.items.begin() + column.selection);
        column.selection = -1;
    }
    CStackEntry* entry = m_rows.at(r).entry;
    m_rows.erase(r);
    // Later rows move down by one, as their items in column 0 did.
    std::map<int, CMatchRow> moved;
    for (auto& [number, row] : m_rows) moved[number > r ? number - 1 : number] = row;
    m_rows.swap(moved);
    return entry;
}

CStackEntry* CMatchSession::TakeOut()
{
    const int r = MatchedRow();
    if (r < 0) return nullptr;
    AlignSelections(r);
    if (m_source != nullptr && m_source->GetRemainingCount() > 0 && m_source->GetCurrent() != nullptr)
        return FillRow(r, false);
    return RemoveRow(r);
}

bool CMatchSession::Finish(Verdict verdict, bool allowed)
{
    if (!allowed) return false;
    // The next entry is drawn before the source hears the verdict, so the verdict cannot change
    // what refills the row.
    CStackEntry* entry = TakeOut();
    ShuffleAndClear();
    if (entry != nullptr && m_source != nullptr) {
        if (verdict == Verdict::kKnown) m_source->MarkKnown(entry);
        if (verdict == Verdict::kUnknown) m_source->MarkUnknown(entry);
    }
    return true;
}

bool CMatchSession::DeclareKnown()
{
    return Finish(Verdict::kKnown, IsFirstAttemptMatch());
}

bool CMatchSession::DeclareUnknown()
{
    return Finish(Verdict::kUnknown, IsMatch());
}

bool CMatchSession::PutBack()
{
    return Finish(Verdict::kNone, IsMatch());
}

// Each column is written from its own order of v, with the marks rebuilt from the hit counts.
// Column 0 must come last, since m_rows then takes over that same order and row k stays item k of
// column 0.
void CMatchSession::Shuffle()
{
    std::vector<CMatchRow> v;
    for (const auto& [number, row] : m_rows) v.push_back(row);
    const int n = static_cast<int>(v.size());
    auto rewrite = [&](int c) {
        Col(c).items.resize(v.size());
        for (int k = 0; k < n; ++k)
            if (v[static_cast<std::size_t>(k)].entry != nullptr)
                SetItem(c, k, v[static_cast<std::size_t>(k)].entry, v[static_cast<std::size_t>(k)].IsHit(c));
    };
    ShuffleMatchRows(v);
    rewrite(1);
    ShuffleMatchRows(v);
    rewrite(2);
    ShuffleMatchRows(v);
    rewrite(0);
    m_rows.clear();
    for (int k = 0; k < n; ++k) m_rows[k] = v[static_cast<std::size_t>(k)];
}

void CMatchSession::ClearSelections()
{
    for (CMatchColumn& column : m_columns) column.selection = -1;
}

void CMatchSession::ShuffleAndClear()
{
    Shuffle();
    ClearSelections();
}

// Changes the flag alone; selections and hits stay until the next Pick that hits a row lets an
// unconsidered column follow.
void CMatchSession::ToggleConsidered(int c)
{
    if (c >= 0 && c < kColumnCount) Col(c).considered = !Col(c).considered;
}

std::string CMatchSession::GetTitle() const
{
    const std::string name = m_source != nullptr ? m_source->GetName() : std::string();
    const int left = m_source != nullptr ? m_source->GetRemainingCount() : 0;
    return "Match: " + name + " (" + std::to_string(left) + " left)";
}
