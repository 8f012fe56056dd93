#include "study/entry_slots.h"

#include "model/stack_entry.h"

namespace {

std::size_t Index(CEntrySlots::List list)
{
    return static_cast<std::size_t>(list);
}

}  // namespace

CEntrySlots::CEntrySlots() = default;
CEntrySlots::~CEntrySlots() = default;

void CEntrySlots::Reserve(std::size_t slots, std::size_t texts)
{
    m_slots.reserve(slots);
    m_heads.reserve(texts);
}

CEntrySlots::Slot CEntrySlots::Add(CRowTextTable::Id texts, List list, CStackEntry* entry)
{
    const auto slot = static_cast<Slot>(m_slots.size());
    m_slots.emplace_back().entry = entry;
    Append(slot, texts, list);
    return slot;
}

CEntrySlots::Slot CEntrySlots::First(CRowTextTable::Id texts, List list) const
{
    return texts < m_heads.size() ? m_heads[texts].first[Index(list)] : kNone;
}

CEntrySlots::Slot CEntrySlots::Find(CRowTextTable::Id texts, List list, const CStackEntry* entry) const
{
    Slot slot = First(texts, list);
    while (slot != kNone && (*this)[slot].entry != entry) slot = (*this)[slot].next;
    return slot;
}

void CEntrySlots::Append(Slot slot, CRowTextTable::Id texts, List list)
{
    if (texts >= m_heads.size()) m_heads.resize(texts + 1);
    Entry& entry = (*this)[slot];
    entry.texts = texts;
    entry.list = list;
    entry.next = kNone;
    Heads& heads = m_heads[texts];
    Slot& last = heads.last[Index(list)];
    if (last == kNone) heads.first[Index(list)] = slot;
    else (*this)[last].next = slot;
    last = slot;
}

void CEntrySlots::Unlink(Slot slot)
{
    Entry& entry = (*this)[slot];
    if (entry.list == List::None) return;
    Heads& heads = m_heads[entry.texts];
    Slot& first = heads.first[Index(entry.list)];
    Slot before = kNone;
    // The slot taken is nearly always the first of its list.
    if (first == slot) {
        first = entry.next;
    } else {
        before = first;
        while ((*this)[before].next != slot) before = (*this)[before].next;
        (*this)[before].next = entry.next;
    }
    Slot& last = heads.last[Index(entry.list)];
    if (last == slot) last = before;
    entry.next = kNone;
    entry.list = List::None;
}

void CEntrySlots::MoveTo(Slot slot, CRowTextTable::Id texts, List list)
{
    Unlink(slot);
    Append(slot, texts, list);
}
