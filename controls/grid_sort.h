#pragma once
// Sorting the rows of a grid list control. A sort works on one record per row (CGridSortItem: the
// row, its text in the sorted column or a count) and leaves the records in the new row order.
// Both sorts are stable: rows of equal key keep their order, so the second pass of a two-pass sort
// (by text then by length; by the first column then by count) keeps the first pass's order.

#include <cstddef>
#include <string_view>
#include <vector>

namespace tessra {

struct CGridSortItem {
    CGridSortItem(std::size_t rowIndex, std::string_view rowText) : row(rowIndex), text(rowText) {}
    CGridSortItem(std::size_t rowIndex, int count) : row(rowIndex), value(count) {}

    std::size_t row = 0;
    std::string_view text;  // viewed, not copied: the rows' texts outlive the sort
    int value = 0;
};

// Compares two texts of the code page with ASCII letters folded to lower case; the bytes of a
// double-byte character are compared as they are. Negative, 0 or positive.
int CompareTextNoCase(std::string_view a, std::string_view b, int codePage);

// Sorts by text, descending with state bit 0; with state bit 1 sorts the result again by text
// length (in bytes), in the same direction.
void SortByText(std::vector<CGridSortItem>& items, int state, int codePage);

// Sorts the records (in the order of a sort by text) so that the texts that occur most often come
// first; each record's value becomes its text's count.
void SortByFrequency(std::vector<CGridSortItem>& items);

}  // namespace tessra
