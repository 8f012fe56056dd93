#pragma once
// The key order of the lines that a scan finds, for a query whose terms a matching index has keys
// for (terms of so many keys that scanning the whole file costs less than reading their lines): the
// scan hands its lines out in the order the index search would give them. A line's place is that of
// the index search: its term is the first term of the query whose keys make it a hit
// (CEdictKeyLines::TakeLineKeys), its rank that of its first key among the term's keys, and the
// terms follow one another. A line that no key makes a hit (only a dictionary that changed under
// the search has one) comes after all others, in file order.

#include "dictionary/edict_index.h"
#include "dictionary/edict_key_lines.h"

#include <cstdint>
#include <string>
#include <vector>

class CEdictScanOrder {
public:
    // Takes the keys of each term (ranges[t] those of terms[t]) from the open index, in file order.
    void Start(CEdictIndexFile& index, const std::vector<std::string>& terms, const std::vector<EdictKeyRange>& ranges,
               std::uint64_t dictSize);
    // The place of the next line the scan found (lines come in file order; the line ends before
    // next), below GetPlaceCount.
    std::uint64_t Place(const EdictLine& line, std::uint64_t next);
    // One more than the highest place given so far.
    std::uint64_t GetPlaceCount() const { return m_keyCount + m_withoutKey; }
    // Forgets the keys (their memory stays for the next search).
    void Clear();

private:
    struct TermKeys {
        std::string term;
        bool hasLetters = false;
        EdictKeysInFileOrder keys;
        std::size_t next = 0;          // the first key not yet passed by the scan
        std::uint64_t firstPlace = 0;  // the place of the term's first key
    };

    std::vector<TermKeys> m_terms;   // the first m_termCount are the query's
    std::size_t m_termCount = 0;
    std::uint64_t m_keyCount = 0;    // the keys of all terms
    std::uint64_t m_withoutKey = 0;  // the lines placed after them
};
