/*
 * Gives the lines of a file scan their places in index-search order. Start loads the keys of each
 * term and reserves one block of consecutive places per term. Place then moves through all key
 * lists in step with the scan, so it needs a Start first and the lines in file order.
 */
#include "dictionary/edict_scan_order.h"

#include "dictionary/byte_search.h"

#include <algorithm>

void CEdictScanOrder::Start(CEdictIndexFile& index, const std::vector<std::string>& terms,
                            const std::vector<EdictKeyRange>& ranges, std::uint64_t dictSize)
{
    Clear();
    m_termCount = std::min(terms.size(), ranges.size());
    // The vector only grows; entries beyond m_termCount are leftovers of earlier queries and must
    // not be read.
    if (m_terms.size() < m_termCount) m_terms.resize(m_termCount);
    for (std::size_t t = 0; t < m_termCount; ++t) {
        TermKeys& term = m_terms[t];
        term.term = terms[t];
        term.hasLetters = HasAsciiLetter(term.term);
        CEdictKeyLines::FindKeysInFileOrder(index, ranges[t], dictSize, term.keys);
        term.next = 0;
        // Ranges of 3 and 5 keys start at places 0 and 3; lines without a key follow from 8.
        term.firstPlace = m_keyCount;
        m_keyCount += ranges[t].Count();
    }
}

std::uint64_t CEdictScanOrder::Place(const EdictLine& line, std::uint64_t next)
{
    std::uint64_t place = 0;
    bool placed = false;
    // Every term's keys pass the line, so that each term's next line starts where this one ends.
    for (std::size_t t = 0; t < m_termCount; ++t) {
        TermKeys& term = m_terms[t];
        const EdictLineKeys found = CEdictKeyLines::TakeLineKeys(term.keys.keys, term.next, line, next, term.term, term.hasLetters);
        if (found.hit && !placed) {
            place = term.firstPlace + found.rank;
            placed = true;
        }
    }
    return placed ? place : m_keyCount + m_withoutKey++;
}

void CEdictScanOrder::Clear()
{
    m_termCount = 0;
    m_keyCount = 0;
    m_withoutKey = 0;
}
