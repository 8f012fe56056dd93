#pragma once
// The dictionary lines of the index keys of one term, for the index search.
//
// The keys that begin with a term (compared as CompareKey does, prefix only) lie side by side in
// the index; two binary searches find where they begin and end. Their lines are then read in file
// order: keys that lie close together share one large read (the bytes between them cost less to
// read than a read of their own), a key far from the others is read alone, and a line longer than
// the read is read whole however long. The lines are handed out in key order, each line once, at
// its first key.

#include "dictionary/edict_index.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// The keys of a term: index positions first .. end - 1.
struct EdictKeyRange {
    std::uint32_t first = 0;
    std::uint32_t end = 0;
    std::uint32_t Count() const { return end - first; }
};

// One line of the dictionary.
struct EdictLine {
    std::uint64_t start = 0;  // the offset of its first byte in the dictionary
    std::string_view text;    // without its line end
};

class CEdictKeyLines {
public:
    // Whether a line is kept: the line, and whether one of its keys begins with the term byte for
    // byte (not only with letters or kana folded).
    using Keep = std::function<bool(const EdictLine& line, bool keyHoldsTerm)>;
    // Asked after each read with the keys handled since the last question; true ends the reading.
    using Stop = std::function<bool(long keys)>;

    // The keys of the index whose text begins with the term; empty for an empty term.
    static EdictKeyRange FindKeys(int dictFd, CEdictIndexFile& index, const std::string& term);
    // Scanning the whole dictionary costs less than reading the lines of this many keys: a key
    // costs the index search about what the scan spends on 768 bytes of the file (in Debian's
    // 19 MB EDICT file a one-kana term such as ん has 116,172 keys, and their lines lie all over
    // the file). A dictionary that one read takes whole (1 MB) is always searched through its
    // index: there either search takes a few milliseconds.
    static bool ScanIsCheaper(std::uint64_t keys, std::uint64_t dictSize);

    // Reads the lines of the keys in the range that begin with the term (a key whose text does not,
    // or whose offset lies outside the dictionary, is passed over) and holds those that keep
    // accepts, in key order. A line whose keys begin with the term only folded is offered to keep
    // only when the term holds an ASCII letter (else it does not hold the term). False when stop
    // ended it (what was kept until then is held).
    bool Collect(int dictFd, std::uint64_t dictSize, CEdictIndexFile& index, const std::string& term,
                 const EdictKeyRange& range, const Keep& keep, const Stop& stop);

    std::size_t GetCount() const { return m_lines.size(); }
    EdictLine GetLine(std::size_t i) const;
    // Forgets the lines and frees their memory.
    void Clear();

private:
    struct HeldLine {
        std::uint32_t rank;  // the line's first key, counted from the start of the range
        std::uint64_t start;
        std::size_t textAt;  // in m_text
        std::size_t length;
    };

    // Reads the dictionary bytes from start to end into m_block; false on an error.
    bool ReadBlock(int dictFd, std::uint64_t start, std::uint64_t end);
    // The line around the dictionary byte at key, when m_block holds it whole; next: where the line
    // after it starts.
    bool LineInBlock(std::uint64_t key, std::uint64_t dictSize, EdictLine& line, std::uint64_t& next) const;
    // Reads the line around the dictionary byte at key whole into m_block, however long.
    bool ReadLongLine(int dictFd, std::uint64_t dictSize, std::uint64_t key, EdictLine& line, std::uint64_t& next);

    std::vector<HeldLine> m_lines;
    std::string m_text;   // the texts of the held lines, one after the other
    std::string m_block;  // dictionary bytes from m_blockStart on
    std::uint64_t m_blockStart = 0;
    bool m_blockShort = false;  // the file ended before the block (it shrank during the search)
};
