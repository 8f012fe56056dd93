#pragma once
// One KANJIDIC record: a line of the kanji dictionary, the kanji itself first, then blank-separated
// fields (a letter code followed by a value: "G8" school grade, "S7" stroke count, "B1" radical,
// "IN1616" index number ...), readings in katakana (on) and hiragana (kun, a "." before the
// okurigana), and English meanings in braces. Records are held in EUC as read, or in Shift-JIS
// after conversion; the getters answer in the record's encoding.

#include "japanese/jstring.h"

#include <string>
#include <string_view>
#include <vector>

// Whether a line (without its line end) is a record for the readers: it begins with the kanji (an
// EUC double-byte character) and a blank, before the fields or the end of the line ("亜 3021 U4e9c
// B1 G8 S7 ... {Asia}", and also a record that lost its JIS code, "食 B184 G2 S9 ... {eat}"). A
// comment ("# KANJIDIC ..."), an empty line, an EDICT line of a longer headword ("食饌 [しょくせん]
// /(n) .../") or stray bytes are no record, and every search passes over them.
bool BeginsWithKanjiAndBlank(std::string_view line);

// Whether a line is a record as every KANJIDIC file writes it, the old ones without a header
// included: the kanji and a blank, then the JIS code of that kanji in four hexadecimal digits (its
// EUC bytes less 0x80 each) and a blank before the fields or the end of the line. Such a line tells
// a KANJIDIC file from other files (an EDICT line of one kanji, "食 [しょく] /(n) food/", begins
// with a kanji and a blank as well).
bool IsKanjidicRecord(std::string_view line);

class CKanjidicRecord : public CEucString {
public:
    CKanjidicRecord() = default;
    CKanjidicRecord(const CJString& other) : CEucString(other) {}
    explicit CKanjidicRecord(std::string text) : CEucString(std::move(text)) {}

    // The value of the field "prefix..." that follows a blank: up to the next blank or the end of
    // the fields; empty when the record has no such field. Only the fields before the meanings are
    // searched, so that a meaning word ("{West Germany}") is never taken for a field.
    CJString GetField(std::string_view prefix) const;
    CJString GetIN() const { return GetField("IN"); }
    // The school grade; "10" when the record has none.
    CJString GetGrade() const;
    CJString GetDeRoo() const { return GetField("DR"); }
    CJString GetNewNelson() const { return GetField("V"); }
    CJString GetStrokes() const { return GetField("S"); }
    CJString GetHalpern() const { return GetField("H"); }
    CJString GetFrequency() const { return GetField("F"); }
    CJString GetHaig() const { return GetField("V"); }
    // The classical radical number.
    CJString GetRadical() const { return GetField("B"); }

    // The first two bytes: the kanji.
    CJString FirstCharacter() const { return Left(2); }

    // Empty the list, then append in record order every blank-separated word with katakana (on
    // readings), every word with kana but no katakana (kun readings), and the text of every
    // " {" ... "}" group (meanings).
    void GetOnReadings(std::vector<CJString>& list) const;
    void GetKunReadings(std::vector<CJString>& list) const;
    void GetMeaningsList(std::vector<CJString>& list) const;

    // The first max on / kun readings joined by ", ".
    CJString GetOnReadingsText(int max) const;
    CJString GetKunReadingsText(int max) const;
    // On readings, "; ", kun readings (the "; " stands even when a side is empty).
    CJString GetReadingsText(int max) const;
    // All meanings joined by "; " between the lenticular brackets (Shift-JIS 0x81 0x79 and
    // 0x81 0x7A, in an EUC record too); empty when there is no meaning.
    CJString GetMeaningsText() const;
    // The first max meanings joined by "; ", followed by "..." when more follow.
    CJString GetMeaningsShort(int max) const;
};
