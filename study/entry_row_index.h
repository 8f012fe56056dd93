#pragma once
// Entries found by the texts of their rows: each entry is kept under the row texts it shows, and
// of several entries under equal texts the one added first is found first. Finding, adding and
// taking out cost the same for ten entries as for a hundred thousand. The texts are held once, as
// the key of their entries; an editor holds three of these indexes over every row, so each entry
// costs a pointer or two beside its texts.

#include "study/entry_row.h"

#include <cstddef>
#include <unordered_map>
#include <vector>

class CEntryRowIndex {
public:
    // Adds the entry behind the entries that show the same texts.
    void Add(CStackEntry* entry, const EntryRowTexts& texts);
    // The first entry that shows the texts; null when none does.
    CStackEntry* First(const EntryRowTexts& texts) const;
    // Takes the first entry that shows the texts out and answers it; null when none does.
    CStackEntry* TakeFirst(const EntryRowTexts& texts);
    // Takes the entry out; an entry that is not in the index is ignored.
    void Remove(CStackEntry* entry);
    // The entry now shows other texts: it moves behind the entries that show them.
    void Rekey(CStackEntry* entry, const EntryRowTexts& texts);
    bool Contains(const CStackEntry* entry) const { return m_keys.count(const_cast<CStackEntry*>(entry)) != 0; }
    // The texts the entry is kept under; null when it is not in the index. Valid until the entry
    // is taken out.
    const EntryRowTexts* FindTexts(CStackEntry* entry) const;
    void Clear();

private:
    // The entries under one text key in the order they came; those before `first` were taken out
    // (the entry taken is nearly always the first of its texts).
    struct Entries {
        std::vector<CStackEntry*> entries;
        std::size_t first = 0;
    };
    using Map = std::unordered_map<EntryRowTexts, Entries, EntryRowHash>;

    // Takes the entry at the position out of its key's entries (and the key when none is left).
    void TakeOut(Map::iterator key, std::size_t position);

    Map m_entries;
    // The key of each entry in m_entries: elements of an unordered map keep their place when it
    // grows.
    std::unordered_map<CStackEntry*, const EntryRowTexts*> m_keys;
};
