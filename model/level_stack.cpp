/*
 * Holds the entries of one level in descending order of the active colour mode's sort value and
 * turns that order into colour bands for the board. EnsureOrdered drives this: it builds the
 * bands, sorts if the order proves broken, and tells the view. AddEntry can keep the order on
 * insertion but leaves the bands to a later EnsureOrdered. File, colour mode and view are reached
 * through the lesson. Only a file stack owns its entries, and m_findCursor follows the found entry
 * through insertions and removals.
 */
#include "model/level_stack.h"

#include "model/board_view_listener.h"
#include "model/color_mode.h"
#include "model/entry_filter.h"
#include "model/header_row.h"
#include "model/lesson_row.h"
#include "model/stack_entry.h"
#include "model/stack_file.h"
#include "model/wait_cursor.h"

#include <algorithm>
#include <utility>

CLevelStack::CLevelStack(Kind kind) : m_kind(kind), m_cell(*this) {}

CLevelStack::~CLevelStack()
{
    // Other kinds only list entries that they do not own, so deleting them here could free them
    // twice.
    if (IsFileStack()) {
        for (CStackEntry* entry : m_entries) delete entry;
    }
}

CStackFile* CLevelStack::GetFile() const
{
    return m_lesson != nullptr ? m_lesson->GetDocument() : nullptr;
}

ColumnCodePages CLevelStack::ColumnsCodePages() const
{
    return AttrCodePagesOf(GetFile());
}

const CColorMode* CLevelStack::ActiveColorMode() const
{
    const CStackFile* file = GetFile();
    return file != nullptr ? &file->GetActiveColorMode() : nullptr;
}

IBoardViewListener* CLevelStack::BoardView() const
{
    const CStackFile* file = GetFile();
    return file != nullptr ? file->GetBoardView() : nullptr;
}

void CLevelStack::SetFillState(int lessonTotal)
{
    m_fillState = lessonTotal != 0 ? static_cast<double>(GetEntryCount()) / lessonTotal : 0.0;
    m_fillStateSet = true;
}

// The first test is a negation so that NaN, too, gives 0; converting NaN or a double outside the
// range of COLORREF would be undefined behaviour.
void CLevelStack::SetFillColor(double value)
{
    // Any number becomes a colour: out-of-range values are held at the ends.
    if (!(value > 0.0)) m_fillColor = 0;
    else if (value >= 4294967295.0) m_fillColor = 0xFFFFFFFFu;
    else m_fillColor = static_cast<COLORREF>(value);
    if (IBoardViewListener* view = BoardView()) view->StackFillChanged(*this);
}

void CLevelStack::SetModified(bool modified)
{
    if (CStackFile* file = GetFile()) file->SetModified(modified);
}

void CLevelStack::AddEntry(CStackEntry* entry, int mode)
{
    if (IsFileStack()) entry->SetOwner(this);
    const CColorMode* colorMode = ActiveColorMode();
    if (mode == 1 || colorMode == nullptr || m_entries.empty()) {
        m_entries.push_back(entry);
        return;
    }
    // From the back, pass over the entries of a lower value: the new entry goes behind every
    // entry of the same or a higher value.
    const int value = colorMode->GetSortValue(*entry, 1);
    // With values 9, 7, 7, 4 a new 7 passes the 4 and lands at index 3: 9, 7, 7, 7, 4. This relies
    // on the list being in descending order already.
    std::size_t position = m_entries.size();
    while (position > 0 && colorMode->GetSortValue(*m_entries[position - 1], 1) < value) --position;
    m_entries.insert(m_entries.begin() + static_cast<std::ptrdiff_t>(position), entry);
    // The entry under the cursor has moved up one index, so the cursor follows it.
    if (m_findCursor != kCursorAtEnd && m_findCursor >= position) ++m_findCursor;
}

int CLevelStack::RemoveEntry(CStackEntry* entry)
{
    // The entry is unlinked, not deleted; the caller must put it into another stack or delete it.
    return RemoveEntries([entry](const CStackEntry* candidate) { return candidate == entry; });
}

int CLevelStack::RemoveEntries(const std::function<bool(const CStackEntry*)>& removed)
{
    // The find cursor stays on its entry; on a removed entry it goes to the end.
    const CStackEntry* cursorEntry = m_findCursor < m_entries.size() ? m_entries[m_findCursor] : nullptr;
    const auto kept = std::remove_if(m_entries.begin(), m_entries.end(), removed);
    const int count = static_cast<int>(m_entries.end() - kept);
    m_entries.erase(kept, m_entries.end());
    if (count > 0) {
        // The index is looked up anew: with the cursor at 2, removing the entry at 0 puts it at 1.
        const auto found = std::find(m_entries.begin(), m_entries.end(), cursorEntry);
        m_findCursor = cursorEntry == nullptr || found == m_entries.end() ? kCursorAtEnd
                                                                          : static_cast<std::size_t>(found - m_entries.begin());
    }
    return count;
}

std::vector<CStackEntry*> CLevelStack::TakeEntries()
{
    std::vector<CStackEntry*> entries;
    // The swap leaves the stack empty, so the destructor of a file stack no longer deletes these
    // entries; the caller takes them over.
    entries.swap(m_entries);
    m_findCursor = kCursorAtEnd;
    m_bands.clear();
    return entries;
}

void CLevelStack::SortByColorMode()
{
    const CColorMode* colorMode = ActiveColorMode();
    if (colorMode == nullptr || m_entries.size() < 2) return;
    CWaitCursor wait;
    // Each value is computed once; equal values keep their order.
    std::vector<std::pair<int, CStackEntry*>> sorted;
    sorted.reserve(m_entries.size());
    for (CStackEntry* entry : m_entries) sorted.emplace_back(colorMode->GetSortValue(*entry, 1), entry);
    // Descending, since BuildColorBands rejects a rising value.
    std::stable_sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    for (std::size_t i = 0; i < sorted.size(); ++i) m_entries[i] = sorted[i].second;
    m_findCursor = kCursorAtEnd;  // a search starts over in the new order
}

// Returns false at the first value above its predecessor; m_bands is then partial and must be
// rebuilt after sorting. Otherwise each run of equal values gets one band, from 1.0 downwards: 9,
// 7, 7, 4 gives 1.0 to 0.75, 0.75 to 0.25 and 0.25 to 0.0.
bool CLevelStack::BuildColorBands()
{
    m_bands.clear();
    const CStackFile* file = GetFile();
    if (m_entries.empty() || file == nullptr) return true;
    const CColorMode& colorMode = file->GetActiveColorMode();

    const double step = 1.0 / static_cast<double>(m_entries.size());
    auto it = m_entries.begin();
    int reference = colorMode.GetSortValue(**it, 1);
    COLORREF color = file->GetEntryColor(*it);
    bool special = colorMode.HasSpecialColor(**it);
    double upper = 1.0;
    double lower = 1.0;
    for (;;) {
        lower -= step;
        if (++it == m_entries.end()) break;
        const int value = colorMode.GetSortValue(**it, 1);
        if (value > reference) return false;
        if (value == reference) continue;
        m_bands.push_back({color, lower, upper, special});
        upper = lower;
        color = file->GetEntryColor(*it);
        special = colorMode.HasSpecialColor(**it);
        reference = value;
    }
    m_bands.push_back({color, lower, upper, special});
    return true;
}

void CLevelStack::EnsureOrdered()
{
    if (!BuildColorBands()) {
        SortByColorMode();
        BuildColorBands();
    }
    if (IBoardViewListener* view = BoardView()) view->StackBandsChanged(*this);
}

int CLevelStack::GetValueExtreme(bool highest) const
{
    int extreme = highest ? -99999 : 99999;
    const CColorMode* colorMode = ActiveColorMode();
    if (colorMode == nullptr) return extreme;
    for (const CStackEntry* entry : m_entries) {
        const int value = colorMode->GetSortValue(*entry, 0);
        extreme = highest ? std::max(extreme, value) : std::min(extreme, value);
    }
    return extreme;
}

int CLevelStack::GetNewestAge() const
{
    // 9999 is both the answer of an empty stack and the cap: an entry older than that counts as
    // 9999 days.
    int newest = 9999;
    for (const CStackEntry* entry : m_entries) newest = std::min(newest, entry->GetAgeDays());
    return newest;
}

int CLevelStack::GetOldestAge() const
{
    int oldest = 0;
    for (const CStackEntry* entry : m_entries) oldest = std::max(oldest, entry->GetAgeDays());
    return oldest;
}

bool CLevelStack::PromoteEntry(CStackEntry* entry)
{
    // The move needs the other stacks of the row, so the lesson makes it; without a lesson the
    // result is false.
    return m_lesson != nullptr && m_lesson->MoveEntry(m_level, entry, true);
}

bool CLevelStack::DemoteEntry(CStackEntry* entry)
{
    return m_lesson != nullptr && m_lesson->MoveEntry(m_level, entry, false);
}

std::string CLevelStack::GetTitle() const
{
    return (m_lesson != nullptr ? m_lesson->GetName() : std::string()) + ", Level " + std::to_string(m_level);
}

std::string CLevelStack::GetLongTitle() const
{
    const CStackFile* file = GetFile();
    return (file != nullptr ? file->GetPathName() : std::string()) + ", " + GetTitle();
}

std::string CLevelStack::GetLevelName(int index)
{
    static const char* const kNames[] = {"1 (unknown)", "2 (bad)", "3 (neutral)", "4 (good)", "5 (known)"};
    // The index counts from 0, so level 3 has index 2; outside 0 to 4 the name is empty.
    return index >= 0 && index < 5 ? kNames[index] : std::string();
}

bool CLevelStack::FindEntry(const CEntryFilter& filter)
{
    // The search resumes behind the last hit. Without a further match the cursor goes to the end,
    // which makes the next call start at index 0.
    std::size_t index = m_findCursor == kCursorAtEnd ? 0 : m_findCursor + 1;
    while (index < m_entries.size() && !filter.Matches(*m_entries[index])) ++index;
    m_findCursor = index < m_entries.size() ? index : kCursorAtEnd;
    return m_findCursor != kCursorAtEnd;
}

void CLevelStack::GetFoundLocation(std::string& text) const
{
    text += "(" + std::to_string(m_level) + ")";
}

void CLevelStack::GetFoundEntryText(std::string& utf8, const ColumnCodePages& codePages) const
{
    if (m_findCursor < m_entries.size()) m_entries[m_findCursor]->AppendEntryText(utf8, codePages);
}

void CLevelStack::SelectionChanged()
{
    // The lesson shows itself selected while all its stacks are; the level header while the
    // stack of its level is selected in every lesson.
    if (m_lesson == nullptr) return;
    // RefreshSelection sets the lesson's cell without notifications, so this does not run back
    // down into the stacks.
    m_lesson->RefreshSelection();
    if (CStackFile* file = GetFile()) file->GetHeaderRow()->SyncLevelHeader(m_level);
}
