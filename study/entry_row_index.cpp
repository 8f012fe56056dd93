#include "study/entry_row_index.h"

#include <algorithm>

void CEntryRowIndex::Add(CStackEntry* entry, const EntryRowTexts& texts)
{
    if (!m_keys.emplace(entry, texts).second) return;
    m_entries[texts].push_back(entry);
}

CStackEntry* CEntryRowIndex::First(const EntryRowTexts& texts) const
{
    const auto it = m_entries.find(texts);
    return it != m_entries.end() && !it->second.empty() ? it->second.front() : nullptr;
}

const EntryRowTexts* CEntryRowIndex::FindTexts(CStackEntry* entry) const
{
    const auto it = m_keys.find(entry);
    return it != m_keys.end() ? &it->second : nullptr;
}

void CEntryRowIndex::Remove(CStackEntry* entry)
{
    const auto key = m_keys.find(entry);
    if (key == m_keys.end()) return;
    const auto bucket = m_entries.find(key->second);
    std::deque<CStackEntry*>& entries = bucket->second;
    // The entry taken is nearly always the first of its texts.
    if (entries.front() == entry) entries.pop_front();
    else entries.erase(std::find(entries.begin(), entries.end(), entry));
    if (entries.empty()) m_entries.erase(bucket);
    m_keys.erase(key);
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
