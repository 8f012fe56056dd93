#pragma once
// The rows of a grid list control. A row keeps its owner's item data, its image and its selection.
// Its texts either stay with the owner, who answers for them through a CGridCellSource (the grid
// then holds no copy), or the owner hands them over once and the row keeps them packed in one
// block: the texts and one byte per cell, behind a single pointer.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tessra {

// The owner's answer for the texts of its rows, found by the item data of a row. The views must
// stay valid until the owner changes the row.
class CGridCellSource {
public:
    virtual ~CGridCellSource() = default;
    virtual std::string_view GetCellText(std::uintptr_t itemData, int column) const = 0;
};

// The texts of one row in one block: a cell count, then each text followed by a zero byte. Cell
// texts end at their first zero byte (code-page text has none).
class GridCells {
public:
    static constexpr int kMaxCells = 255;

    GridCells() = default;
    // No texts: an empty row, whose texts the owner answers for.
    explicit GridCells(const std::vector<std::string>& texts);

    bool IsEmpty() const { return !m_block; }
    int GetCount() const { return m_block ? static_cast<unsigned char>(m_block[0]) : 0; }
    // The text of a cell; empty beyond the last cell.
    std::string_view Get(int column) const;
    // Replaces one cell's text (the row gains cells up to the column when it had fewer).
    void Set(int column, std::string_view text);

private:
    std::unique_ptr<char[]> m_block;
};

struct GridRow {
    std::uintptr_t itemData = 0;
    GridCells cells;  // empty when the owner answers for the texts
    int image = -1;
    bool selected = false;
};

}  // namespace tessra
