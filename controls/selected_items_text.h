#pragma once
// The text of a list box's selection as the tool windows take it: the first selected item, or all
// selected items (at most the first 100) joined by CR LF, each optionally without its first '.'
// (so "12.5" becomes "125"). Works on code-page bytes (std::string) and on std::wstring alike; a '.' is never a
// trail byte of a double-byte character, so a byte search is safe.

#include <cstddef>
#include <vector>

namespace tessra {

constexpr std::size_t kMaxSelectedItems = 100;

template <class String>
String WithoutFirstDot(String text)
{
    const auto dot = text.find('.');
    if (dot != String::npos) text.erase(dot, 1);
    return text;
}

// The selected items' texts in list order, joined by CR LF; only the first kMaxSelectedItems count.
template <class String>
String JoinSelectedItems(const std::vector<String>& items, bool removeDot)
{
    String joined;
    for (std::size_t i = 0; i < items.size() && i < kMaxSelectedItems; ++i) {
        if (i > 0) {
            joined.push_back('\r');
            joined.push_back('\n');
        }
        joined += removeDot ? WithoutFirstDot(items[i]) : items[i];
    }
    return joined;
}

}  // namespace tessra
