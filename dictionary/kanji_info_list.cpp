#include "dictionary/kanji_info_list.h"

#include "dictionary/kanjidic_file.h"

#include <algorithm>

int CKanjiInfoList::AddKanji(const std::string& kanji)
{
    const auto found = std::find(m_kanji.begin(), m_kanji.end(), kanji);
    if (found != m_kanji.end()) return static_cast<int>(found - m_kanji.begin());
    m_kanji.push_back(kanji);
    return GetCount() - 1;
}

CKanjiInfoList::Choice CKanjiInfoList::AddKanjiOfText(const std::string& text, CKanjidicFile& reader)
{
    Choice choice;
    const CJString sjis(text, kEncodingSjis);
    for (int i = 0; i < sjis.GetLength();) {
        if (!sjis.IsSjisDoubleByteAt(i)) {
            ++i;
            continue;
        }
        if (sjis.IsKanjiAt(i)) {
            const CJString kanji = sjis.Mid(i, 2);
            // A fresh record each time: a failed look-up leaves the record as it was.
            CKanjidicRecord record;
            reader.GetKanjiRecord(kanji.ToEuc(), record);
            const int index = AddKanji(kanji.GetText());
            if (choice.record.IsEmpty()) choice = Choice{index, std::move(record)};
        }
        i += 2;
    }
    return choice;
}
