#pragma once
// The seven texts of the entry editor's rows, each set kept once under a number: rows and entries
// that show the same texts get the same number, so that the editor compares numbers where it would
// compare texts. A set of texts is hashed once, when it is first met or when an edit makes it;
// looking one up by its number hashes nothing.
//
// All texts stand packed one after another in one block of memory, each followed by a zero byte
// (a text ends at its first zero byte, as in a grid's rows: code-page text has none), and the
// numbers count up in the order the sets came, so that the rows of a large stack, walked in their
// order, are read in the order of memory.

#include "study/entry_row.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class CRowTextTable {
public:
    using Id = std::uint32_t;

    // The number of the texts; a new number when no texts alike were kept yet.
    Id Intern(const EntryRowTexts& texts);
    // The number of the texts of `id` with the text of one column replaced.
    Id InternChanged(Id id, int column, std::string_view text);
    // One text of the set (empty beyond the last column); valid as long as the table.
    std::string_view Get(Id id, int column) const;
    std::size_t GetCount() const { return m_sets.size(); }
    // Room for that many sets of texts.
    void Reserve(std::size_t count);

private:
    struct Set {
        std::uint64_t hash;
        std::size_t start;  // in m_texts
    };

    // The number of the texts packed in m_scratch.
    Id InternScratch();
    void Pack(std::string_view text);
    void Rehash(std::size_t slots);

    std::string m_texts;
    std::vector<Set> m_sets;
    // Open addressing over the hashes: the hash's upper half beside the set's number + 1 (0: free).
    std::vector<std::uint64_t> m_index;
    std::string m_scratch;
};
