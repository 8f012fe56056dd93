#include "dictionary/edict_file.h"

#include "base/prompter.h"
#include "dictionary/byte_search.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <set>

namespace {

constexpr std::size_t npos = std::string_view::npos;
constexpr std::size_t kUnknown = npos - 1;           // the next occurrence is still to be searched
constexpr std::size_t kBlockSize = 1 << 20;          // ~14,000 EDICT lines

bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

}  // namespace

CEdictFile::CEdictFile()
{
    m_range = 80000;
}

CEdictFile::~CEdictFile()
{
    CloseFiles();
}

bool CEdictFile::SplitQuery(std::string_view query, std::vector<std::string>& terms)
{
    terms.clear();
    const std::size_t zero = query.find('\0');
    if (zero != npos) query = query.substr(0, zero);
    std::size_t pos = 0;
    while (pos < query.size()) {
        std::size_t end = query.find_first_of("\r\n", pos);
        if (end == npos) end = query.size();
        std::string term(query.substr(pos, end - pos));
        pos = end;
        while (pos < query.size() && IsBlank(query[pos])) ++pos;
        if (term.size() < 2) return false;
        const bool infinitive = term.compare(0, 3, "to ") == 0 && term.size() > 3;
        terms.push_back(term);
        if (infinitive) terms.push_back(term.substr(3));
    }
    return !terms.empty();
}

bool CEdictFile::Open(const CJString& query, int n, int mode)
{
    return Open(query, GetEdictFileInfo(n), mode);
}

bool CEdictFile::Open(const CJString& query, const EdictFileInfo& info, int mode)
{
    CloseFiles();
    StartPass();
    m_mode = mode;
    if (!info.active) return false;
    m_range = info.lineCount;

    // The guarded open: a FIFO or a device in the dictionary's place is refused at once.
    std::string error;
    std::unique_ptr<std::FILE, FileCloser> dict = OpenLineFile(info.dictFile, error);
    EdictFileStamp stamp;
    if (dict && !GetFileStamp(::fileno(dict.get()), stamp)) error = std::strerror(errno);
    if (!error.empty()) {
        tessra::ShowMessage("Edict file error\n" + tessra::ToPromptText(info.dictFile) + ": " + error + ".", "file error");
        return false;
    }
    if (!SplitQuery(query.GetText(), m_terms)) return false;
    m_lowerTerms.clear();
    for (const std::string& term : m_terms) m_lowerTerms.push_back(HasAsciiLetter(term) ? LowerAscii(term) : std::string());

    m_dict = std::move(dict);
    m_dictSize = stamp.size;
    // A record without a line count: the bar follows an estimate from the file size.
    if (m_range <= 0) m_range = static_cast<int>(std::min<std::uint64_t>(m_dictSize / 64, 0x7FFFFFFF));
    m_useIndex = OpenIndex(info);
    if (m_useIndex) {
        m_curTerm = 0;
        m_curIndex = FindFirstCandidate(m_terms.front());
        GetProgress().SetMode(tessra::IProgress::kTextMode);
    } else {
        // A small file gets a block of its own size (a line longer than the block grows it).
        m_block.assign(static_cast<std::size_t>(std::min<std::uint64_t>(kBlockSize, m_dictSize + 64)), '\0');
        m_blockSize = m_scan = m_whole = 0;
        m_atEnd = false;
        m_nextHit.assign(m_terms.size(), kUnknown);
        GetProgress().SetMode(tessra::IProgress::kBarMode);
    }
    OpenProgress();
    GetProgress().SetText(info.title);
    return true;
}

void CEdictFile::CloseFiles()
{
    m_dict.reset();
    m_index.Close();
    m_reported = {};
    m_line = std::string();
    m_block.clear();
    m_block.shrink_to_fit();
}

void CEdictFile::Close()
{
    CloseFiles();
    CloseProgress();
}

std::unique_ptr<CStackEntry> CEdictFile::Search()
{
    if (!m_dict) return nullptr;
    return m_useIndex ? SearchIndex() : SearchLinear();
}

std::unique_ptr<CStackEntry> CEdictFile::MakeEntry(std::string_view line)
{
    return MakeEntry(CEdictEntry{std::string(line)});
}

std::unique_ptr<CStackEntry> CEdictFile::MakeEntry(const CEdictEntry& edict)
{
    auto entry = std::make_unique<CStackEntry>(nullptr, 0);
    std::string kanji = edict.GetKanji().GetText();
    std::string reading = edict.GetReading().GetText();
    if (reading.empty()) reading = kanji;
    entry->SetAttr1(std::move(kanji));
    entry->SetAttr2(std::move(reading));
    entry->SetAttr3(edict.GetMeaning(true).GetText());
    entry->SetCommon(edict.IsCommon());
    entry->SetWordType(edict.GetTypes().GetText());
    return entry;
}

bool CEdictFile::LineMatches(std::string_view line) const
{
    return EntryMatches(CEdictEntry{std::string(line)});
}

bool CEdictFile::EntryMatches(const CEdictEntry& entry) const
{
    for (const std::string& term : m_terms) {
        if (!entry.MatchesTerm(term)) continue;
        if (m_mode == 0) return true;
        if (entry.GetKanji().GetText() == term || entry.GetReading().GetText() == term ||
            EqualsNoCase(entry.GetMeaning(true).GetText(), term)) {
            return true;
        }
    }
    return false;
}

bool CEdictFile::IsTerm(std::string_view text) const
{
    return std::any_of(m_terms.begin(), m_terms.end(), [text](const std::string& term) { return term == text; });
}

bool CEdictFile::TermAt(std::string_view text, int pos) const
{
    if (pos < 0) return false;
    const auto at = static_cast<std::size_t>(pos);
    return std::any_of(m_terms.begin(), m_terms.end(), [text, at](const std::string& term) {
        return at <= text.size() && text.substr(at, term.size()) == term;
    });
}

bool CEdictFile::TermAtEnd(std::string_view text) const
{
    return std::any_of(m_terms.begin(), m_terms.end(), [text](const std::string& term) {
        return term.size() <= text.size() && text.substr(text.size() - term.size()) == term;
    });
}

// ---- index search

bool CEdictFile::OpenIndex(const EdictFileInfo& info)
{
    if (info.indexFile.empty()) return false;
    // The indexes found stale in this process, so that each is reported once (until it matches).
    static std::set<std::string> reportedStale;
    EdictFileStamp stamp;
    const int fd = ::fileno(m_dict.get());
    const EdictIndexState state = GetFileStamp(fd, stamp) ? m_index.Open(info.indexFile, stamp) : EdictIndexState::Stale;
    if (state == EdictIndexState::Stale && reportedStale.insert(info.indexFile).second) {
        tessra::ShowMessage("The index of the dictionary \"" + info.title +
                                "\" is out of date and should be rebuilt in the dictionary setup:\n" + info.indexFile +
                                "\nUntil then the dictionary is searched without it.",
                            "Dictionary index", tessra::PromptIcon::Warning);
    }
    if (state == EdictIndexState::Matches) reportedStale.erase(info.indexFile);
    // Keys start at the characters that are not ASCII: a term beginning with ASCII is scanned for.
    const bool answers = std::all_of(m_terms.begin(), m_terms.end(),
                                     [](const std::string& term) { return static_cast<unsigned char>(term[0]) >= 0x80; });
    if (state == EdictIndexState::Matches && answers) return true;
    m_index.Close();
    return false;
}

std::uint32_t CEdictFile::FindFirstCandidate(const std::string& term)
{
    const int fd = ::fileno(m_dict.get());
    std::uint32_t low = 0;
    std::uint32_t high = m_index.GetCount();
    std::string text;
    while (low < high) {
        const std::uint32_t mid = low + (high - low) / 2;
        std::uint32_t offset = 0;
        std::size_t got = 0;
        text.resize(term.size() + 1);
        if (!m_index.GetOffset(mid, offset) || offset == 0 || !ReadFileAt(fd, offset - 1, text.data(), text.size(), got)) got = 0;
        text.resize(got);
        if (CompareKey(term, text) > 0) low = mid + 1;
        else high = mid;
    }
    return low;
}

bool CEdictFile::ReadLineAround(std::uint64_t key, std::uint64_t& lineStart)
{
    constexpr std::uint64_t kBefore = 512;
    constexpr std::uint64_t kAfter = 1536;
    std::uint64_t start = key > kBefore ? key - kBefore : 0;
    std::uint64_t end = std::min(m_dictSize, key + kAfter);
    for (;;) {
        m_line.resize(static_cast<std::size_t>(end - start));
        std::size_t got = 0;
        if (!ReadFileAt(::fileno(m_dict.get()), start, m_line.data(), m_line.size(), got)) return false;
        const auto at = static_cast<std::size_t>(key - start);
        if (at >= got) return false;
        const void* before = ::memrchr(m_line.data(), '\n', at);
        const void* after = std::memchr(m_line.data() + at, '\n', got - at);
        const bool whole = (before != nullptr || start == 0) && (after != nullptr || start + got >= m_dictSize);
        if (whole) {
            const std::size_t first = before ? static_cast<std::size_t>(static_cast<const char*>(before) - m_line.data()) + 1 : 0;
            std::size_t last = after ? static_cast<std::size_t>(static_cast<const char*>(after) - m_line.data()) : got;
            if (last > first && m_line[last - 1] == '\r') --last;
            m_line.resize(last);
            m_line.erase(0, first);
            lineStart = start + first;
            m_keyAt = at - first;
            return true;
        }
        // A line longer than the block: read more on the side where it goes on.
        if (before == nullptr && start > 0) start = key > 4 * (key - start) ? key - 4 * (key - start) : 0;
        if (after == nullptr) end = std::min(m_dictSize, end + 4 * (end - key));
    }
}

std::unique_ptr<CStackEntry> CEdictFile::SearchIndex()
{
    while (m_curTerm < m_terms.size()) {
        const std::string& term = m_terms[m_curTerm];
        std::uint32_t offset = 0;
        std::uint64_t lineStart = 0;
        // An offset outside the dictionary belongs to no key (a damaged index): it is passed over
        // like a key of another text, without ending the term's run.
        const bool key = m_index.GetOffset(m_curIndex, offset);
        const bool line = key && offset > 0 && offset <= m_dictSize && ReadLineAround(offset - 1, lineStart);
        const std::string_view keyText = line ? std::string_view(m_line).substr(m_keyAt) : std::string_view();
        if (!key || (line && CompareKey(term, keyText, term.size()) != 0)) {
            if (++m_curTerm < m_terms.size()) m_curIndex = FindFirstCandidate(m_terms[m_curTerm]);
            continue;
        }
        if (AskStop()) return nullptr;
        ++m_curIndex;
        if (!line || !m_reported.insert(lineStart).second) continue;
        const CEdictEntry entry{m_line};
        // The key holds the term as it stands: the line holds it on a character boundary.
        if ((m_mode == 0 && keyText.substr(0, term.size()) == term) || EntryMatches(entry)) return MakeEntry(entry);
    }
    return nullptr;
}

// ---- scan

bool CEdictFile::FillBuffer()
{
    // Keep the line that is still being read, then fill the block behind it.
    std::memmove(m_block.data(), m_block.data() + m_whole, m_blockSize - m_whole);
    m_blockSize -= m_whole;
    m_scan = m_whole = 0;
    std::fill(m_nextHit.begin(), m_nextHit.end(), kUnknown);
    for (;;) {
        if (m_blockSize == m_block.size()) m_block.resize(m_block.size() * 2);  // a line longer than the block
        const std::size_t searchFrom = m_blockSize;
        if (!m_atEnd) {
            const std::size_t got = std::fread(m_block.data() + m_blockSize, 1, m_block.size() - m_blockSize, m_dict.get());
            m_blockSize += got;
            if (got == 0) m_atEnd = true;
        }
        // The kept start of a line holds no LF: only the bytes just read are searched.
        const void* lf = ::memrchr(m_block.data() + searchFrom, '\n', m_blockSize - searchFrom);
        if (lf != nullptr) {
            m_whole = static_cast<std::size_t>(static_cast<const char*>(lf) - m_block.data()) + 1;
            return true;
        }
        if (m_atEnd) {
            m_whole = m_blockSize;  // the last line has no line end
            return m_whole > 0;
        }
    }
}

std::unique_ptr<CStackEntry> CEdictFile::SearchLinear()
{
    for (;;) {
        if (m_scan >= m_whole && !FillBuffer()) return nullptr;
        const std::string_view block(m_block.data(), m_whole);
        std::size_t hit = npos;
        for (std::size_t t = 0; t < m_terms.size(); ++t) {
            std::size_t& next = m_nextHit[t];
            if (next == kUnknown || (next != npos && next < m_scan)) {
                next = m_lowerTerms[t].empty() ? FindBytes(block, m_terms[t], m_scan) : FindBytesNoCase(block, m_lowerTerms[t], m_scan);
            }
            hit = std::min(hit, next);
        }
        if (hit == npos) {
            const std::size_t lines = CountByte(block.substr(m_scan), '\n') + (block.back() != '\n' ? 1 : 0);
            m_scan = m_whole;
            if (CountLines(static_cast<long>(lines))) return nullptr;
            continue;
        }
        const void* before = ::memrchr(m_block.data() + m_scan, '\n', hit - m_scan);
        const std::size_t lineStart = before ? static_cast<std::size_t>(static_cast<const char*>(before) - m_block.data()) + 1 : m_scan;
        std::size_t lineEnd = block.find('\n', hit);
        if (lineEnd == npos) lineEnd = m_whole;
        const std::size_t linesBefore = CountByte(block.substr(m_scan, lineStart - m_scan), '\n');
        m_scan = std::min(lineEnd + 1, m_whole);
        if (CountLines(static_cast<long>(linesBefore) + 1)) return nullptr;
        std::string_view line = block.substr(lineStart, lineEnd - lineStart);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        const CEdictEntry entry{std::string(line)};
        if (EntryMatches(entry)) return MakeEntry(entry);
    }
}

CEdictFile& GetProcessEdictFile()
{
    static CEdictFile reader;
    return reader;
}
