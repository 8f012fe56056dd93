/*
 * Keeps each distinct set of row texts once and numbers it. Intern and InternChanged pack the
 * texts into m_scratch; InternScratch then looks those bytes up through a hash index and appends
 * them to m_texts if they are new. Sets are never removed or reordered, so a number stays valid
 * and a set's bytes end where the next set starts.
 */
#include "study/row_text_table.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <functional>

namespace {

constexpr std::uint64_t kIdMask = 0xFFFFFFFFu;

std::uint64_t Tag(std::uint64_t hash)
{
    return hash & ~kIdMask;
}

}  // namespace

// The closing zero makes the column borders part of the compared bytes: "ab", "c" and "a", "bc"
// pack differently.
void CRowTextTable::Pack(std::string_view text)
{
    m_scratch.append(text.substr(0, text.find('\0')));
    m_scratch.push_back('\0');
}

CRowTextTable::Id CRowTextTable::Intern(const EntryRowTexts& texts)
{
    m_scratch.clear();
    for (const std::string& text : texts) Pack(text);
    return InternScratch();
}

CRowTextTable::Id CRowTextTable::InternChanged(Id id, int column, std::string_view text)
{
    m_scratch.clear();
    for (int i = 0; i < kEntryRowColumns; ++i) Pack(i == column ? text : Get(id, i));
    return InternScratch();
}

std::string_view CRowTextTable::Get(Id id, int column) const
{
    if (id >= m_sets.size() || column < 0 || column >= kEntryRowColumns) return {};
    const char* text = m_texts.data() + m_sets[id].start;
    for (int i = 0; i < column; ++i) text += std::strlen(text) + 1;
    return text;
}

void CRowTextTable::Reserve(std::size_t count)
{
    m_sets.reserve(count);
    // Slots are found with a bit mask, so the index size must be a power of two: Reserve(100) asks
    // for 200 slots and gets 256.
    if (2 * count > m_index.size()) Rehash(std::bit_ceil(2 * count));
}

CRowTextTable::Id CRowTextTable::InternScratch()
{
    // At most half the slots are filled, so the probe below is sure to reach a free one. The 33rd
    // set would need 66 slots where 64 exist, so the index doubles to 128.
    if (2 * (m_sets.size() + 1) > m_index.size()) Rehash(std::max<std::size_t>(64, 2 * m_index.size()));
    const std::uint64_t hash = std::hash<std::string_view>{}(m_scratch);
    const std::size_t mask = m_index.size() - 1;
    std::size_t slot = hash & mask;
    for (; m_index[slot] != 0; slot = (slot + 1) & mask) {
        if (Tag(m_index[slot]) != Tag(hash)) continue;
        const Id id = static_cast<Id>((m_index[slot] & kIdMask) - 1);
        const Set& set = m_sets[id];
        const std::size_t end = id + 1 < m_sets.size() ? m_sets[id + 1].start : m_texts.size();
        if (set.hash == hash && std::string_view(m_texts).substr(set.start, end - set.start) == m_scratch) return id;
    }
    const Id id = static_cast<Id>(m_sets.size());
    m_sets.push_back({hash, m_texts.size()});
    m_texts += m_scratch;
    m_index[slot] = Tag(hash) | (static_cast<std::uint64_t>(id) + 1);
    return id;
}

void CRowTextTable::Rehash(std::size_t slots)
{
    m_index.assign(slots, 0);
    const std::size_t mask = slots - 1;
    for (Id id = 0; id < m_sets.size(); ++id) {
        std::size_t slot = m_sets[id].hash & mask;
        while (m_index[slot] != 0) slot = (slot + 1) & mask;
        m_index[slot] = Tag(m_sets[id].hash) | (static_cast<std::uint64_t>(id) + 1);
    }
}
