#pragma once
// Kanji as cards for the selected stack: each kanji becomes a card of the kanji, its readings (two
// of each kind) and its first five meanings, written as stack exchange lines.

#include <cstddef>
#include <string>
#include <vector>

class CKanjidicFile;

namespace tessra {

// The most kanji that one transfer takes; further ones are left out.
inline constexpr std::size_t kMaxCardKanji = 100;

// The stack exchange lines of the cards of the kanji (Shift-JIS), in order. A kanji that KANJIDIC
// lacks gives a card of the kanji alone.
std::string KanjiCardLines(const std::vector<std::string>& kanji, CKanjidicFile& reader);

}  // namespace tessra
