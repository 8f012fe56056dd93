#pragma once
// Dictionary lines that a search holds until it reports them in key order. Each line is held with
// its place, a number that no other held line of the search has: the rank of its first key among
// the keys of its term in the index, the terms of a query one after the other (see CEdictKeyLines
// and CEdictScanOrder). Order puts the lines in the order of their places.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class CEdictHeldLines {
public:
    // Keeps a copy of the line under its place.
    void Hold(std::uint64_t place, std::string_view line);
    // Puts the held lines in the order of their places, every one of them below places.
    void Order(std::uint64_t places);
    // The next line in that order; false after the last.
    bool Next(std::string_view& line);
    bool HasNext() const { return m_next < m_ordered.size(); }
    // Forgets the lines (their memory stays for the lines of the next search).
    void Clear();

private:
    struct HeldLine {
        std::uint64_t place;
        std::string_view text;  // in one of m_blocks
    };

    std::vector<HeldLine> m_lines;
    // The texts of the held lines, one after the other in blocks that never move (a one-kana term
    // holds megabytes: a text that grew as one would copy them again at every step). Blocks up to
    // m_block are in use, m_blockUsed bytes of the last of them.
    std::vector<std::string> m_blocks;
    std::size_t m_block = 0;
    std::size_t m_blockUsed = 0;
    std::vector<std::uint32_t> m_lineAt;      // Order's: the held line at each place
    std::vector<std::string_view> m_ordered;  // the texts of the held lines in the order of their places
    std::size_t m_next = 0;                   // in m_ordered
};
