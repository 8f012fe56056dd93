#pragma once
// Entries found by the texts of their rows: each entry is kept under the row texts it shows, and
// of several entries under equal texts the one added first is found first. Finding, adding and
// taking out cost the same for ten entries as for a hundred thousand.

#include "study/entry_row.h"

#include <deque>
#include <unordered_map>

class CEntryRowIndex {
public:
    // Adds the entry behind the entries that show the same texts.
    void Add(CStackEntry* entry, const EntryRowTexts& texts);
    // The first entry that shows the texts; null when none does.
    CStackEntry* First(const EntryRowTexts& texts) const;
    // Takes the entry out; an entry that is not in the index is ignored.
    void Remove(CStackEntry* entry);
    // The entry now shows other texts: it moves behind the entries that show them.
    void Rekey(CStackEntry* entry, const EntryRowTexts& texts);
    bool Contains(const CStackEntry* entry) const { return m_keys.count(const_cast<CStackEntry*>(entry)) != 0; }
    // The texts the entry is kept under; null when it is not in the index.
    const EntryRowTexts* FindTexts(CStackEntry* entry) const;
    void Clear();

private:
    std::unordered_map<EntryRowTexts, std::deque<CStackEntry*>, EntryRowHash> m_entries;
    std::unordered_map<CStackEntry*, EntryRowTexts> m_keys;
};
