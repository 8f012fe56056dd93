/*
 * Maps romaji keys to kana, for lookup one typed key at a time. The rows are written in UTF-8 and
 * converted to Shift-JIS once, when GetInstance first builds the shared table. Each entry stores
 * both the hiragana and the katakana form, and the current case is a separate process-wide flag,
 * so switching it needs no rebuild.
 */
#include "japanese/romaji_table.h"

#include "base/code_page.h"

#include <utility>

namespace {

// One spelling with its two kana forms. Keys are upper case, as the typing code raises letters
// before looking them up, and several keys may share one kana, such as SI and SHI.
struct Row {
    const char* key;
    const char* hiragana;  // UTF-8 here; the table holds Shift-JIS
    const char* katakana;
};

// The keys in their order of insertion.
const Row kRows[] = {
    {"A", "あ", "ア"}, {"I", "い", "イ"}, {"U", "う", "ウ"}, {"E", "え", "エ"}, {"O", "お", "オ"},
    {"KA", "か", "カ"}, {"KI", "き", "キ"}, {"KU", "く", "ク"}, {"KE", "け", "ケ"}, {"KO", "こ", "コ"},
    {"SA", "さ", "サ"}, {"SI", "し", "シ"}, {"SHI", "し", "シ"}, {"SU", "す", "ス"}, {"SE", "せ", "セ"},
    {"SO", "そ", "ソ"},
    {"TA", "た", "タ"}, {"TI", "ち", "チ"}, {"CHI", "ち", "チ"}, {"TU", "つ", "ツ"}, {"TSU", "つ", "ツ"},
    {"TE", "て", "テ"}, {"TO", "と", "ト"},
    {"NA", "な", "ナ"}, {"NI", "に", "ニ"}, {"NU", "ぬ", "ヌ"}, {"NE", "ね", "ネ"}, {"NO", "の", "ノ"},
    {"HA", "は", "ハ"}, {"HI", "ひ", "ヒ"}, {"FU", "ふ", "フ"}, {"HU", "ふ", "フ"}, {"HE", "へ", "ヘ"},
    {"HO", "ほ", "ホ"},
    {"MA", "ま", "マ"}, {"MI", "み", "ミ"}, {"MU", "む", "ム"}, {"ME", "め", "メ"}, {"MO", "も", "モ"},
    {"YA", "や", "ヤ"}, {"YU", "ゆ", "ユ"}, {"YO", "よ", "ヨ"},
    {"RA", "ら", "ラ"}, {"RI", "り", "リ"}, {"RU", "る", "ル"}, {"RE", "れ", "レ"}, {"RO", "ろ", "ロ"},
    {"WA", "わ", "ワ"}, {"WO", "を", "ヲ"},
    {"GA", "が", "ガ"}, {"GI", "ぎ", "ギ"}, {"GU", "ぐ", "グ"}, {"GE", "げ", "ゲ"}, {"GO", "ご", "ゴ"},
    {"ZA", "ざ", "ザ"}, {"JI", "じ", "ジ"}, {"ZU", "ず", "ズ"}, {"ZE", "ぜ", "ゼ"}, {"ZO", "ぞ", "ゾ"},
    {"DA", "だ", "ダ"}, {"DZI", "ぢ", "ヂ"}, {"DZU", "づ", "ヅ"}, {"DU", "づ", "ヅ"}, {"DE", "で", "デ"},
    {"DO", "ど", "ド"},
    {"BA", "ば", "バ"}, {"BI", "び", "ビ"}, {"BU", "ぶ", "ブ"}, {"BE", "べ", "ベ"}, {"BO", "ぼ", "ボ"},
    {"PA", "ぱ", "パ"}, {"PI", "ぴ", "ピ"}, {"PU", "ぷ", "プ"}, {"PE", "ぺ", "ペ"}, {"PO", "ぽ", "ポ"},
    {"KYA", "きゃ", "キャ"}, {"KYU", "きゅ", "キュ"}, {"KYO", "きょ", "キョ"},
    {"GYA", "ぎゃ", "ギャ"}, {"GYU", "ぎゅ", "ギュ"}, {"GYO", "ぎょ", "ギョ"},
    {"SHA", "しゃ", "シャ"}, {"SYA", "しゃ", "シャ"}, {"SHU", "しゅ", "シュ"}, {"SYU", "しゅ", "シュ"},
    {"SHE", "しぇ", "シェ"}, {"SYE", "しぇ", "シェ"}, {"SHO", "しょ", "ショ"}, {"SYO", "しょ", "ショ"},
    {"JA", "じゃ", "ジャ"}, {"ZYA", "じゃ", "ジャ"}, {"JU", "じゅ", "ジュ"}, {"ZYU", "じゅ", "ジュ"},
    {"JE", "じぇ", "ジェ"}, {"JO", "じょ", "ジョ"}, {"ZYO", "じょ", "ジョ"},
    {"CHA", "ちゃ", "チャ"}, {"TYA", "ちゃ", "チャ"}, {"CHU", "ちゅ", "チュ"}, {"TYU", "ちゅ", "チュ"},
    {"CHE", "ちぇ", "チェ"}, {"CHO", "ちょ", "チョ"}, {"TYO", "ちょ", "チョ"},
    {"NYA", "にゃ", "ニャ"}, {"NYU", "にゅ", "ニュ"}, {"NYO", "にょ", "ニョ"},
    {"HYA", "ひゃ", "ヒャ"}, {"HYU", "ひゅ", "ヒュ"}, {"HYO", "ひょ", "ヒョ"},
    {"BYA", "びゃ", "ビャ"}, {"BYU", "びゅ", "ビュ"}, {"BYO", "びょ", "ビョ"},
    {"PYA", "ぴゃ", "ピャ"}, {"PYU", "ぴゅ", "ピュ"}, {"PYO", "ぴょ", "ピョ"},
    {"FA", "ふぁ", "ファ"}, {"FI", "ふぃ", "フィ"}, {"FE", "ふぇ", "フェ"}, {"FO", "ふぉ", "フォ"},
    {"MYA", "みゃ", "ミャ"}, {"MYU", "みゅ", "ミュ"}, {"MYO", "みょ", "ミョ"},
    {"RYA", "りゃ", "リャ"}, {"RYU", "りゅ", "リュ"}, {"RYO", "りょ", "リョ"},
    {"N ", "ん", "ン"}, {"NN", "ん", "ン"},
    {"XTU", "っ", "ッ"}, {"XYA", "ゃ", "ャ"}, {"XYU", "ゅ", "ュ"}, {"XYO", "ょ", "ョ"},
    {"-", "ー", "ー"}, {"?", "？", "？"}, {"!", "！", "！"}, {".", "。", "。"}, {" ", "\u3000", "\u3000"},
    {",", "、", "、"},
};

// The flag is kept outside the table, so it survives Release; it starts as hiragana.
bool& HiraganaCase()
{
    static bool hiragana = true;
    return hiragana;
}

std::unique_ptr<CRomajiTable>& Instance()
{
    static std::unique_ptr<CRomajiTable> table;
    return table;
}

CJString ShiftJis(const char* utf8)
{
    return CJString(tessra::Utf8ToCodePage(tessra::kCodePageShiftJis, utf8), kEncodingSjis);
}

}  // namespace

bool IsHiraganaCase()
{
    return HiraganaCase();
}

void SetHiraganaCase(bool hiragana)
{
    HiraganaCase() = hiragana;
}

// Builds the table on first use, and again on the first call after Release.
CRomajiTable& CRomajiTable::GetInstance()
{
    if (!Instance()) Instance() = std::make_unique<CRomajiTable>();
    return *Instance();
}

// Destroys the table, so references and iterators obtained from it earlier must not be used
// afterwards.
void CRomajiTable::Release()
{
    Instance().reset();
}

CRomajiTable::CRomajiTable()
{
    // Assignment by key means that a later row with the same key would replace the earlier one.
    for (const Row& row : kRows) m_entries[row.key] = CRomajiKana{ShiftJis(row.hiragana), ShiftJis(row.katakana)};
}

bool CRomajiTable::HasKeyWithPrefix(std::string_view text) const
{
    // In sorted order the keys beginning with the text directly follow its position, so checking
    // the first is enough: "KY" lands on "KYA" and matches, "Q" lands on "RA" and does not. A
    // complete key also counts as its own prefix, which is why typing looks for a whole key first.
    const auto it = m_entries.lower_bound(text);
    return it != m_entries.end() && std::string_view(it->first).substr(0, text.size()) == text;
}
