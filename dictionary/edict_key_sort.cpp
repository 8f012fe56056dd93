#include "dictionary/edict_key_sort.h"

#include "dictionary/edict_index.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace {

// Texts that share all the bytes the order looks at: their keys follow in offset order.
constexpr std::size_t kAll = kEdictKeyOrderBytes;
static_assert(kAll % 8 == 0 && kAll < 0x10000);

// The sort tells its pace of its work after about this many steps.
constexpr std::size_t kStepsBetweenQuestions = 4096;
// A merge asks for the text of the keys this far ahead in its runs before it compares them.
constexpr std::ptrdiff_t kPrefetchAhead = 4;

constexpr std::uint64_t kHighBits = 0x8080808080808080;
constexpr std::uint64_t kLowBits = 0x0101010101010101;

bool HasZeroByte(std::uint64_t word)
{
    return ((word - kLowBits) & ~word & kHighBits) != 0;
}

// A key's text ends within the eight bytes (at a line feed or a zero byte).
bool EndsWithin(std::uint64_t word)
{
    return HasZeroByte(word) || HasZeroByte(word ^ (kLowBits * '\n'));
}

// The lead-byte state (FoldKeyByte) after eight bytes, given the state before them. bigEndian: the
// first byte is the word's highest (a block as the sort keeps it), else its lowest (read from memory).
bool LeadAfter(std::uint64_t word, bool lead, bool bigEndian)
{
    const std::uint64_t ascii = ~word & kHighBits;
    if (ascii == 0) return lead;  // eight flips
    // The state restarts after the last ASCII byte; each byte after it flips it.
    const int after = bigEndian ? std::countr_zero(ascii) / 8 : std::countl_zero(ascii) / 8;
    return (after & 1) != 0;
}

// A key, with what the merges know of it. Its text is compared in blocks of eight bytes (from the
// key's first byte on); the key keeps the block that holds its first byte not shared with the key
// placed before it, so that most comparisons need no byte of the text itself.
struct SortKey {
    std::uint64_t block;   // that block's folded bytes, big-endian, zeros after the text's end
    std::uint32_t offset;
    std::uint16_t shared;  // the bytes its text shares with the key placed before it
    bool lead;             // the lead-byte state at the block's first byte
};

// The outcome of comparing two keys that share as much with the key placed last.
struct Order {
    bool firstBefore;       // the first key comes first
    std::uint16_t shared;   // the bytes the two texts share: the other key's from now on
    bool newBlock = false;  // the other key's block is now this one
    std::uint64_t block = 0;
    bool lead = false;
};

class KeySorter {
public:
    KeySorter(std::string_view text, IEdictSortPace& pace) : m_text(text), m_pace(pace) {}

    bool Sort(std::vector<std::uint32_t>& offsets)
    {
        const std::size_t count = offsets.size();
        std::vector<SortKey> keys(count);
        m_total = static_cast<double>(count) * (1 + std::bit_width(count));
        for (std::size_t i = 0; i < count; ++i) {
            keys[i] = {Block(offsets[i], 0, false), offsets[i], 0, false};
            m_steps += 8;
            if (Paced(1)) return false;
        }
        // The keys hold the offsets meanwhile: their memory goes to the merges' room.
        offsets = std::vector<std::uint32_t>();
        std::vector<SortKey> room(count);
        if (count > 1 && !SortInto(keys.data(), room.data(), count, false)) return false;
        room = std::vector<SortKey>();
        offsets.resize(count);
        for (std::size_t i = 0; i < count; ++i) offsets[i] = keys[i].offset;
        return true;
    }

private:
    // The folded bytes of the key's text from `start` on (a multiple of 8), given the lead-byte
    // state there.
    std::uint64_t Block(std::uint32_t offset, std::size_t start, bool lead) const
    {
        std::uint64_t block = 0;
        bool ended = false;
        for (std::size_t i = 0; i < 8; ++i) {
            const unsigned char byte = ended ? 0 : Byte(offset + start + i);
            ended = ended || byte == '\n' || byte == 0;
            block = block << 8 | FoldKeyByte(byte, lead);
        }
        return block;
    }

    // Asks the processor for the text that a comparison of the key a few places ahead in a run
    // would read first (past its block): the keys of a large merge lie all over the text.
    void PrefetchAhead(const SortKey* run, const SortKey* end) const
    {
        if (end - run <= kPrefetchAhead || m_text.empty()) return;
        const SortKey& key = run[kPrefetchAhead];
        __builtin_prefetch(m_text.data() + std::min<std::size_t>(key.offset + key.shared / 8 * 8 + 8, m_text.size() - 1));
    }

    unsigned char Byte(std::size_t at) const { return at < m_text.size() ? static_cast<unsigned char>(m_text[at]) : 0; }

    // Eight bytes of the text as they lie in memory, the first the lowest.
    std::uint64_t Word(std::size_t at) const
    {
        static_assert(std::endian::native == std::endian::little);
        std::uint64_t word = 0;
        std::memcpy(&word, m_text.data() + at, sizeof word);
        return word;
    }

    // Counts the keys placed; true when the pace says stop.
    bool Paced(std::size_t placed)
    {
        m_placed += placed;
        if (m_steps < kStepsBetweenQuestions) return false;
        const std::size_t steps = m_steps;
        m_steps = 0;
        return m_pace.Worked(steps, std::min(1.0, static_cast<double>(m_placed) / m_total));
    }

    // Sorts the keys in `data` into `room` when toRoom, else into `data` itself.
    bool SortInto(SortKey* data, SortKey* room, std::size_t count, bool toRoom)
    {
        if (count == 1) {
            if (toRoom) room[0] = data[0];
            return true;
        }
        const std::size_t half = count / 2;
        // The halves go where this merge takes them from: the other place.
        if (!SortInto(data, room, half, !toRoom) || !SortInto(data + half, room + half, count - half, !toRoom)) return false;
        SortKey* from = toRoom ? data : room;
        return Merge(from, from + half, from + half, from + count, toRoom ? room : data);
    }

    // Merges two sorted runs. What a key shares counts against the key placed last (for the first
    // of a run against nothing: 0): of two keys, the one that shares more with it comes first, and
    // only keys that share as much are compared, from there on.
    bool Merge(SortKey* a, SortKey* aEnd, SortKey* b, SortKey* bEnd, SortKey* out)
    {
        while (a != aEnd && b != bEnd) {
            PrefetchAhead(a, aEnd);
            PrefetchAhead(b, bEnd);
            if (a->shared > b->shared) {
                *out++ = *a++;
            } else if (a->shared < b->shared) {
                *out++ = *b++;
            } else {
                const Order order = Compare(*a, *b);
                SortKey& other = order.firstBefore ? *b : *a;
                other.shared = order.shared;
                if (order.newBlock) {
                    other.block = order.block;
                    other.lead = order.lead;
                }
                *out++ = order.firstBefore ? *a++ : *b++;
            }
            ++m_steps;
            if (Paced(1)) return false;
        }
        return PlaceRest(a, aEnd, out) && PlaceRest(b, bEnd, out);
    }

    // Places the keys left in a run, a few thousand at a time.
    bool PlaceRest(const SortKey* from, const SortKey* end, SortKey*& out)
    {
        while (from != end) {
            const std::size_t count = std::min(static_cast<std::size_t>(end - from), kStepsBetweenQuestions);
            out = std::copy(from, from + count, out);
            from += count;
            m_steps += count;
            if (Paced(count)) return false;
        }
        return true;
    }

    // The order of two keys whose texts share their first a.shared (= b.shared) bytes.
    Order Compare(const SortKey& a, const SortKey& b)
    {
        const std::size_t shared = a.shared;
        if (shared >= kAll) return {a.offset < b.offset, static_cast<std::uint16_t>(kAll)};
        ++m_steps;
        const std::size_t blockStart = shared / 8 * 8;
        if (const std::uint64_t differ = a.block ^ b.block) {
            return {a.block < b.block, static_cast<std::uint16_t>(blockStart + std::countl_zero(differ) / 8)};
        }
        if (EndsWithin(a.block)) return {a.offset < b.offset, static_cast<std::uint16_t>(kAll)};

        // The texts go on alike past the block: on in the text. Equal bytes of both fold alike
        // (both have the same lead-byte state), so whole blocks that are equal are passed at once.
        const std::size_t size = m_text.size();
        std::size_t at = blockStart + 8;
        bool lead = LeadAfter(a.block, a.lead, true);
        bool leadAtBlock = lead;
        while (at < kAll) {
            const std::size_t pa = a.offset + at;
            const std::size_t pb = b.offset + at;
            if (at % 8 == 0) {
                leadAtBlock = lead;
                if (pa + 8 <= size && pb + 8 <= size) {
                    const std::uint64_t word = Word(pa);
                    if (word == Word(pb) && !EndsWithin(word)) {
                        lead = LeadAfter(word, lead, false);
                        at += 8;
                        m_steps += 8;
                        continue;
                    }
                }
            }
            const unsigned char ca = Byte(pa);
            const unsigned char cb = Byte(pb);
            ++m_steps;
            bool leadA = lead;
            bool leadB = lead;
            const unsigned char fa = FoldKeyByte(ca, leadA);
            const unsigned char fb = FoldKeyByte(cb, leadB);
            if (fa != fb) {
                // The key that comes second keeps the block where the texts part.
                const SortKey& other = fa < fb ? b : a;
                const std::size_t start = at / 8 * 8;
                return {fa < fb, static_cast<std::uint16_t>(at), true, Block(other.offset, start, leadAtBlock), leadAtBlock};
            }
            if (ca == '\n' || ca == 0) break;
            lead = leadA;
            ++at;
        }
        return {a.offset < b.offset, static_cast<std::uint16_t>(kAll)};
    }

    std::string_view m_text;
    IEdictSortPace& m_pace;
    std::size_t m_steps = 0;
    std::size_t m_placed = 0;
    double m_total = 1;
};

}  // namespace

bool SortEdictKeys(std::string_view text, std::vector<std::uint32_t>& keys, IEdictSortPace& pace)
{
    if (KeySorter(text, pace).Sort(keys)) return true;
    keys = std::vector<std::uint32_t>();
    return false;
}
