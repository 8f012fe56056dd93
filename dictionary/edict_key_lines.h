#pragma once
// The dictionary lines of the index keys of one term, for the index search.
//
// The keys that begin with a term (compared as CompareKey does, prefix only) lie side by side in
// the index; two binary searches find where they begin and end. Their lines are then read in file
// order: keys that lie close together share one large read (the bytes between them cost less to
// read than a read of their own), a key far from the others is read alone, and a line longer than
// the read is read whole however long. Each line is handed over once, with the rank of its first
// key, so that the caller can put the lines in key order.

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

// The keys of a term in file order, each as its 0-based dictionary offset << 32 | its rank (its
// place among the term's keys), with the memory that finding them takes: a reader keeps it from
// search to search (a one-kana term has some 100,000 keys, and fresh memory can cost more than the
// work done in it).
struct EdictKeysInFileOrder {
    std::vector<std::uint64_t> keys;
    std::vector<std::uint64_t> sorting;  // the sort's second array
    std::vector<std::uint32_t> offsets;  // the index's words
};

// What the keys of a term say about one line.
struct EdictLineKeys {
    bool hit = false;        // the line holds the term where one of its keys begins (see TakeLineKeys)
    std::uint32_t rank = 0;  // then its first such key, counted from the first key of the term
    bool holdsTerm = false;  // one of those keys begins with the term byte for byte (not only folded)
};

class CEdictKeyLines {
public:
    // Takes a line that the term's keys make a hit.
    using Take = std::function<void(const EdictLine& line, const EdictLineKeys& keys)>;
    // Asked after each read with the keys handled since the last question; true ends the reading.
    using Stop = std::function<bool(long keys)>;

    // The keys of the index whose text begins with the term (with its first kEdictKeyOrderBytes
    // bytes, for a longer term); empty for an empty term.
    static EdictKeyRange FindKeys(int dictFd, CEdictIndexFile& index, const std::string& term);
    // Scanning the whole dictionary costs less than reading the lines of this many keys: a key
    // costs the index search about what the scan spends on 768 bytes of the file (in Debian's
    // 19 MB EDICT file a one-kana term such as ん has 116,172 keys, and their lines lie all over
    // the file). A dictionary that one read takes whole (1 MB) is always searched through its
    // index: there either search takes a few milliseconds.
    static bool ScanIsCheaper(std::uint64_t keys, std::uint64_t dictSize);
    // The keys of the range in file order; keys whose offset lies outside the dictionary are left
    // out.
    static void FindKeysInFileOrder(CEdictIndexFile& index, const EdictKeyRange& range, std::uint64_t dictSize,
                                    EdictKeysInFileOrder& keys);
    // The keys of the line (which ends before next) among keys (in file order) from key i on: the
    // keys before the line are passed over, i is left at the first key after it. A line whose keys
    // begin with the term only folded is a hit only when the term holds an ASCII letter (else the
    // line does not hold the term).
    static EdictLineKeys TakeLineKeys(const std::vector<std::uint64_t>& keys, std::size_t& i, const EdictLine& line,
                                      std::uint64_t next, std::string_view term, bool termHasLetters);

    // Reads the lines of the keys in the range that begin with the term (a key whose text does not,
    // or whose offset lies outside the dictionary, is passed over) in file order and hands every
    // line that they make a hit to take. False when stop ended it.
    bool Collect(int dictFd, std::uint64_t dictSize, CEdictIndexFile& index, const std::string& term,
                 const EdictKeyRange& range, const Take& take, const Stop& stop);
    // Forgets the last read (its memory stays for the next search).
    void Clear();

private:
    // Reads the dictionary bytes from start to end into m_block; false on an error.
    bool ReadBlock(int dictFd, std::uint64_t start, std::uint64_t end);
    // The line around the dictionary byte at key, when m_block holds it whole; next: where the line
    // after it starts.
    bool LineInBlock(std::uint64_t key, std::uint64_t dictSize, EdictLine& line, std::uint64_t& next) const;
    // Reads the line around the dictionary byte at key whole into m_block, however long.
    bool ReadLongLine(int dictFd, std::uint64_t dictSize, std::uint64_t key, EdictLine& line, std::uint64_t& next);

    EdictKeysInFileOrder m_keys;
    std::string m_block;  // dictionary bytes from m_blockStart on
    std::uint64_t m_blockStart = 0;
    bool m_blockShort = false;  // the file ended before the block (it shrank during the search)
};
