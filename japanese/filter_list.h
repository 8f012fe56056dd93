#pragma once
// The import and export format lists of a file dialog: 1-based format indexes, each with its filter
// item (a description, a bar, a file pattern, a bar). The index that the user picks is the format
// index of the line conversions.

#include <map>
#include <string>

class CFilterList {
public:
    void Add(int index, std::string item) { m_items[index] = std::move(item); }
    // The items in index order, joined.
    std::string Build() const;
    int Count() const { return static_cast<int>(m_items.size()); }

private:
    std::map<int, std::string> m_items;
};
