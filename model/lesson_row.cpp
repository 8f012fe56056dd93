/*
 * Keeps a row's level stacks in step with its caption, its board cell and the view. Stacks are
 * owned in m_stacks and looked up by level, not by position. MoveEntry updates an entry's
 * counters, takes it from one stack to another and then runs Update: Recount hands each stack its
 * share and has it reorder itself, and RefreshCaption tells the view, if there is one.
 * m_findCursor remembers between calls in which stack a search stands.
 */
#include "model/lesson_row.h"

#include "model/board_view_listener.h"
#include "model/color_mode.h"
#include "model/color_mode_parameter.h"
#include "model/color_modes.h"
#include "model/level_stack.h"
#include "model/stack_entry.h"
#include "model/stack_file.h"

#include <algorithm>

namespace {

constexpr int kDefaultBoxHeight = 50;

// Six cells with their gaps, a closing gap and the extra caption width: 6 * 73 + 3 + 30 = 471 for
// extraWidth 0. The last box ends at 468, one gap before that.
int RowWidth(int extraWidth)
{
    return (CLessonRow::kLevels + 1) * (CLessonRow::kBoxWidth + CLessonRow::kGap) + CLessonRow::kGap +
           CLessonRow::kExtra + extraWidth;
}

}  // namespace

CLessonRow::CLessonRow() : CLessonRow(CSelectable::kGroupLesson, kDefaultBoxHeight, RowWidth(0)) {}

CLessonRow::CLessonRow(unsigned cellGroup, int boxHeight, int rowWidth)
    : m_boxHeight(boxHeight), m_rowWidth(rowWidth), m_rowHeight(boxHeight + 2 * kGap), m_cell(*this, cellGroup)
{
}

CLessonRow::~CLessonRow() = default;

CLevelStack* CLessonRow::AddStack(std::unique_ptr<CLevelStack> stack)
{
    stack->SetLesson(this);
    m_stacks.push_back(std::move(stack));
    return m_stacks.back().get();
}

CLevelStack* CLessonRow::FindStack(int level) const
{
    for (const auto& stack : m_stacks) {
        if (stack->GetLevel() == level) return stack.get();
    }
    return nullptr;
}

void CLessonRow::ForEachStack(const std::function<void(CLevelStack&)>& function) const
{
    for (const auto& stack : m_stacks) function(*stack);
}

void CLessonRow::CompleteStacks()
{
    // Missing levels are appended, so the vector need not be in level order: a row with 1 and 3
    // becomes 1, 3, 2, 4, 5. Look stacks up with FindStack, not by index.
    for (int level = 1; level <= kLevels; ++level) {
        if (FindStack(level) != nullptr) continue;
        auto stack = std::make_unique<CLevelStack>();
        stack->SetLevel(level);
        AddStack(std::move(stack));
    }
}

bool CLessonRow::SetName(std::string name, bool repaint)
{
    m_name = std::move(name);
    RefreshCaption(repaint);
    return true;
}

bool CLessonRow::GetStackRect(int index, tessra::Rect& rect) const
{
    if (index == 0) {
        rect = {kGap, kGap, kGap + kBoxWidth + kExtra, kGap + m_boxHeight};
    } else {
        // The boxes lie past the wider caption cell: index 1 starts at 73 + 3 + 30 = 106, one gap
        // after the caption's right edge at 103.
        const int left = index * (kBoxWidth + kGap) + kGap + kExtra;
        rect = {left, kGap, left + kBoxWidth, kGap + m_boxHeight};
    }
    return index <= kLevels;
}

int CLessonRow::GetEntryCount() const
{
    int count = 0;
    for (const auto& stack : m_stacks) count += stack->GetEntryCount();
    return count;
}

bool CLessonRow::AllStacksSelected() const
{
    // all_of gives true on an empty range, so a row without stacks counts as selected.
    return std::all_of(m_stacks.begin(), m_stacks.end(), [](const auto& stack) { return stack->IsSelected(); });
}

int CLessonRow::GetNewestAge() const
{
    int newest = 99999;
    for (const auto& stack : m_stacks) {
        // An empty stack answers 9999, which would beat the 99999 that stands for a row without
        // entries.
        if (stack->GetEntryCount() > 0) newest = std::min(newest, stack->GetNewestAge());
    }
    return newest;
}

int CLessonRow::GetOldestAge() const
{
    int oldest = 0;
    for (const auto& stack : m_stacks) {
        if (stack->GetEntryCount() > 0) oldest = std::max(oldest, stack->GetOldestAge());
    }
    return oldest;
}

int CLessonRow::GetValueExtreme(bool highest) const
{
    int extreme = highest ? -9999 : 9999;
    for (const auto& stack : m_stacks) {
        if (stack->GetEntryCount() == 0) continue;
        const int value = stack->GetValueExtreme(highest);
        extreme = highest ? std::max(extreme, value) : std::min(extreme, value);
    }
    return extreme;
}

void CLessonRow::SelectAll()
{
    for (const auto& stack : m_stacks) stack->GetCell().Select();
}

void CLessonRow::DeselectAll()
{
    for (const auto& stack : m_stacks) stack->GetCell().Deselect();
}

void CLessonRow::SelectStack(int level, bool exclusive, bool ctrlHeld)
{
    CLevelStack* stack = FindStack(level);
    if (stack == nullptr) return;
    if (exclusive) stack->GetCell().Click(ctrlHeld);
    else stack->GetCell().Select();
}

void CLessonRow::DeselectStack(int level)
{
    if (CLevelStack* stack = FindStack(level)) stack->GetCell().Deselect();
}

void CLessonRow::SelectLesson()
{
    m_cell.Select();
}

void CLessonRow::DeselectLesson()
{
    m_cell.Deselect();
}

void CLessonRow::RefreshSelection()
{
    const bool all = AllStacksSelected();
    // AddToSelection and MarkUnselected are used because the hooks behind Select and Deselect run
    // SelectAll and DeselectAll: one deselected stack would then take the others with it.
    if (all && !m_cell.IsSelected()) m_cell.AddToSelection();
    else if (!all && m_cell.IsSelected()) m_cell.MarkUnselected();
}

IBoardViewListener* CLessonRow::BoardView() const
{
    return m_file != nullptr ? m_file->GetBoardView() : nullptr;
}

void CLessonRow::Update(bool repaint)
{
    Recount(repaint);
    RefreshCaption(repaint);
}

void CLessonRow::Recount(bool repaint)
{
    // The total comes first because each stack divides its own count by it: 3 of 12 entries give
    // 0.25.
    m_totalEntries = GetEntryCount();
    // Every stack's shading starts from the dark end of the refresh-date scale.
    const CColorMode* refreshDate =
        m_file != nullptr ? m_file->GetColorModes().GetColorMode(CColorModeRefreshDate::kId) : nullptr;
    const double fillColor = refreshDate != nullptr ? refreshDate->GetColor(CColorMode::kColOld) : 0.0;
    for (const auto& stack : m_stacks) {
        stack->SetFillState(m_totalEntries);
        stack->SetFillColor(fillColor);
        stack->EnsureOrdered();
    }
    if (repaint) {
        if (IBoardViewListener* view = BoardView()) view->RepaintLesson(*this);
    }
}

void CLessonRow::RefreshCaption(bool repaint)
{
    IBoardViewListener* view = BoardView();
    if (view == nullptr) return;
    view->LessonCaptionChanged(*this);
    if (repaint) view->RepaintLesson(*this);
}

std::string CLessonRow::GetCaption() const
{
    return m_name + " (" + std::to_string(GetEntryCount()) + ")";
}

bool CLessonRow::MoveEntry(int from, CStackEntry* entry, bool known)
{
    int target = 0;
    // Level 5 maps to itself: the entry is taken out and put back at its new place in the order.
    // Unknown from level 1 gives 0 without the Leitner rule; when no stack has that level, the
    // entry stays and the result is false.
    if (known) target = std::min(from + 1, kLevels);
    else if (m_file != nullptr && m_file->GetUnknownAction() != 0) target = 1;  // Leitner
    else target = from - 1;

    if (known) {
        // The date and counters change before the insertion, because AddEntry places the entry by
        // its current sort value.
        entry->Refresh();
        entry->AddSuccess();
    } else {
        entry->AddFailure();
    }

    bool landed = false;
    if (CLevelStack* targetStack = FindStack(target)) {
        // Only an entry that really stood in the source stack moves, so that no entry ever ends
        // up in two stacks.
        CLevelStack* source = FindStack(from);
        if (source != nullptr && source->RemoveEntry(entry) > 0) {
            targetStack->AddEntry(entry, 0);
            landed = true;
        }
    }

    Update(true);
    // The file is marked even when nothing moved, since the entry's counters have changed already.
    if (m_file != nullptr) {
        m_file->SetModified(true);
        m_file->RefreshAll(true);
    }
    return landed;
}

bool CLessonRow::FindEntry(const CEntryFilter& filter)
{
    // The cursor stays on the stack with the hit, so the next call goes on inside it. After a
    // search without a hit it equals the count, and the next call starts over.
    if (m_findCursor >= m_stacks.size()) m_findCursor = 0;
    for (; m_findCursor < m_stacks.size(); ++m_findCursor) {
        if (m_stacks[m_findCursor]->FindEntry(filter)) return true;
    }
    return false;
}

void CLessonRow::GetFoundLocation(std::string& text) const
{
    text += m_name + " ";
    if (m_findCursor < m_stacks.size()) m_stacks[m_findCursor]->GetFoundLocation(text);
}

void CLessonRow::GetFoundEntryText(std::string& utf8, const ColumnCodePages& codePages) const
{
    if (m_findCursor < m_stacks.size()) m_stacks[m_findCursor]->GetFoundEntryText(utf8, codePages);
}
