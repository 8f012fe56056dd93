#include "study/entry_source.h"

#include "base/random.h"
#include "model/color_mode.h"
#include "model/level_stack.h"
#include "model/stack_entry.h"
#include "model/stack_file.h"

#include <algorithm>
#include <unordered_set>
#include <utility>

namespace {

constexpr COLORREF kWhite = 0xFFFFFF;

bool StackHolds(const CLevelStack* stack, const CStackEntry* entry)
{
    const auto& entries = stack->GetEntries();
    return std::find(entries.begin(), entries.end(), entry) != entries.end();
}

}  // namespace

// ---- base ----

CEntrySource::CEntrySource(int mode) : m_mode(mode) {}

CEntrySource::~CEntrySource() = default;

void CEntrySource::PutBack(CStackEntry* entry)
{
    if (IsEndless()) return;
    m_putBack.push_back(entry);
    ++m_remaining;
}

void CEntrySource::DecrementRemaining()
{
    if (!IsEndless()) --m_remaining;
}

CStackEntry* CEntrySource::PopPutBack()
{
    if (m_putBack.empty()) return nullptr;
    CStackEntry* entry = m_putBack.back();
    m_putBack.pop_back();
    return entry;
}

COLORREF CEntrySource::GetEntryColor(const CStackEntry* entry) const
{
    const CStackFile* file = GetFile();
    if (entry == nullptr || file == nullptr) return kWhite;
    return file->GetEntryColor(entry);
}

bool CEntrySource::MarkUnknownInStack(CLevelStack* stack, CStackEntry* entry)
{
    if (stack == nullptr || entry == nullptr || !StackHolds(stack, entry)) return false;
    return stack->DemoteEntry(entry);
}

bool CEntrySource::MarkKnownInStack(CLevelStack* stack, CStackEntry* entry)
{
    if (stack == nullptr || entry == nullptr || !StackHolds(stack, entry)) return false;
    return stack->PromoteEntry(entry);
}

// ---- one stack ----

CStackEntrySource::CStackEntrySource(CLevelStack* stack, int mode)
    : CEntrySource(mode), m_stack(stack), m_file(stack != nullptr ? stack->GetFile() : nullptr)
{
    if (m_stack != nullptr) m_entries = m_stack->GetEntries();
    SetRemainingCount(static_cast<int>(m_entries.size()));
}

CStackEntry* CStackEntrySource::GetCurrent() const
{
    if (HasPutBack()) return PeekPutBack();
    if (IsEndless() && m_position >= m_entries.size()) m_position = 0;
    return m_position < m_entries.size() ? m_entries[m_position] : nullptr;
}

CStackEntry* CStackEntrySource::MoveNext()
{
    if (HasPutBack()) {
        PopPutBack();
        DecrementRemaining();
    } else if (m_position < m_entries.size()) {
        ++m_position;
        DecrementRemaining();
    }
    return GetCurrent();
}

void CStackEntrySource::MarkUnknown(CStackEntry* entry)
{
    MarkUnknownInStack(m_stack, entry);
}

void CStackEntrySource::MarkKnown(CStackEntry* entry)
{
    MarkKnownInStack(m_stack, entry);
}

void CStackEntrySource::SetModified()
{
    if (m_stack != nullptr) m_stack->SetModified(true);
}

std::string CStackEntrySource::GetName() const
{
    return m_stack != nullptr ? m_stack->GetTitle() : std::string();
}

// ---- the selection ----

CSelectionEntrySource::CSelectionEntrySource(CStackFile* file, int mode) : CEntrySource(mode), m_file(file)
{
    if (m_file != nullptr) {
        // Only the stacks of this file count: the board selection is shared by every document.
        std::vector<CStackEntry*> entries;
        m_file->GetSelectedEntries(entries);
        std::shuffle(entries.begin(), entries.end(), tessra::RandomBits{});

        // Highest value first; a stable sort keeps equal values in their random order. Each value
        // is computed once.
        const CColorMode& colorMode = m_file->GetActiveColorMode();
        std::vector<std::pair<int, CStackEntry*>> valued;
        valued.reserve(entries.size());
        for (CStackEntry* entry : entries) valued.emplace_back(colorMode.GetSortValue(*entry, 1), entry);
        std::stable_sort(valued.begin(), valued.end(), [](const auto& a, const auto& b) { return a.first > b.first; });

        // An entry listed twice is drawn once.
        std::unordered_set<const CStackEntry*> seen;
        for (const auto& [value, entry] : valued) {
            if (seen.insert(entry).second) m_pending.push_back(entry);
        }
    }
    SetRemainingCount(static_cast<int>(m_pending.size()));
    m_current = Draw();
}

CStackEntry* CSelectionEntrySource::Draw()
{
    if (m_pending.empty()) return nullptr;
    CStackEntry* entry = m_pending.front();
    m_pending.pop_front();
    return entry;
}

CStackEntry* CSelectionEntrySource::GetCurrent() const
{
    return HasPutBack() ? PeekPutBack() : m_current;
}

CStackEntry* CSelectionEntrySource::MoveNext()
{
    if (HasPutBack()) {
        PopPutBack();
        DecrementRemaining();
    } else if (m_current != nullptr) {
        m_current = Draw();
        DecrementRemaining();
    }
    return GetCurrent();
}

CLevelStack* CSelectionEntrySource::FindOwningStack(const CStackEntry* entry) const
{
    if (m_file == nullptr || entry == nullptr) return nullptr;
    std::vector<CLevelStack*> stacks;
    m_file->GetSelectedStacks(stacks);
    for (CLevelStack* stack : stacks) {
        if (stack->GetEntryCount() > 0 && StackHolds(stack, entry)) return stack;
    }
    return nullptr;
}

void CSelectionEntrySource::MarkUnknown(CStackEntry* entry)
{
    MarkUnknownInStack(FindOwningStack(entry), entry);
}

void CSelectionEntrySource::MarkKnown(CStackEntry* entry)
{
    MarkKnownInStack(FindOwningStack(entry), entry);
}

void CSelectionEntrySource::SetModified()
{
    if (m_file != nullptr) m_file->SetModified(true);
}
