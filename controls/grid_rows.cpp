/*
 * Packs a row's texts into one block and finds a cell by stepping over the zero bytes before it.
 * Changing a cell unpacks the texts and builds a new block.
 */
#include "controls/grid_rows.h"

#include <algorithm>
#include <cstring>

namespace tessra {
namespace {

std::string_view Cut(std::string_view text)
{
    return text.substr(0, text.find('\0'));
}

}  // namespace

GridCells::GridCells(const std::vector<std::string>& texts)
{
    if (texts.empty()) return;
    const std::size_t count = std::min<std::size_t>(texts.size(), kMaxCells);
    std::size_t size = 1;
    // One byte for the count, then each text with its terminator: "ab" and an empty text need 1 +
    // 3 + 1 = 5 bytes.
    for (std::size_t i = 0; i < count; ++i) size += Cut(texts[i]).size() + 1;
    m_block = std::make_unique_for_overwrite<char[]>(size);
    m_block[0] = static_cast<char>(count);
    char* out = m_block.get() + 1;
    for (std::size_t i = 0; i < count; ++i) {
        const std::string_view text = Cut(texts[i]);
        std::memcpy(out, text.data(), text.size());
        out += text.size();
        *out++ = '\0';
    }
}

std::string_view GridCells::Get(int column) const
{
    if (column < 0 || column >= GetCount()) return {};
    const char* cell = m_block.get() + 1;
    for (int i = 0; i < column; ++i) cell += std::strlen(cell) + 1;
    return std::string_view(cell);
}

void GridCells::Set(int column, std::string_view text)
{
    if (column < 0 || column >= kMaxCells) return;
    std::vector<std::string> texts(static_cast<std::size_t>(std::max(GetCount(), column + 1)));
    // Get returns views into the current block, so the texts are copied out before the assignment
    // frees it.
    for (int i = 0; i < GetCount(); ++i) texts[static_cast<std::size_t>(i)] = Get(i);
    texts[static_cast<std::size_t>(column)] = text;
    *this = GridCells(texts);
}

}  // namespace tessra
