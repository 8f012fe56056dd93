#include "study/entry_row_index.h"

#include <algorithm>

void CEntryRowIndex::Add(CStackEntry* entry, const EntryRowTexts& texts)
{
    if (m_keys.count(entry) != 0) return;
    const auto bucket = m_entries.try_emplace(texts).first;
    bucket->second.entries.push_back(entry);
    m_keys.emplace(entry, &bucket->first);
}

CStackEntry* CEntryRowIndex::First(const EntryRowTexts& texts) const
{
    if (m_entries.empty()) return nullptr;  // no hash of the seven texts for an empty index
    const auto it = m_entries.find(texts);
    return it != m_entries.end() ? it->second.entries[it->second.first] : nullptr;
}

const EntryRowTexts* CEntryRowIndex::FindTexts(CStackEntry* entry) const
{
    const auto it = m_keys.find(entry);
    return it != m_keys.end() ? it->second : nullptr;
}

CStackEntry* CEntryRowIndex::TakeFirst(const EntryRowTexts& texts)
{
    if (m_entries.empty()) return nullptr;
    const auto key = m_entries.find(texts);
    if (key == m_entries.end()) return nullptr;
    CStackEntry* entry = key->second.entries[key->second.first];
    TakeOut(key, key->second.first);
    return entry;
}

void CEntryRowIndex::Remove(CStackEntry* entry)
{
    const auto found = m_keys.find(entry);
    if (found == m_keys.end()) return;
    const auto key = m_entries.find(*found->second);
    const std::vector<CStackEntry*>& entries = key->second.entries;
    TakeOut(key, static_cast<std::size_t>(std::find(entries.begin() + static_cast<std::ptrdiff_t>(key->second.first),
                                                    entries.end(), entry) - entries.begin()));
}

void CEntryRowIndex::TakeOut(Map::iterator key, std::size_t position)
{
    Entries& kept = key->second;
    m_keys.erase(kept.entries[position]);
    if (position == kept.first) {
        ++kept.first;  // the entry taken is nearly always the first of its texts
    } else {
        kept.entries.erase(kept.entries.begin() + static_cast<std::ptrdiff_t>(position));
    }
    if (kept.first == kept.entries.size()) {
        m_entries.erase(key);
    } else if (2 * kept.first >= kept.entries.size()) {
        // The entries taken out from the front are dropped once they are half of the list.
        kept.entries.erase(kept.entries.begin(), kept.entries.begin() + static_cast<std::ptrdiff_t>(kept.first));
        kept.first = 0;
    }
}

void CEntryRowIndex::Rekey(CStackEntry* entry, const EntryRowTexts& texts)
{
    Remove(entry);
    Add(entry, texts);
}

void CEntryRowIndex::Clear()
{
    m_entries.clear();
    m_keys.clear();
}
