#pragma once
// The filter of the find over a document's entries: a text, as the learner typed it (UTF-8), that
// the entry, its reading or its translation (the first three attributes) holds. Each attribute is
// searched in the code page of its font, so the text is held once in each of those code pages; a
// match starts on a whole character of the attribute, and an attribute whose code page cannot hold
// the text never matches it.

#include "model/exchange_text.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

class CStackEntry;

class CEntryFilter {
public:
    static constexpr int kSearchedAttributes = 3;

    // The empty filter: every entry matches.
    CEntryFilter();
    // The text for attributes whose texts are in the code pages of their columns.
    CEntryFilter(std::string_view utf8, const ColumnCodePages& codePages);

    bool Matches(const CStackEntry& entry) const;

private:
    struct Pattern {
        int codePage = tessra::kCodePageShiftJis;
        std::optional<std::string> text;  // none: the code page cannot hold the filter
    };
    std::array<Pattern, kSearchedAttributes> m_patterns;
};
