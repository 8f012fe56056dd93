#pragma once
// The candidate text of the dictionary window's analysis of inflected Japanese text: the text
// itself, then for every kanji run the growing prefixes of the run and its okurigana, and the
// ending analyser's candidates for the run with its okurigana (at most two kanji groups), and
// every katakana run of three characters or more; one candidate a line, each ended by CR LF.
// Searched in exact mode, every line is one search term.

#include "japanese/jstring.h"

// The word is taken as Shift-JIS (a word of a font of another code page is walked the same way);
// the result is Shift-JIS.
CJString BuildAnalysisCandidates(const CJString& word);
