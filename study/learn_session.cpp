#include "study/learn_session.h"

#include "base/random.h"
#include "study/entry_source.h"

#include <algorithm>

int CLearnSession::GetRemainingCount() const
{
    return m_source != nullptr ? m_source->GetRemainingCount() : 0;
}

void CLearnSession::Restart(int limit)
{
    m_slots.clear();
    m_selected = -1;
    m_limit = std::max(limit, 0);
    const int n = m_gradual ? 2 : m_limit;
    for (int k = 0; k < n; ++k) FillSlot(k);
    Select(0);
}

void CLearnSession::Reinitialise()
{
    for (int k = GetSize() - 1; k >= 0; --k) {
        CStackEntry* entry = RemoveSlot(k);
        if (entry != nullptr && m_source != nullptr) m_source->PutBack(entry);
    }
    Restart(m_limit);
}

void CLearnSession::ChangeLimit(int limit)
{
    limit = std::max(limit, 0);
    // Only slots that exist give an entry back; slots beyond the local stack are left alone.
    for (int k = std::min(m_limit, GetSize()) - 1; k >= limit; --k) {
        CStackEntry* entry = RemoveSlot(k);
        if (entry != nullptr && m_source != nullptr) m_source->PutBack(entry);
    }
    for (int k = m_limit; k < limit; ++k) FillSlot(k);
    m_limit = limit;
    Select(0);
}

CStackEntry* CLearnSession::FillSlot(int k)
{
    if (k < 0 || m_source == nullptr || m_source->GetRemainingCount() < 1) return nullptr;
    CStackEntry* next = m_source->GetCurrent();
    if (next == nullptr) return nullptr;
    CStackEntry* previous = nullptr;
    if (k >= GetSize()) {
        // A new slot always goes at the end, so that slot k stays list item k.
        m_slots.push_back(CLearnSlot{next, 0});
        k = GetSize() - 1;
    } else {
        previous = m_slots[static_cast<std::size_t>(k)].entry;
        m_slots[static_cast<std::size_t>(k)] = CLearnSlot{next, 0};
    }
    m_selected = k;
    m_source->MoveNext();
    return previous;
}

CStackEntry* CLearnSession::RemoveSlot(int k)
{
    if (k < 0 || k >= GetSize()) return nullptr;
    CStackEntry* entry = m_slots[static_cast<std::size_t>(k)].entry;
    m_slots.erase(m_slots.begin() + k);
    m_selected = m_slots.empty() ? -1 : std::min(k, GetSize() - 1);
    return entry;
}

void CLearnSession::Select(int k)
{
    if (k < 0 || k >= GetSize()) {
        m_selected = GetSize() > 0 && m_selected >= 0 && m_selected < GetSize() ? m_selected : -1;
        return;
    }
    m_selected = k;
    ++m_slots[static_cast<std::size_t>(k)].count;
}

const CLearnSlot* CLearnSession::GetSelectedSlot() const
{
    if (m_selected < 0 || m_selected >= GetSize()) return nullptr;
    return &m_slots[static_cast<std::size_t>(m_selected)];
}

CStackEntry* CLearnSession::GetSelectedEntry() const
{
    const CLearnSlot* slot = GetSelectedSlot();
    return slot != nullptr ? slot->entry : nullptr;
}

CStackEntry* CLearnSession::ReplaceSelected()
{
    const int k = m_selected;
    CStackEntry* left = nullptr;
    if (GetRemainingCount() < 1) {
        left = RemoveSlot(k);
    } else {
        const CLearnSlot* slot = GetSelectedSlot();
        left = slot != nullptr ? slot->entry : nullptr;
        if (FillSlot(k) == nullptr) left = RemoveSlot(k);  // the source had nothing after all
    }
    Select(m_selected);
    return left;
}

bool CLearnSession::Replace(Verdict verdict)
{
    if (GetSelectedSlot() == nullptr) return IsEmpty();
    CStackEntry* entry = ReplaceSelected();
    if (entry != nullptr && m_source != nullptr) {
        if (verdict == Verdict::kKnown) m_source->MarkKnown(entry);
        if (verdict == Verdict::kUnknown) m_source->MarkUnknown(entry);
    }
    return IsEmpty();
}

bool CLearnSession::DeclareKnown()
{
    if (!CanDeclareKnown()) return IsEmpty();
    return Replace(Verdict::kKnown);
}

bool CLearnSession::DeclareUnknown()
{
    return Replace(Verdict::kUnknown);
}

bool CLearnSession::PutBack()
{
    return Replace(Verdict::kNone);
}

void CLearnSession::More()
{
    if (IsFilling()) {
        FillSlot(GetSize());
    } else {
        std::shuffle(m_slots.begin(), m_slots.end(), tessra::RandomBits{});
    }
    Select(m_selected);
}

bool CLearnSession::IsFilling() const
{
    return GetSize() < m_limit && GetRemainingCount() >= 1;
}

bool CLearnSession::CanDeclareKnown() const
{
    const CLearnSlot* slot = GetSelectedSlot();
    return slot != nullptr && slot->count < 2;
}

std::string CLearnSession::GetStateText() const
{
    if (GetSize() >= m_limit) return "learning";
    if (GetRemainingCount() < 1) return "finalizing";
    return "initializing";
}

std::string CLearnSession::GetTitle() const
{
    const std::string name = m_source != nullptr ? m_source->GetName() : std::string();
    return "Learn (" + GetStateText() + "): " + name + " (" + std::to_string(GetRemainingCount()) + " left)";
}
