#include "dictionary/edict_key_lines.h"

#include "dictionary/byte_search.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace {

// A key's line is looked for this far before it and after it in a first read (EDICT lines are
// about 70 bytes long, hardly any longer than 1,500).
constexpr std::uint64_t kBefore = 512;
constexpr std::uint64_t kAfter = 1536;
// Keys this close share a read: copying the bytes between them from the page cache costs less
// than a read of their own. One read holds at most kMaxBlock bytes.
constexpr std::uint64_t kGap = 16 << 10;
constexpr std::uint64_t kMaxBlock = 1 << 20;

// Reading a key's line costs the index search about what the scan spends on this many bytes of
// the file. Measured in Debian's 19 MB file, the two take the same time at some 50,000 keys (about
// 380 bytes a key), and between 20,000 and 35,000 keys the index gains only 4-7 %: the margin keeps
// the index from being the slower one where it is used (the most keys it still answers for a
// single kana, て's 22,541, take it 0.96-1.0 times as long as the scan).
constexpr std::uint64_t kScanBytesPerKey = 768;

// Orders keys of the form offset << 32 | rank by offset: many by three counting passes over 11
// bits each (a one-kana term has some 100,000 keys, which a comparison sort takes several times as
// long for), a few by comparison.
void SortByOffset(std::vector<std::uint64_t>& keys, std::vector<std::uint64_t>& sorted)
{
    if (keys.size() < 4096) {
        std::sort(keys.begin(), keys.end());
        return;
    }
    constexpr int kBits = 11;
    constexpr std::uint64_t kMask = (1 << kBits) - 1;
    sorted.resize(keys.size());
    for (int shift = 32; shift < 64; shift += kBits) {
        std::array<std::size_t, kMask + 2> starts{};
        for (const std::uint64_t key : keys) ++starts[(key >> shift & kMask) + 1];
        for (std::size_t digit = 1; digit < starts.size(); ++digit) starts[digit] += starts[digit - 1];
        for (const std::uint64_t key : keys) sorted[starts[key >> shift & kMask]++] = key;
        keys.swap(sorted);
    }
}

}  // namespace

EdictKeyRange CEdictKeyLines::FindKeys(int dictFd, CEdictIndexFile& index, const std::string& term)
{
    if (term.empty()) return {};
    // The index orders keys by their first kEdictKeyOrderBytes bytes: a longer term finds the keys
    // that begin with as many of its bytes (their lines are tested against the whole term).
    const std::size_t compared = std::min(term.size(), kEdictKeyOrderBytes);
    std::string text;
    // Key i's text sorts before the term's keys (past: before or among them).
    const auto before = [&](std::uint32_t i, bool past) {
        std::uint32_t offset = 0;
        std::size_t got = 0;
        text.resize(compared);
        if (!index.GetOffset(i, offset) || offset == 0 || !ReadFileAt(dictFd, offset - 1, text.data(), text.size(), got)) got = 0;
        text.resize(got);
        const int order = CompareKey(term, text, compared);
        return order > 0 || (past && order == 0);
    };
    // The first key from low up to high for which before is false (high when there is none).
    const auto firstNotBefore = [&](std::uint32_t low, std::uint32_t high, bool past) {
        while (low < high) {
            const std::uint32_t mid = low + (high - low) / 2;
            if (before(mid, past)) low = mid + 1;
            else high = mid;
        }
        return low;
    };
    const std::uint32_t count = index.GetCount();
    const std::uint32_t first = firstNotBefore(0, count, false);
    // The keys of a term are mostly few: the end is looked for in steps that double from the first.
    std::uint32_t low = first;
    std::uint32_t high = first;
    for (std::uint32_t step = 1; high < count && before(high, true); step *= 2) {
        low = high + 1;
        high = static_cast<std::uint32_t>(std::min<std::uint64_t>(count, std::uint64_t{high} + step));
    }
    return {first, firstNotBefore(low, high, true)};
}

bool CEdictKeyLines::ScanIsCheaper(std::uint64_t keys, std::uint64_t dictSize)
{
    return dictSize > kMaxBlock && keys * kScanBytesPerKey > dictSize;
}

void CEdictKeyLines::FindKeysInFileOrder(CEdictIndexFile& index, const EdictKeyRange& range, std::uint64_t dictSize,
                                         EdictKeysInFileOrder& keys)
{
    index.GetOffsets(range.first, range.Count(), keys.offsets);
    keys.keys.clear();
    keys.keys.reserve(keys.offsets.size());
    for (std::size_t rank = 0; rank < keys.offsets.size(); ++rank) {
        const std::uint32_t offset = keys.offsets[rank];
        if (offset > 0 && offset <= dictSize) keys.keys.push_back(std::uint64_t{offset - 1} << 32 | rank);
    }
    SortByOffset(keys.keys, keys.sorting);
}

EdictLineKeys CEdictKeyLines::TakeLineKeys(const std::vector<std::uint64_t>& keys, std::size_t& i, const EdictLine& line,
                                           std::uint64_t next, std::string_view term, bool termHasLetters)
{
    const auto at = [&keys](std::size_t k) { return keys[k] >> 32; };
    while (i < keys.size() && at(i) < line.start) ++i;
    // Every key of the line: it counts at its first key in key order.
    EdictLineKeys found;
    bool any = false;
    for (; i < keys.size() && at(i) < next; ++i) {
        const std::string_view key = line.text.substr(std::min<std::size_t>(at(i) - line.start, line.text.size()));
        if (CompareKey(term, key, term.size()) != 0) continue;
        const auto keyRank = static_cast<std::uint32_t>(keys[i]);
        found.rank = any ? std::min(found.rank, keyRank) : keyRank;
        any = true;
        found.holdsTerm = found.holdsTerm || key.substr(0, term.size()) == term;
    }
    // A term without ASCII letters occurs in a line (on a character boundary, as the scan matches)
    // only where a key begins with it byte for byte. A term with letters may stand in the glosses
    // in another case: the caller decides.
    found.hit = any && (found.holdsTerm || termHasLetters);
    return found;
}

bool CEdictKeyLines::Collect(int dictFd, std::uint64_t dictSize, CEdictIndexFile& index, const std::string& term,
                             const EdictKeyRange& range, const Take& take, const Stop& stop)
{
    Clear();
    FindKeysInFileOrder(index, range, dictSize, m_keys);
    const std::vector<std::uint64_t>& keys = m_keys.keys;
    const auto at = [&keys](std::size_t i) { return keys[i] >> 32; };

    const bool letters = HasAsciiLetter(term);
    std::size_t asked = 0;
    std::size_t i = 0;
    while (i < keys.size()) {
        EdictLine line;
        std::uint64_t next = 0;  // where the line after it starts
        if (!LineInBlock(at(i), dictSize, line, next)) {
            if (stop(static_cast<long>(i - asked))) return false;
            asked = i;
            // One read from before key i through the keys that follow it closely.
            std::size_t last = i;
            while (last + 1 < keys.size() && at(last + 1) - at(last) <= kGap && at(last + 1) - at(i) <= kMaxBlock) ++last;
            const bool read = ReadBlock(dictFd, at(i) - std::min(at(i), kBefore), std::min(dictSize, at(last) + kAfter));
            if (!(read && LineInBlock(at(i), dictSize, line, next)) && !ReadLongLine(dictFd, dictSize, at(i), line, next)) {
                ++i;  // unreadable: passed over
                continue;
            }
        }
        const EdictLineKeys found = TakeLineKeys(keys, i, line, next, term, letters);
        if (found.hit) take(line, found);
    }
    return true;
}

void CEdictKeyLines::Clear()
{
    m_block.clear();
    m_blockStart = 0;
    m_blockShort = false;
}

bool CEdictKeyLines::ReadBlock(int dictFd, std::uint64_t start, std::uint64_t end)
{
    m_block.resize(static_cast<std::size_t>(end - start));
    std::size_t got = 0;
    const bool read = ReadFileAt(dictFd, start, m_block.data(), m_block.size(), got);
    // A file that ends early (it shrank during the search) ends the line there.
    m_blockShort = got < m_block.size();
    m_block.resize(read ? got : 0);
    m_blockStart = start;
    return read;
}

bool CEdictKeyLines::LineInBlock(std::uint64_t key, std::uint64_t dictSize, EdictLine& line, std::uint64_t& next) const
{
    if (key < m_blockStart || key - m_blockStart >= m_block.size()) return false;
    const auto at = static_cast<std::size_t>(key - m_blockStart);
    const char* bytes = m_block.data();
    const void* before = ::memrchr(bytes, '\n', at);
    const void* after = std::memchr(bytes + at, '\n', m_block.size() - at);
    if (before == nullptr && m_blockStart > 0) return false;
    if (after == nullptr && m_blockStart + m_block.size() < dictSize && !m_blockShort) return false;
    const std::size_t first = before != nullptr ? static_cast<std::size_t>(static_cast<const char*>(before) - bytes) + 1 : 0;
    std::size_t last = after != nullptr ? static_cast<std::size_t>(static_cast<const char*>(after) - bytes) : m_block.size();
    next = m_blockStart + last + (after != nullptr ? 1 : 0);
    if (last > first && bytes[last - 1] == '\r') --last;
    line.start = m_blockStart + first;
    line.text = std::string_view(bytes + first, last - first);
    return true;
}

bool CEdictKeyLines::ReadLongLine(int dictFd, std::uint64_t dictSize, std::uint64_t key, EdictLine& line, std::uint64_t& next)
{
    std::uint64_t start = key - std::min(key, kBefore);
    std::uint64_t end = std::min(dictSize, key + kAfter);
    for (;;) {
        if (!ReadBlock(dictFd, start, end) || key - start >= m_block.size()) return false;
        if (LineInBlock(key, dictSize, line, next)) return true;
        // Read more on the side where the line goes on.
        const auto at = static_cast<std::size_t>(key - start);
        if (::memrchr(m_block.data(), '\n', at) == nullptr) start = key - std::min(key, 4 * (key - start));
        if (std::memchr(m_block.data() + at, '\n', m_block.size() - at) == nullptr) end = std::min(dictSize, end + 4 * (end - key));
    }
}
