/*
 * Joins the stored filter items in ascending index order.
 */
#include "japanese/filter_list.h"

std::string CFilterList::Build() const
{
    std::string filter;
    for (const auto& [index, item] : m_items) filter += item;
    return filter;
}
