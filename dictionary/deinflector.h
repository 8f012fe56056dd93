#pragma once
// The verb and adjective ending analyser: turns an inflected Japanese verb or adjective (Shift-JIS)
// into candidate dictionary forms, 書きます -> 書く among others, by a fixed table of ending rules.
// Each rule is keyed by one kana and guarded by a test of the text that follows it; the "Type-2"
// rules (Ichidan verbs) replace everything from the tested position by る. The analyser looks
// nothing up; the caller's dictionary search sorts out the real words.

#include "japanese/jstring.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

// A rule's guard: the word and the byte position to test.
using DeinflectionTest = bool (*)(const CJString& word, int pos);

struct DeinflectionRule {
    CJString replacement;  // Shift-JIS
    DeinflectionTest predicate;
};

class CDeinflector {
public:
    CDeinflector();

    // Appends one pair (word, candidate) per firing rule, ordered by position, and at each
    // position the keyed rules before the "Type-2" rules. The word is walked two bytes at a time
    // from its second character; a word of one character yields nothing. Neither clears the
    // vector nor removes duplicates.
    void Analyze(const CJString& word, std::vector<std::pair<CJString, CJString>>& out) const;

    // Number of rules (for the table's own checks).
    std::size_t GetRuleCount() const;
    std::size_t GetKeyCount() const { return m_rules.size(); }

private:
    std::map<std::string, std::vector<DeinflectionRule>> m_rules;
};

// The process-wide analyser, made on first use and destroyed at process exit.
CDeinflector& GetDeinflector();
