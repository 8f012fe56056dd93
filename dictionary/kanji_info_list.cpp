/*
 * Collects the kanji of texts in a growing list and picks the one to show. m_kanji holds the order
 * and m_indexes the position of each kanji, so both must change together, as they do in AddKanji
 * and Clear.
 */
#include "dictionary/kanji_info_list.h"

#include "dictionary/kanjidic_file.h"

#include <unordered_set>

void CKanjiInfoList::Clear()
{
    m_kanji.clear();
    m_indexes.clear();
}

int CKanjiInfoList::AddKanji(const std::string& kanji)
{
    // The count is taken before the append, so it is the index that the new kanji will get.
    const auto [found, added] = m_indexes.try_emplace(kanji, GetCount());
    if (added) m_kanji.push_back(kanji);
    return found->second;
}

CKanjiInfoList::Choice CKanjiInfoList::AddKanjiOfText(const std::string& text, CKanjidicFile& reader)
{
    // The text's kanji, each once, in the order they stand.
    std::vector<std::string> kanji;
    std::unordered_set<std::string> seen;
    std::string last;
    const CJString sjis(text, kEncodingSjis);
    for (int i = 0; i < sjis.GetLength();) {
        if (!sjis.IsSjisDoubleByteAt(i)) {
            ++i;
            continue;
        }
        if (sjis.IsKanjiAt(i)) {
            last = text.substr(static_cast<std::size_t>(i), 2);
            if (seen.insert(last).second) kanji.push_back(last);
        }
        // Skipping both bytes keeps a trail byte from being read as the start of a character.
        i += 2;
    }
    std::vector<CJString> euc;
    euc.reserve(kanji.size());
    for (const std::string& character : kanji) euc.push_back(CJString(character, kEncodingSjis).ToEuc());
    std::vector<CKanjidicRecord> records;
    reader.GetKanjiRecords(euc, records);

    // Listed after the look-up, which may let events run: the indexes hold whatever came meanwhile.
    Choice choice;
    for (std::size_t k = 0; k < kanji.size(); ++k) {
        const int index = AddKanji(kanji[k]);
        // records[k] belongs to kanji[k], so neither list may be reordered or filtered alone. Once
        // a record is chosen, later kanji are only listed.
        if (choice.record.IsEmpty() && !records[k].IsEmpty()) choice = Choice{index, std::move(records[k])};
    }
    // For a text of kanji A, B, A without records, the last one met is A, so its index is chosen,
    // not B's.
    if (choice.record.IsEmpty() && !last.empty()) choice.index = AddKanji(last);
    return choice;
}
