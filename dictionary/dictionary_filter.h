#pragma once
// The dictionary window's row filter over the hits of a query: match mode (against the terms of
// the query), common-word flag, kanji index restriction (KANJIDIC grade or index numbers), no
// katakana, kanji-with-okurigana only, and four word classes. Entries hold EUC texts.

#include "dictionary/edict_file.h"
#include "dictionary/kanjidic_file.h"
#include "japanese/jstring.h"
#include "model/stack_entry.h"

#include <memory>
#include <string>
#include <string_view>

// The filter settings, as the window's controls hold them.
struct DictionaryFilterOptions {
    enum MatchMode : int { kNoRestriction = 0, kExactMatch = 1, kMatchHead = 2, kMatchTail = 3, kMatchAt = 4 };
    enum Scheme : int {
        kAllKanji = 0, kJouyouGrade = 1, kKanjiAndKana = 2, kNewNelson = 3, kHalpern = 4, kHaig = 5, kDeRoo = 6
    };

    int matchMode = kNoRestriction;
    int matchPosition = 1;  // Match At: the character position, 1 to 40
    bool analyze = false;   // the analyze button: exact terms, every hit listed
    bool showCommon = true;
    bool showNotCommon = true;
    int scheme = kAllKanji;
    std::string lowerBoundText;
    std::string upperBoundText;
    int lowerIndex = 0;
    int upperIndex = 0;
    bool noKatakana = false;
    bool onlyKanjiHiragana = false;
    bool showAdjectives = true;
    bool showVerbs = true;
    bool showOthers = true;
    bool showCompounds = true;
    bool filterShown = false;

    // Word classes on, the two text tests and the panel off, scheme and match mode back to 0.
    // The bounds, the position and the common toggles keep their values.
    void ResetFilters();
    // A new scheme: "Jouyou Grade" bounds 1 to 8, "Kanji & Kana" 1 to 1945, others empty; the
    // bounds are parsed at once.
    void SelectScheme(int newScheme);
    // A bound text as typed: a text without a number leaves the previous bound.
    void SetLowerBoundText(const std::string& text);
    void SetUpperBoundText(const std::string& text);
    // The position as typed, held to 1 to 40.
    void SetMatchPosition(int position);
};

class CDictionaryFilter {
public:
    // terms: the reader whose last query the match modes compare with. kanjidic: the reader for
    // the kanji restriction (one of the filter's own when null).
    CDictionaryFilter(const DictionaryFilterOptions& options, const CEdictFile& terms, CKanjidicFile* kanjidic = nullptr);
    ~CDictionaryFilter();

    bool PassesFilter(const CStackEntry& entry) const;
    // The reading, the entry or one of the meanings matches a term under the match mode.
    bool MatchesQuery(const CStackEntry& entry) const;
    bool MatchesMode(std::string_view text, int position) const;
    // Every kanji of the EUC text has a value of the scheme's KANJIDIC field within the bounds.
    bool PassesKanjiRestriction(const CJString& text) const;

private:
    CJString SchemeField(const CKanjidicRecord& record) const;

    const DictionaryFilterOptions& m_options;
    const CEdictFile& m_terms;
    CKanjidicFile* m_kanjidic;
    mutable std::unique_ptr<CKanjidicFile> m_ownKanjidic;
};
