/*
 * Finds kanji records by reading the dictionary from its top. Lookups of given kanji ask the cache
 * first and read the file only for the rest. A text query lives across calls: BeginQuery opens the
 * file and stores the patterns, and each QueryNext reads on from where the last match was
 * returned, until the end of the file or Stop closes it. FindWholeWord uses the same patterns but
 * takes its lines from a table in memory. The counted passes share m_pos and m_range, so one that
 * reached the end of the file sets the line total for the next progress bar.
 */
#include "dictionary/kanjidic_file.h"

#include "base/classic_scan.h"
#include "base/code_page.h"
#include "base/lead_bytes.h"
#include "dictionary/kanji_cache.h"
#include "dictionary/kanjidic_word_table.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <sstream>
#include <unordered_map>

namespace {

constexpr int kEuc = tessra::kCodePageEucJp;
constexpr std::size_t npos = std::string_view::npos;

// The 214 classical radicals in order; "-" marks the six that are drawn from pictures.
constexpr const char* kRadicals =
    "一 - 丶 丿 乙 亅 二 亠 人 儿 入 八 冂 冖 冫 几 凵 刀 力 勹 匕 匚 匸 十 卜 卩 厂 厶 又 口 囗 土 士 夂 - 夕 大 女 子 "
    "宀 寸 小 尢 尸 屮 山 川 工 己 巾 干 幺 广 廴 廾 弋 弓 - 彡 彳 心 戈 戸 手 支 攴 文 斗 斤 方 无 日 曰 月 木 欠 止 歹 殳 "
    "毋 比 毛 氏 气 水 火 爪 父 爻 爿 片 牙 牛 犬 玄 玉 瓜 瓦 甘 生 用 田 疋 - 癶 白 皮 皿 目 矛 矢 石 示 - 禾 穴 立 竹 米 "
    "糸 缶 罘 羊 羽 老 而 耒 耳 聿 肉 臣 自 至 臼 舌 舛 舟 艮 色 艸 虍 虫 血 行 衣 襾 見 角 言 谷 豆 豕 豸 貝 赤 走 足 身 車 "
    "辛 辰 - 邑 酉 釆 里 金 長 門 阜 隶 隹 雨 青 非 面 革 韋 韭 音 頁 風 飛 食 首 香 馬 骨 高 髟 鬥 鬯 鬲 鬼 魚 鳬 鹵 鹿 麦 "
    "麻 黄 黍 黒 黹 黽 鼎 鼓 鼡 鼻 斉 歯 竜 亀 龠";
constexpr int kRadicalCount = 214;

const std::array<std::string, kRadicalCount + 1>& RadicalTable()
{
    // Built once, on the first call. A radical's number is its index, so slot 0 stays empty, as do
    // the slots of the "-" entries, which still use up a number: 丶 is 3 because the "-" before it
    // counts as 2.
    static const std::array<std::string, kRadicalCount + 1> table = [] {
        std::array<std::string, kRadicalCount + 1> radicals;
        std::istringstream words(kRadicals);
        std::string word;
        for (int n = 1; n <= kRadicalCount && words >> word; ++n) {
            if (word != "-") radicals[static_cast<std::size_t>(n)] = tessra::Utf8ToCodePage(tessra::kCodePageShiftJis, word);
        }
        return radicals;
    }();
    return table;
}

// The first occurrence of the pattern that is not part of a romanisation field (right after a "W"
// or a "Y"); npos when there is none.
std::size_t FindOutsideRomanisation(std::string_view line, std::string_view pattern)
{
    for (std::size_t at = tessra::FindOnBoundary(kEuc, line, pattern); at != npos;) {
        if (at == 0 || (line[at - 1] != 'W' && line[at - 1] != 'Y')) return at;
        if (at >= line.size()) break;
        // A rejected hit is stepped over by one whole character, so the next search starts on a
        // character boundary and can still find an overlapping occurrence.
        at = tessra::FindOnBoundary(kEuc, line, pattern, at + tessra::CharLength(kEuc, line, at));
    }
    return npos;
}

}  // namespace

// The keys are the positions of the "-" entries in kRadicals, so a radical without a name has a
// picture id instead. Both lists have to change together.
CKanjidicFile::CKanjidicFile()
    : m_radicalVariants{{"2", 170}, {"35", 171}, {"58", 172}, {"104", 173}, {"114", 174}, {"162", 175}}
{
    m_key = kKanjidicKey;
    m_range = 6000;
}

CKanjidicFile::~CKanjidicFile() = default;

std::unique_ptr<std::FILE, FileCloser> CKanjidicFile::OpenKanjidic() const
{
    std::string error;
    return OpenLineFile(GetFileName(), error);
}

void CKanjidicFile::GetKanjiRecord(const CJString& kanji, CKanjidicRecord& record)
{
    if (kanji.GetLength() != 2) return;
    if (CacheFind(kanji, record)) return;
    const std::unique_ptr<std::FILE, FileCloser> file = OpenKanjidic();
    if (!file) return;
    std::string line;
    while (ReadWholeLine(file.get(), line)) {
        if (BeginsWithKanjiAndBlank(line) && line.compare(0, 2, kanji.GetText()) == 0) {
            record = CKanjidicRecord(std::move(line));
            CacheAdd(record);
            return;
        }
    }
    // A kanji the file lacks is not cached, so asking for it again reads the whole file again.
    record = CKanjidicRecord();
}

bool CKanjidicFile::GetKanjiRecords(const std::vector<CJString>& kanji, std::vector<CKanjidicRecord>& records)
{
    records.assign(kanji.size(), CKanjidicRecord());
    // The kanji still to find, by their two bytes, and where their records go.
    std::unordered_map<std::string, std::vector<std::size_t>> missing;
    for (std::size_t i = 0; i < kanji.size(); ++i) {
        if (kanji[i].GetLength() != 2 || CacheFind(kanji[i], records[i])) continue;
        // A kanji asked for twice shares one entry with both positions, so a single line of the
        // file fills both and the map still runs empty.
        missing[kanji[i].GetText()].push_back(i);
    }
    if (missing.empty()) return true;
    const std::unique_ptr<std::FILE, FileCloser> file = OpenKanjidic();
    if (!file) return true;
    StartPass();
    OpenProgress();
    bool stopped = false;
    bool wholeFile = true;
    std::string line;
    while (ReadWholeLine(file.get(), line)) {
        if (CountLines(1)) {
            stopped = true;
            break;
        }
        if (!BeginsWithKanjiAndBlank(line)) continue;
        const auto found = missing.find(line.substr(0, 2));
        if (found == missing.end()) continue;
        const CKanjidicRecord record(std::move(line));
        CacheAdd(record);
        for (const std::size_t i : found->second) records[i] = record;
        missing.erase(found);
        // The text was moved into the record; a fresh string gives the next read a defined start.
        line = std::string();
        if (missing.empty()) {
            // The pass ended before the end of the file, so m_pos is not the file's line count and
            // must not become m_range.
            wholeFile = false;
            break;
        }
    }
    CloseProgress();
    // A whole pass tells the bar of the next one how many lines the file has.
    if (!stopped && wholeFile) m_range = m_pos;
    return !stopped;
}

// The caller's text has to carry its own blanks: " IN12 " does not match "IN123", while " IN12"
// would.
CKanjidicRecord CKanjidicFile::FindByField(const std::string& fieldText)
{
    const std::unique_ptr<std::FILE, FileCloser> file = OpenKanjidic();
    if (!file) return {};
    std::string line;
    while (ReadWholeLine(file.get(), line)) {
        if (!BeginsWithKanjiAndBlank(line)) continue;
        CKanjidicRecord record(std::move(line));
        if (record.Contains(fieldText)) {
            CacheAdd(record);
            return record;
        }
        line = std::string();
    }
    return {};
}

std::vector<CKanjidicRecord> CKanjidicFile::FindIndexRange(std::string_view code, int from, int to)
{
    std::vector<CKanjidicRecord> found;
    if (to < from) return found;
    // The subtraction is done in 64 bits because to - from can overflow an int when the bounds lie
    // far apart.
    const auto count = static_cast<std::size_t>(std::min<std::int64_t>(std::int64_t{to} - from + 1, kMaxIndexRows));
    const std::unique_ptr<std::FILE, FileCloser> file = OpenKanjidic();
    if (!file) return found;
    // Sized only after the file is open, so an unreadable file gives no rows instead of a list of
    // empty ones.
    found.resize(count);
    StartPass();
    OpenProgress();
    bool stopped = false;
    std::string line;
    while (ReadWholeLine(file.get(), line)) {
        if (CountLines(1)) {
            stopped = true;
            break;
        }
        if (!BeginsWithKanjiAndBlank(line)) continue;
        // Words with a blank on both sides, as " IN12 " is found.
        std::size_t start = line.find(' ');
        while (start != std::string::npos) {
            const std::size_t end = line.find(' ', start + 1);
            if (end == std::string::npos) break;
            const std::string_view word(line.data() + start + 1, end - start - 1);
            if (word.size() > code.size() && word.compare(0, code.size(), code) == 0) {
                const std::string_view digits = word.substr(code.size());
                int n = 0;
                const auto [rest, error] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
                // The number must be written just as FindByField would search for it, so "IN012"
                // does not count as 12. Testing n >= from first keeps the difference from being
                // negative before the unsigned cast. With from 10 and to 12, count is 3 and "IN11"
                // goes to slot 1.
                if (error == std::errc() && rest == digits.data() + digits.size() && std::to_string(n) == digits &&
                    n >= from && static_cast<std::size_t>(std::int64_t{n} - from) < count) {
                    CKanjidicRecord& slot = found[static_cast<std::size_t>(n - from)];
                    // The first record in the file keeps the slot. The line is copied, not moved,
                    // because its later words are still to be read.
                    if (slot.IsEmpty()) slot = CKanjidicRecord(line);
                }
            }
            start = end;
        }
    }
    CloseProgress();
    if (stopped) {
        // After Stop an empty slot may only mean that its line was not reached. With 1, 2 and 4
        // found, just the rows of 1 and 2 stay.
        std::size_t kept = 0;
        while (kept < found.size() && !found[kept].IsEmpty()) ++kept;
        found.resize(kept);
    } else {
        m_range = m_pos;
    }
    return found;
}

CKanjidicRecord CKanjidicFile::BeginQuery(const CJString& text, bool wholeWord, bool exactEnding)
{
    m_queryFile = OpenKanjidic();
    if (!m_queryFile) return {};
    StartPass();
    OpenProgress();

    const std::vector<std::string> patterns = MakePatterns(text.GetText(), wholeWord, exactEnding);
    for (std::string& pattern : m_patterns) pattern.clear();
    // MakePatterns returns at most kMaxPatterns texts, the plain one and up to four dotted ones,
    // so they fit the array.
    std::copy(patterns.begin(), patterns.end(), m_patterns);
    m_queryPatterns = patterns;
    m_patternCount = exactEnding ? 1 : std::max(1, static_cast<int>(text.GetText().size()) / 2);
    return QueryNext();
}

// Positions are counted in steps of two bytes, one EUC kana each. For たべる (6 bytes) the loop runs
// for i = 1 and 2 and adds たべ.る and た.べる; i stops below length / 2, so the dot never comes first.
// The plain word is always pattern 0.
std::vector<std::string> CKanjidicFile::MakePatterns(const std::string& word, bool wholeWord, bool exactEnding)
{
    const auto length = static_cast<int>(word.size());
    std::vector<std::string> patterns{word};
    if (!exactEnding) {
        // The okurigana dot placed before the last one to four characters.
        for (int i = 1; i < kMaxPatterns && i < length / 2; ++i) {
            patterns.push_back(word.substr(0, static_cast<std::size_t>(length - 2 * i)) + "." +
                               word.substr(static_cast<std::size_t>(length - 2 * i)));
        }
    }
    if (wholeWord) {
        // The delimiters are chosen from the undivided word and apply to all its patterns: blanks
        // for a reading, braces for a meaning.
        const bool kana = CJString(word, kEncodingEuc).ContainsKanaEuc();
        for (std::string& pattern : patterns) pattern = kana ? " " + pattern + " " : "{" + pattern + "}";
    }
    return patterns;
}

bool CKanjidicFile::MatchesPatterns(std::string_view line, const std::vector<std::string>& patterns)
{
    return std::any_of(patterns.begin(), patterns.end(),
                       [line](const std::string& pattern) { return FindOutsideRomanisation(line, pattern) != npos; });
}

std::vector<CKanjidicRecord> CKanjidicFile::FindWholeWord(const CJString& text, bool exactEnding)
{
    // One table serves all readers. Load runs on every call and reads the file again only when it
    // has changed.
    static CKanjidicWordTable table;
    std::vector<CKanjidicRecord> records;
    if (!table.Load(GetFileName())) return records;
    const std::vector<std::string> patterns = MakePatterns(text.GetText(), true, exactEnding);
    for (std::string& record : table.Find(patterns, [&patterns](std::string_view line) { return MatchesPatterns(line, patterns); })) {
        records.emplace_back(std::move(record));
    }
    return records;
}

CKanjidicRecord CKanjidicFile::QueryNext()
{
    if (!m_queryFile) return {};
    std::string line;
    for (;;) {
        if (!ReadWholeLine(m_queryFile.get(), line)) {
            // Dropping the file is what ends the query: IsQueryRunning turns false and further
            // calls return an empty record at once. Only this exit updates m_range, since a
            // stopped pass has not counted all lines.
            m_queryFile.reset();
            CloseProgress();
            m_range = m_pos;
            return {};
        }
        if (CountLines(1)) {
            m_queryFile.reset();
            CloseProgress();
            return {};
        }
        if (!BeginsWithKanjiAndBlank(line)) continue;
        if (MatchesPatterns(line, m_queryPatterns)) return CKanjidicRecord(std::move(line));
    }
}

CJString CKanjidicFile::GetRadicalName(std::string_view numberText)
{
    const std::optional<std::int64_t> number = tessra::ScanInteger(numberText);
    if (!number || *number < 1 || *number > kRadicalCount) return CJString(kEncodingSjis);
    return CJString(RadicalTable()[static_cast<std::size_t>(*number)], kEncodingSjis);
}

// The number is compared as text, so "2" gives 170 but "02" gives 0, unlike GetRadicalName, which
// scans its argument as an integer.
int CKanjidicFile::GetRadicalId(const std::string& numberText) const
{
    const auto found = m_radicalVariants.find(numberText);
    return found == m_radicalVariants.end() ? 0 : found->second;
}

// All callers share one reader and so one running query: a second BeginQuery replaces the file and
// patterns of the first.
CKanjidicFile& GetProcessKanjidicFile()
{
    static CKanjidicFile reader;
    return reader;
}
