/*
 * Drives a test run from a counter of revealed steps: each attribute whose step number equals the
 * new count is sent to the view. Start and NextCard set the counter to 0 and reveal the first
 * step, while PutBack and MoveCard go through NextCard and finish with EndCheck. A missing source
 * counts as zero cards, so it is handled like a run that has ended.
 */
#include "study/test_session.h"

#include "model/stack_entry.h"
#include "model/stack_file.h"
#include "study/entry_source.h"

#include <algorithm>

void CTestSession::ReadTestOrder(const CStackFile& file)
{
    for (int i = 0; i < kAttributeCount; ++i) m_order[static_cast<std::size_t>(i)] = file.GetTestOrder(i);
}

int CTestSession::GetHighestOrder() const
{
    return *std::max_element(m_order.begin(), m_order.end());
}

// With the order {1, 2, 3, 1} and a counter of 1, attributes 0 and 3 are shown; step 0 fails the
// lower bound at every counter value.
bool CTestSession::IsAttributeShown(int attribute) const
{
    const int step = GetTestOrder(attribute);
    return step >= 1 && step <= m_counter;
}

int CTestSession::GetRemainingCount() const
{
    return m_source != nullptr ? m_source->GetRemainingCount() : 0;
}

CStackEntry* CTestSession::GetCurrent() const
{
    return m_source != nullptr ? m_source->GetCurrent() : nullptr;
}

void CTestSession::Start()
{
    m_counter = 0;
    RevealNextAttribute();
}

bool CTestSession::RevealNextAttribute()
{
    if (GetRemainingCount() == 0) return false;
    CStackEntry* entry = GetCurrent();
    // Must be tested before the increment: only a card's first step announces its state.
    if (m_counter == 0) m_view.ShowEntryState(entry);
    ++m_counter;
    // Several attributes of one step appear together; a step without any shows nothing new.
    for (int i = 0; i < kAttributeCount; ++i) {
        if (GetTestOrder(i) == m_counter) m_view.ShowAttribute(entry, i);
    }
    EndCheck();
    return true;
}

bool CTestSession::NextCard()
{
    if (GetRemainingCount() == 0) return false;
    m_view.ClearFields();
    if (GetRemainingCount() < 1) return false;
    m_source->MoveNext();
    // Moving on can leave the source without a card, so the count is asked again before anything
    // is shown.
    if (GetRemainingCount() == 0) return false;
    m_counter = 0;
    RevealNextAttribute();
    EndCheck();
    return true;
}

bool CTestSession::PutBack()
{
    const bool moved = NextCard();
    EndCheck();
    return moved;
}

bool CTestSession::MoveCard(bool known)
{
    if (GetRemainingCount() == 0) return false;
    // Entry and source are both taken before NextCard changes what is current, so the verdict
    // reaches the card that was on show.
    CStackEntry* entry = GetCurrent();
    CEntrySource* source = m_source;
    const bool moved = NextCard();
    if (known) source->MarkKnown(entry);
    else source->MarkUnknown(entry);
    // NextCard ran its check before the verdict, which may change the count.
    EndCheck();
    return moved;
}

void CTestSession::EndCheck()
{
    if (GetRemainingCount() < 1) m_view.RunEnded();
    m_view.UpdateTitle();
}

std::string CTestSession::GetTitle() const
{
    const std::string name = m_source != nullptr ? m_source->GetName() : std::string();
    return "Test: " + name + " [" + std::to_string(GetRemainingCount()) + " cards left]";
}

bool ApplyEditedAttributes(CStackEntry& entry, const std::array<std::string, CTestSession::kAttributeCount>& texts)
{
    // One differing text is enough to have all four written; equal texts leave the entry
    // untouched.
    if (!DiffersFromEntry(entry, texts)) return false;
    for (int i = 0; i < CTestSession::kAttributeCount; ++i) entry.SetAttribute(i, texts[static_cast<std::size_t>(i)]);
    return true;
}

bool DiffersFromEntry(const CStackEntry& entry, const std::array<std::string, CTestSession::kAttributeCount>& texts)
{
    for (int i = 0; i < CTestSession::kAttributeCount; ++i) {
        if (entry.GetAttribute(i) != texts[static_cast<std::size_t>(i)]) return true;
    }
    return false;
}
