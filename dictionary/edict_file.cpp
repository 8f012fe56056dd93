#include "dictionary/edict_file.h"

#include "base/prompter.h"
#include "base/regular_file.h"
#include "dictionary/byte_search.h"
#include "dictionary/edict_head_check.h"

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

// Tells why a dictionary path is not searched: something that is no file stands there (a FIFO, a
// device, a folder), or a file of other text (an older setup took any file), whose lines would be
// listed as rows of garbage. The user is told once in the process for each such path, at its first
// search, not at every search and file of the dictionary window, the analysis and the lookup
// popup; told again when the path has held a dictionary in between (an empty problem: it holds
// one now).
void TellNotSearched(const EdictFileInfo& info, const std::string& problem)
{
    static std::set<std::string> reported;
    if (problem.empty()) {
        reported.erase(info.dictFile);
        return;
    }
    if (reported.insert(info.dictFile).second) {
        tessra::ShowMessage(tessra::ToPromptText("The dictionary \"" + info.title + "\" is not searched:\n" + info.dictFile + ": " +
                                                 problem + ".\nChoose its EDICT file in the dictionary setup."),
                            "Dictionary", tessra::PromptIcon::Warning);
    }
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
    // A term that an earlier line gave finds no line that the earlier one did not: it is taken
    // once, so that a query that repeats a term costs what the term alone does.
    std::unordered_set<std::string_view> taken;
    const auto take = [&](std::string_view term) {
        if (taken.insert(term).second) terms.emplace_back(term);
    };
    std::size_t pos = 0;
    while (pos < query.size()) {
        std::size_t end = query.find_first_of("\r\n", pos);
        if (end == npos) end = query.size();
        const std::string_view term = query.substr(pos, end - pos);
        pos = end;
        while (pos < query.size() && IsBlank(query[pos])) ++pos;
        if (term.size() < 2) return false;
        take(term);
        if (term.size() > 3 && term.substr(0, 3) == "to ") take(term.substr(3));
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

    // The guarded open: a FIFO, a device or a folder in the dictionary's place is refused at once.
    std::string error;
    tessra::RegularFile file(info.dictFile);
    std::unique_ptr<std::FILE, FileCloser> dict = OpenLineFile(file, error);
    if (file.IsNoFile()) {
        TellNotSearched(info, error);
        return false;
    }
    EdictFileStamp stamp;
    if (dict && !GetFileStamp(::fileno(dict.get()), stamp)) error = std::strerror(errno);
    if (!error.empty()) {
        tessra::ShowMessage("Edict file error\n" + tessra::ToPromptText(info.dictFile) + ": " + error + ".", "file error");
        return false;
    }
    const std::string problem = EdictHeadProblem(::fileno(dict.get()));
    TellNotSearched(info, problem);
    if (!problem.empty()) return false;
    if (!SplitQuery(query.GetText(), m_terms)) return false;
    m_lowerTerms.clear();
    for (const std::string& term : m_terms) m_lowerTerms.push_back(HasAsciiLetter(term) ? LowerAscii(term) : std::string());

    m_dict = std::move(dict);
    m_dictSize = stamp.size;
    // A record without a line count: the bar follows an estimate from the file size.
    if (m_range <= 0) m_range = static_cast<int>(std::min<std::uint64_t>(m_dictSize / 64, 0x7FFFFFFF));
    m_stopped = false;
    m_scanDone = false;
    m_scanInKeyOrder = false;
    m_useIndex = OpenIndex(info);
    if (m_useIndex) {
        m_curTerm = 0;
        GetProgress().SetMode(tessra::IProgress::kTextMode);
    } else {
        // A small file gets a block of its own size (a line longer than the block grows it).
        m_block.assign(static_cast<std::size_t>(std::min<std::uint64_t>(kBlockSize, m_dictSize + 64)), '\0');
        m_blockSize = m_scan = m_whole = 0;
        m_blockStart = 0;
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
    m_keyLines.Clear();
    m_heldLines.Clear();
    m_scanOrder.Clear();
    m_block.clear();
}

void CEdictFile::Close()
{
    CloseFiles();
    CloseProgress();
}

std::unique_ptr<CStackEntry> CEdictFile::Search()
{
    if (!m_dict) return nullptr;
    if (m_useIndex) return SearchIndex();
    return m_scanInKeyOrder ? SearchLinearInKeyOrder() : SearchLinear();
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

bool CEdictFile::LineMatches(std::uint64_t lineStart, std::string_view line, bool keyHoldsTerm) const
{
    if (IsEdictHeaderLine(lineStart, line)) return false;
    return (m_mode == 0 && keyHoldsTerm) || EntryMatches(CEdictEntry{std::string(line)});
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
        tessra::ShowMessage(tessra::ToPromptText("The index of the dictionary \"" + info.title +
                                                 "\" is out of date and should be rebuilt in the dictionary setup:\n" +
                                                 info.indexFile + "\nUntil then the dictionary is searched without it."),
                            "Dictionary index", tessra::PromptIcon::Warning);
    }
    if (state == EdictIndexState::Matches) reportedStale.erase(info.indexFile);
    // Keys start at the characters that are not ASCII: a term beginning with ASCII is scanned for.
    const bool answers = std::all_of(m_terms.begin(), m_terms.end(),
                                     [](const std::string& term) { return static_cast<unsigned char>(term[0]) >= 0x80; });
    m_keyRanges.clear();
    std::uint64_t keys = 0;
    if (state == EdictIndexState::Matches && answers) {
        for (const std::string& term : m_terms) {
            m_keyRanges.push_back(CEdictKeyLines::FindKeys(fd, m_index, term));
            keys += m_keyRanges.back().Count();
        }
        if (!CEdictKeyLines::ScanIsCheaper(keys, m_dictSize)) return true;
        m_scanOrder.Start(m_index, m_terms, m_keyRanges, m_dictSize);
        m_scanInKeyOrder = true;
    }
    m_index.Close();
    return false;
}

std::unique_ptr<CStackEntry> CEdictFile::NextHeldLine()
{
    std::string_view line;
    if (!m_heldLines.HasNext() || (!m_stopped && AskStop()) || !m_heldLines.Next(line)) return nullptr;
    return MakeEntry(line);
}

std::unique_ptr<CStackEntry> CEdictFile::SearchIndex()
{
    for (;;) {
        if (m_heldLines.HasNext()) return NextHeldLine();
        if (m_curTerm >= m_terms.size()) return nullptr;
        // The hits of the next term. A line that an earlier term gave is not given again.
        const EdictKeyRange& range = m_keyRanges[m_curTerm];
        const std::string& term = m_terms[m_curTerm++];
        const int fd = ::fileno(m_dict.get());
        const auto take = [this](const EdictLine& line, const EdictLineKeys& keys) {
            if ((m_terms.size() == 1 || m_reported.insert(line.start).second) && LineMatches(line.start, line.text, keys.holdsTerm)) {
                m_heldLines.Hold(keys.rank, line.text);
            }
        };
        const auto stop = [this](long keys) { return AskStop(keys); };
        m_heldLines.Clear();
        if (!m_keyLines.Collect(fd, m_dictSize, m_index, term, range, take, stop)) {
            m_curTerm = m_terms.size();
            m_heldLines.Clear();
            return nullptr;
        }
        // A rank is the first key of one line at most.
        m_heldLines.Order(range.Count());
    }
}

// ---- scan

bool CEdictFile::FillBuffer()
{
    // Keep the line that is still being read, then fill the block behind it.
    m_blockStart += m_whole;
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
    EdictLine line;
    std::uint64_t following = 0;
    return ScanNextLine(line, following) ? MakeEntry(line.text) : nullptr;
}

std::unique_ptr<CStackEntry> CEdictFile::SearchLinearInKeyOrder()
{
    if (!m_scanDone) {
        // The whole scan first; a Stop ends it, and the lines found until then are reported.
        EdictLine line;
        std::uint64_t following = 0;
        while (ScanNextLine(line, following)) m_heldLines.Hold(m_scanOrder.Place(line, following), line.text);
        m_heldLines.Order(m_scanOrder.GetPlaceCount());
        m_scanOrder.Clear();
        m_scanDone = true;
    }
    return NextHeldLine();
}

bool CEdictFile::ScanNextLine(EdictLine& line, std::uint64_t& following)
{
    for (;;) {
        if (m_scan >= m_whole && !FillBuffer()) return false;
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
            if (CountLines(static_cast<long>(lines))) break;
            continue;
        }
        const void* before = ::memrchr(m_block.data() + m_scan, '\n', hit - m_scan);
        const std::size_t lineStart = before ? static_cast<std::size_t>(static_cast<const char*>(before) - m_block.data()) + 1 : m_scan;
        std::size_t lineEnd = block.find('\n', hit);
        if (lineEnd == npos) lineEnd = m_whole;
        const std::size_t linesBefore = CountByte(block.substr(m_scan, lineStart - m_scan), '\n');
        m_scan = std::min(lineEnd + 1, m_whole);
        if (CountLines(static_cast<long>(linesBefore) + 1)) break;
        std::string_view text = block.substr(lineStart, lineEnd - lineStart);
        if (!text.empty() && text.back() == '\r') text.remove_suffix(1);
        if (LineMatches(m_blockStart + lineStart, text)) {
            line = {m_blockStart + lineStart, text};
            following = m_blockStart + m_scan;
            return true;
        }
    }
    m_stopped = true;
    return false;
}

CEdictFile& GetProcessEdictFile()
{
    static CEdictFile reader;
    return reader;
}
