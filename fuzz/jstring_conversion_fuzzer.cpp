// Coded strings over arbitrary bytes, in both encodings: conversions and character-class tests.

#include "japanese/jstring.h"

#include <cstddef>
#include <cstdint>
#include <string>

// Every result is thrown away, so an input counts as bad only when a call itself crashes or hangs.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    // The unknown encoding runs too, so each method also meets a string without a definite
    // encoding.
    for (int encoding : {kEncodingUnknown, kEncodingSjis, kEncodingEuc}) {
        CJString s(bytes, encoding);
        const CJString euc = s.ToEuc();
        const CJString sjis = s.ToSjis();
        (void)euc.ToSjis();
        (void)sjis.ToEuc();
        (void)s.IsValid();
        (void)ShouldReadAsEuc(bytes);
        (void)s.ContainsKanji();
        (void)s.HasThreeKanjiInRow();
        (void)s.ContainsKana();
        (void)s.ContainsKatakanaEuc();
        (void)s.HasThreeKanjiInRowEuc();
        (void)s.IsAllHiraganaEuc();
        (void)s.IsKanjiWithOkurigana();
        (void)s.EndsWithVerbEnding();
        (void)s.EndsWithI();
        (void)s.Contains("\xA4\xA2");
        (void)s.FirstChar();
        const int length = s.GetLength();
        // Starts one before the first position and includes the length itself, so the position
        // methods meet both out-of-range ends; an empty string still gets -1 and 0. The cap of 64
        // bounds the work on long inputs.
        for (int i = -1; i <= length && i < 64; ++i) {
            (void)s.IsKanjiAtAnyEncoding(i);
            (void)s.IsKanjiAt(i);
            (void)s.IsSjisDoubleByteAt(i);
            (void)s.CharLength(i);
            (void)s.Find('/', i);
        }
        (void)s.IsCharBoundary(length - 1);
        // Comes last so that the queries above see the bytes as given; the next encoding builds a
        // new string.
        s.JoinLines();
    }
    return 0;
}
