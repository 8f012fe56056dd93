#pragma once
// The entries of the entry editor under the texts they show (by their number in a CRowTextTable).
// Under each set of texts the entries stand in three lists, each in the order they came: edited
// copies, new entries, and entries of the stack that no edit or removal has taken yet. The entry
// that a row stands for is the first in these lists under the row's texts
// (study/entry_edit_session.h).
//
// Each entry sits in a slot that keeps its number for the life of the editor. The slots and the
// heads of the lists are arrays filled in the order of the stack, so that the rows of a large
// stack, walked in their order, find their entries in the order of memory.

#include "study/row_text_table.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

class CStackEntry;

class CEntrySlots {
public:
    using Slot = std::int32_t;
    static constexpr Slot kNone = -1;
    enum class List : std::int8_t { None = -1, Copies, New, Stack };

    struct Entry {
        CStackEntry* entry = nullptr;        // what the rows find
        CStackEntry* model = nullptr;        // of an edited copy: the stack's entry it stands for
        std::unique_ptr<CStackEntry> owned;  // an edited copy or a new entry, until it is applied
        CRowTextTable::Id texts = 0;
        Slot next = kNone;
        List list = List::None;
    };

    CEntrySlots();
    ~CEntrySlots();
    CEntrySlots(const CEntrySlots&) = delete;
    CEntrySlots& operator=(const CEntrySlots&) = delete;

    // A new slot holding the entry, at the end of the list under the texts.
    Slot Add(CRowTextTable::Id texts, List list, CStackEntry* entry);
    // The first slot of the list under the texts; kNone when the list is empty.
    Slot First(CRowTextTable::Id texts, List list) const;
    // The slot of the entry in the list under the texts; kNone when it is not there.
    Slot Find(CRowTextTable::Id texts, List list, const CStackEntry* entry) const;
    // The slot leaves its list and stands in none.
    void Unlink(Slot slot);
    // The slot leaves its list for the end of the list under the texts.
    void MoveTo(Slot slot, CRowTextTable::Id texts, List list);

    Entry& operator[](Slot slot) { return m_slots[static_cast<std::size_t>(slot)]; }
    const Entry& operator[](Slot slot) const { return m_slots[static_cast<std::size_t>(slot)]; }
    // Room for that many slots under that many sets of texts.
    void Reserve(std::size_t slots, std::size_t texts);

private:
    static constexpr std::size_t kLists = 3;
    struct Heads {
        std::array<Slot, kLists> first{kNone, kNone, kNone};
        std::array<Slot, kLists> last{kNone, kNone, kNone};
    };

    void Append(Slot slot, CRowTextTable::Id texts, List list);

    std::vector<Entry> m_slots;
    std::vector<Heads> m_heads;  // by the number of the texts
};
