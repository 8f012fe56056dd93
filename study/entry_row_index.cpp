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
    const auto it = m_entries.find(texts);
    return it != m_entries.end() ? it->second.entries[it->second.first] : nullptr;
}

const EntryRowTexts* CEntryRowIndex::FindTexts(CStackEntry* entry) const
{
    const auto it = m_keys.find(entry);
    return it != m_keys.end() ? it->second : nullptr;
}

void CEntryRowIndex::Remove(CStackEntry* entry)
{
    const auto key = m_keys.find(entry);
    if (key == m_keys.end()) return;
    const auto bucket = m_entries.find(*key->second);
    Entries& kept = bucket->second;
    const auto first = kept.entries.begin() + static_cast<std::ptrdiff_t>(kept.first);
    if (*first == entry) {
        ++kept.first;
    } else {
        kept.entries.erase(std::find(first, kept.entries.end(), entry));
    }
    m_keys.erase(key);
    if (kept.first == kept.entries.size()) {
        m_entries.erase(bucket);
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
