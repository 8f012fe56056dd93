#include "dictionary/analysis_candidates.h"

#include "dictionary/deinflector.h"

#include <string>
#include <utility>
#include <vector>

namespace {

class CandidateBuilder {
public:
    explicit CandidateBuilder(const CJString& word) : m_word(word.GetText(), kEncodingSjis), m_n(word.GetLength()) {}

    std::string Build()
    {
        AddLine(m_word.GetText());
        for (int i = 0; i <= m_n - 2;) {
            if (m_word.IsKanjiAt(i)) {
                ScanKanjiRun(i);
                i += 2;
            } else if (Pair(i).ContainsKatakana()) {
                i = ScanKatakanaRun(i);
            } else if (Pair(i).ContainsKana()) {
                i += 2;
            } else if (m_word.IsSjisDoubleByteAt(i)) {
                i += 2;
            } else {
                i += 1;
            }
        }
        return std::move(m_candidates);
    }

private:
    // The two bytes at i.
    CJString Pair(int i) const { return m_word.Mid(i, 2); }
    // The bytes from a up to b, cut at the end of the word.
    std::string Range(int a, int b) const { return m_word.Mid(a, b - a).GetText(); }

    void AddLine(const std::string& line)
    {
        m_candidates += line;
        m_candidates += "\r\n";
    }

    void AddCandidates(const std::string& text)
    {
        std::vector<std::pair<CJString, CJString>> pairs;
        GetDeinflector().Analyze(CJString(text, kEncodingSjis), pairs);
        for (const auto& pair : pairs) AddLine(pair.second.GetText());
    }

    // A kanji run from s with its okurigana: the growing prefixes as lines, the deinflected forms
    // as candidates; at most two kanji groups.
    void ScanKanjiRun(int s)
    {
        int e = s + 2;
        bool kana = false;
        int groups = 1;
        bool go = true;
        while (go && e <= m_n - 2) {
            const CJString ch = Pair(e);
            if (m_word.IsKanjiAt(e)) {
                if (kana) {
                    AddCandidates(Range(s, e));
                    if (groups >= 2) go = false;
                    ++groups;
                    kana = false;
                }
                if (go) {
                    AddLine(Range(s, e + 2));
                    e += 2;
                }
            } else if (ch.ContainsKatakana()) {
                go = false;
            } else if (ch.ContainsKana()) {
                AddLine(Range(s, e + 2));
                kana = true;
                e += 2;
            } else if (m_word.IsSjisDoubleByteAt(e)) {
                if (kana) AddLine(Range(s, e + 2));
                go = false;
                kana = false;
            } else {
                go = false;
            }
            if (!go && kana) AddCandidates(Range(s, e));
            if (go && e >= m_n - 2) {
                if (kana) AddCandidates(Range(s, e + 2));
                go = false;
            }
        }
    }

    // A katakana run from s (the long-vowel mark counts): a line when it has three characters or
    // more. Answers where the run ends.
    int ScanKatakanaRun(int s)
    {
        int e = s + 2;
        while (e + 1 < m_n && (Range(e, e + 2) == "\x81\x5B" || Pair(e).ContainsKatakana())) e += 2;
        if (e - s > 4) AddLine(Range(s, e));
        return e;
    }

    CJString m_word;
    int m_n;
    std::string m_candidates;
};

}  // namespace

CJString BuildAnalysisCandidates(const CJString& word)
{
    return CJString(CandidateBuilder(word).Build(), kEncodingSjis);
}
