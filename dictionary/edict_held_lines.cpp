#include "dictionary/edict_held_lines.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr std::size_t kBlockSize = 256 << 10;

}  // namespace

void CEdictHeldLines::Hold(std::uint64_t place, std::string_view line)
{
    if (m_blocks.empty() || m_blocks[m_block].size() - m_blockUsed < line.size()) {
        // The next block (a line longer than a block gets one of its own size).
        if (!m_blocks.empty()) ++m_block;
        if (m_block == m_blocks.size()) m_blocks.emplace_back();
        if (m_blocks[m_block].size() < line.size() || m_blocks[m_block].empty()) {
            m_blocks[m_block].resize(std::max(kBlockSize, line.size()));
        }
        m_blockUsed = 0;
    }
    char* const text = m_blocks[m_block].data() + m_blockUsed;
    std::memcpy(text, line.data(), line.size());
    m_blockUsed += line.size();
    m_lines.push_back({place, std::string_view(text, line.size())});
}

void CEdictHeldLines::Order(std::uint64_t places)
{
    // Each line straight to its place (a one-kana term's tens of thousands of lines take a
    // comparison sort several times as long).
    constexpr std::uint32_t kNone = ~std::uint32_t{0};
    m_lineAt.assign(static_cast<std::size_t>(places), kNone);
    for (std::size_t line = 0; line < m_lines.size(); ++line) m_lineAt[static_cast<std::size_t>(m_lines[line].place)] = static_cast<std::uint32_t>(line);
    m_ordered.clear();
    for (const std::uint32_t line : m_lineAt) {
        if (line != kNone) m_ordered.push_back(m_lines[line].text);
    }
    m_next = 0;
}

bool CEdictHeldLines::Next(std::string_view& line)
{
    if (!HasNext()) return false;
    // The lines lie in file order, in more memory than the caches hold: the line a few steps
    // ahead is asked for now, so that it is at hand when its turn comes.
    constexpr std::size_t kAhead = 16;
    if (m_next + kAhead < m_ordered.size() && !m_ordered[m_next + kAhead].empty()) {
        const std::string_view ahead = m_ordered[m_next + kAhead];
        __builtin_prefetch(ahead.data());
        __builtin_prefetch(ahead.data() + ahead.size() - 1);
    }
    line = m_ordered[m_next++];
    return true;
}

void CEdictHeldLines::Clear()
{
    m_lines.clear();
    m_block = 0;
    m_blockUsed = 0;
    m_ordered.clear();
    m_next = 0;
}
