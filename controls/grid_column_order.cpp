#include "controls/grid_column_order.h"

#include <algorithm>

namespace tessra {

void CGridColumnOrder::Insert(int column)
{
    column = std::clamp(column, 0, Count());
    for (int& index : m_order) {
        if (index >= column) ++index;
    }
    m_order.insert(m_order.begin() + std::min(column, Count()), column);
}

int CGridColumnOrder::ColumnAt(int position) const
{
    if (position < 0 || position >= Count()) return -1;
    return m_order[static_cast<std::size_t>(position)];
}

int CGridColumnOrder::PositionOf(int column) const
{
    const auto it = std::find(m_order.begin(), m_order.end(), column);
    return it == m_order.end() ? -1 : static_cast<int>(it - m_order.begin());
}

bool CGridColumnOrder::Move(int from, int to)
{
    if (from < 0 || from >= Count() || to < 0 || to >= Count() || from == to) return false;
    const int column = m_order[static_cast<std::size_t>(from)];
    m_order.erase(m_order.begin() + from);
    m_order.insert(m_order.begin() + to, column);
    return true;
}

int DropPosition(const std::vector<int>& widths, int from, int x)
{
    // The gap the header drops into: before the first column whose middle lies right of x.
    int gap = static_cast<int>(widths.size());
    int left = 0;
    for (std::size_t position = 0; position < widths.size(); ++position) {
        if (x < left + widths[position] / 2) {
            gap = static_cast<int>(position);
            break;
        }
        left += widths[position];
    }
    // Taken out of its own place, the header closes the gap it leaves.
    return gap > from ? gap - 1 : gap;
}

}  // namespace tessra
