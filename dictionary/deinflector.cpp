/*
 * Produces candidate dictionary forms by cutting a word at each two-byte position and putting a
 * rule's replacement after the part that is left. The rules are written as a table of UTF-8
 * literals with a guard function each; the constructor converts them to Shift-JIS and groups them
 * by key, and Analyze looks up the kana at each position and runs the guards. The guards share the
 * Endings class, which compares the text at a byte position with a list of endings. Several rules
 * can fire for one word, and wrong forms among the results are expected.
 */
#include "dictionary/deinflector.h"

#include "base/code_page.h"

#include <initializer_list>
#include <memory>
#include <string_view>

namespace {

const char* const kType2 = "Type-2";

// The literals here are UTF-8 while the words are Shift-JIS, so keys, endings and replacements
// must all pass through this before they can match.
std::string Sjis(std::string_view utf8)
{
    return tessra::Utf8ToCodePage(tessra::kCodePageShiftJis, utf8);
}

// True when one of the endings (Shift-JIS, converted once) starts at pos of the word.
class Endings {
public:
    Endings(std::initializer_list<const char*> utf8)
    {
        for (const char* ending : utf8) m_endings.push_back(Sjis(ending));
    }
    bool At(const CJString& word, int pos) const
    {
        // A position equal to the length is allowed, as when the key is the last kana: the rest is
        // then empty and no ending matches. Anything beyond must be refused here, because substr
        // would throw.
        if (pos < 0 || pos > word.GetLength()) return false;
        const std::string_view rest = std::string_view(word.GetText()).substr(static_cast<std::size_t>(pos));
        for (const std::string& ending : m_endings) {
            if (rest.substr(0, ending.size()) == ending) return true;
        }
        return false;
    }

private:
    std::vector<std::string> m_endings;
};

// The guard for kana that can end a dictionary form themselves, so the form is offered whatever
// follows.
bool Always(const CJString& /*word*/, int /*pos*/)
{
    return true;
}

bool FollowedByPolite(const CJString& word, int pos)
{
    static const Endings endings{"ます", "ました", "ません"};
    return endings.At(word, pos);
}

bool FollowedByNegative(const CJString& word, int pos)
{
    static const Endings endings{"ない", "なかった", "なければ", "なくちゃ", "なくても"};
    return endings.At(word, pos);
}

bool FollowedByTaTe(const CJString& word, int pos)
{
    static const Endings endings{"た", "て"};
    return endings.At(word, pos);
}

bool FollowedByAuxiliary(const CJString& word, int pos)
{
    static const Endings endings{"ましょう", "ながら", "そう", "すぎ", "やすい", "にくい"};
    return endings.At(word, pos);
}

bool FollowedByPassiveCausative(const CJString& word, int pos)
{
    static const Endings endings{"れ", "せ"};
    // The second test starts 2 bytes on, past the れ or せ. In 書かれます the key か is at byte 2, れ at 4
    // and ます at 6, so 書く is offered; れ or せ without a polite or negative ending after it is not
    // enough.
    return endings.At(word, pos) && (FollowedByPolite(word, pos + 2) || FollowedByNegative(word, pos + 2));
}

bool FollowedByDaDe(const CJString& word, int pos)
{
    static const Endings endings{"だ", "で"};
    return endings.At(word, pos);
}

bool FollowedByConditional(const CJString& word, int pos)
{
    static const Endings endings{"ば"};
    // Besides ば (書けば) this takes the polite and negative endings, so that potential forms such as
    // 書けます and 書けない also lead to 書く.
    return endings.At(word, pos) || FollowedByPolite(word, pos) || FollowedByNegative(word, pos);
}

bool FollowedByIchidanEnding(const CJString& word, int pos)
{
    static const Endings endings{"ろ", "れば", "られ", "させ"};
    return endings.At(word, pos);
}

bool FollowedByVolitional(const CJString& word, int pos)
{
    static const Endings endings{"う"};
    return endings.At(word, pos);
}

// Serves the past of adjectives: in 高かった the key か is followed by った, and the replacement い gives
// 高い.
bool FollowedByTta(const CJString& word, int pos)
{
    static const Endings endings{"った"};
    return endings.At(word, pos);
}

struct RuleRow {
    const char* key;  // one kana, or "Type-2"
    const char* replacement;
    DeinflectionTest predicate;
};

// The rules in table order; within a key, the order of the candidates they produce.
const RuleRow kRuleRows[] = {
    {"い", "い", Always}, {"い", "う", FollowedByPolite}, {"い", "う", FollowedByAuxiliary},
    {"い", "く", FollowedByTaTe}, {"い", "ぐ", FollowedByDaDe},
    {"し", "し", Always}, {"し", "す", FollowedByPolite}, {"し", "す", FollowedByAuxiliary}, {"し", "す", FollowedByTaTe},
    {"く", "く", Always}, {"く", "い", Always},
    {"ぐ", "ぐ", Always}, {"む", "む", Always}, {"ぶ", "ぶ", Always}, {"ぬ", "ぬ", Always}, {"る", "る", Always},
    {"う", "う", Always}, {"つ", "つ", Always}, {"す", "す", Always},
    {"き", "く", FollowedByPolite}, {"き", "く", FollowedByAuxiliary},
    {"ぎ", "ぐ", FollowedByPolite}, {"ぎ", "ぐ", FollowedByAuxiliary},
    {"み", "む", FollowedByPolite}, {"み", "む", FollowedByAuxiliary},
    {"び", "ぶ", FollowedByPolite}, {"び", "ぶ", FollowedByAuxiliary},
    {"に", "ぬ", FollowedByPolite}, {"に", "ぬ", FollowedByAuxiliary},
    {"り", "る", FollowedByPolite}, {"り", "る", FollowedByAuxiliary},
    {"ち", "つ", FollowedByPolite}, {"ち", "つ", FollowedByAuxiliary},
    {"か", "く", FollowedByNegative}, {"か", "く", FollowedByPassiveCausative}, {"か", "い", FollowedByTta},
    {"が", "ぐ", FollowedByNegative}, {"が", "ぐ", FollowedByPassiveCausative},
    {"ま", "む", FollowedByNegative}, {"ま", "む", FollowedByPassiveCausative},
    {"ば", "ぶ", FollowedByNegative}, {"ば", "ぶ", FollowedByPassiveCausative},
    {"な", "ぬ", FollowedByNegative}, {"な", "ぬ", FollowedByPassiveCausative},
    {"ら", "る", FollowedByNegative}, {"ら", "る", FollowedByPassiveCausative},
    {"わ", "う", FollowedByNegative}, {"わ", "う", FollowedByPassiveCausative},
    {"た", "つ", FollowedByNegative}, {"た", "つ", FollowedByPassiveCausative},
    {"さ", "す", FollowedByNegative}, {"さ", "す", FollowedByPassiveCausative},
    {"っ", "く", FollowedByTaTe}, {"っ", "る", FollowedByTaTe}, {"っ", "う", FollowedByTaTe}, {"っ", "つ", FollowedByTaTe},
    {"ん", "む", FollowedByDaDe}, {"ん", "ぶ", FollowedByDaDe}, {"ん", "ぬ", FollowedByDaDe},
    {"こ", "く", FollowedByVolitional}, {"ご", "ぐ", FollowedByVolitional}, {"も", "む", FollowedByVolitional},
    {"ぼ", "ぶ", FollowedByVolitional}, {"の", "ぬ", FollowedByVolitional}, {"ろ", "る", FollowedByVolitional},
    {"お", "う", FollowedByVolitional}, {"と", "つ", FollowedByVolitional}, {"そ", "す", FollowedByVolitional},
    {"け", "く", FollowedByConditional}, {"げ", "ぐ", FollowedByConditional}, {"め", "む", FollowedByConditional},
    {"べ", "ぶ", FollowedByConditional}, {"ね", "ぬ", FollowedByConditional}, {"れ", "る", FollowedByConditional},
    {"え", "う", FollowedByConditional}, {"て", "つ", FollowedByConditional}, {"せ", "す", FollowedByConditional},
    {"よ", "る", FollowedByVolitional},
    {"Type-2", "る", FollowedByPolite}, {"Type-2", "る", FollowedByAuxiliary}, {"Type-2", "る", FollowedByNegative},
    {"Type-2", "る", FollowedByTaTe}, {"Type-2", "る", FollowedByIchidanEnding},
};

}  // namespace

CDeinflector::CDeinflector()
{
    for (const RuleRow& row : kRuleRows) {
        // The marker is compared by content, since equal literals need not share an address. It
        // stays unconverted and is six bytes long, so the two-byte lookups in Analyze can never
        // hit it.
        const std::string key = std::string_view(row.key) == kType2 ? std::string(kType2) : Sjis(row.key);
        // Appending keeps the table order within a key, which is the order in which Analyze emits
        // the candidates.
        m_rules[key].push_back({CJString(Sjis(row.replacement), kEncodingSjis), row.predicate});
    }
}

std::size_t CDeinflector::GetRuleCount() const
{
    std::size_t count = 0;
    for (const auto& [key, rules] : m_rules) count += rules.size();
    return count;
}

void CDeinflector::Analyze(const CJString& word, std::vector<std::pair<CJString, CJString>>& out) const
{
    const int n = word.GetLength();
    // The table must keep at least one "Type-2" row: at() throws when the key is missing.
    const std::vector<DeinflectionRule>& type2 = m_rules.at(kType2);
    // Starting at 2 keeps at least the first character as the stem. For 食べます (8 bytes) position 2
    // gives 食ぶ by the key べ, position 4 gives 食べる by "Type-2", and position 6 gives 食べます by the
    // key す.
    for (int i = 2; i <= n - 2; i += 2) {
        const auto keyed = m_rules.find(word.GetText().substr(static_cast<std::size_t>(i), 2));
        if (keyed != m_rules.end()) {
            for (const DeinflectionRule& rule : keyed->second) {
                // The guard looks behind the key kana, at i + 2. All rules whose guard holds fire:
                // 待って has っ before て, which gives 待く, 待る, 待う and 待つ.
                if (rule.predicate(word, i + 2)) {
                    out.emplace_back(word, CJString(word.Left(i).GetText() + rule.replacement.GetText(), kEncodingSjis));
                }
            }
        }
        for (const DeinflectionRule& rule : type2) {
            // These rules have no key kana, so the ending itself must start at i, and everything
            // from there on gives way to る.
            if (rule.predicate(word, i)) {
                out.emplace_back(word, CJString(word.Left(i).GetText() + rule.replacement.GetText(), kEncodingSjis));
            }
        }
    }
}

CDeinflector& GetDeinflector()
{
    static const std::unique_ptr<CDeinflector> holder = std::make_unique<CDeinflector>();
    return *holder;
}
