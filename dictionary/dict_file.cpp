/*
 * Supplies the dictionary readers with file lookup, a progress bar and a Stop check, and reads and
 * writes the EDICT records in the profile. A pass begins with StartPass and reports its lines to
 * CountLines, which steps the bar and then, through AskStop and StopRequested, answers whether to
 * stop. The progress object is made on first need, so steps and Stop checks work even if
 * OpenProgress was not called. The free functions at the end turn an EDICT record into a struct
 * and back.
 */
#include "dictionary/dict_file.h"

#include "base/classic_scan.h"
#include "base/profile.h"
#include "base/regular_file.h"

namespace {

constexpr long kLinesBetweenQuestions = 1000;
constexpr auto kTimeBetweenQuestions = std::chrono::milliseconds(25);

}  // namespace

CDictFile::CDictFile() : m_lastAsked(std::chrono::steady_clock::now()) {}

CDictFile::~CDictFile()
{
    if (m_progress && m_progress->IsOpen()) m_progress->Close();
}

std::string CDictFile::GetFileName() const
{
    return GetFileName(m_key);
}

std::string CDictFile::GetFileName(const std::string& valueName) const
{
    return tessra::Profile().GetProfileString(kDictFilesSection, valueName, kNoFile);
}

bool CDictFile::FileExists() const
{
    return FileExists(GetFileName());
}

bool CDictFile::FileExists(const std::string& path) const
{
    return tessra::RegularFile(path).IsOpen();
}

bool CDictFile::IsProgressOpen() const
{
    return m_progress && m_progress->IsOpen();
}

void CDictFile::OpenProgress()
{
    GetProgress().CreateModeless(m_showProgress);
    m_linesSinceAsked = 0;
    m_lastAsked = std::chrono::steady_clock::now();
}

void CDictFile::CloseProgress()
{
    if (m_progress) m_progress->Close();
}

tessra::IProgress& CDictFile::GetProgress()
{
    if (!m_progress) m_progress = tessra::MakeProgress();
    return *m_progress;
}

void CDictFile::SetProgress(std::unique_ptr<tessra::IProgress> progress)
{
    m_progress = std::move(progress);
}

void CDictFile::StepProgress()
{
    GetProgress().StepIt();
}

void CDictFile::StartPass()
{
    m_pos = 0;
    m_stepsInPass = 0;
    m_linesSinceAsked = 0;
    m_lastAsked = std::chrono::steady_clock::now();
}

bool CDictFile::CountLines(long lines)
{
    if (lines <= 0) return false;
    // A range below 10 steps the bar at every line; a pass never steps it more than ten times (a
    // range smaller than the file fills the bar early and leaves it full).
    const long interval = m_range / 10 > 0 ? m_range / 10 : 1;
    const long before = m_pos;
    const long after = before + lines;
    // The position is an int, so a count beyond its range stays at the largest value instead of
    // wrapping.
    m_pos = after > 0x7FFFFFFFL ? 0x7FFFFFFF : static_cast<int>(after);
    for (long steps = after / interval - before / interval; steps > 0 && m_stepsInPass < 10; --steps) {
        ++m_stepsInPass;
        StepProgress();
    }
    return AskStop(lines);
}

bool CDictFile::AskStop(long units)
{
    // Units add up over the calls until the window is asked, so many small batches reach the limit
    // just as one large batch does.
    m_linesSinceAsked += units;
    if (m_linesSinceAsked >= kLinesBetweenQuestions ||
        std::chrono::steady_clock::now() - m_lastAsked >= kTimeBetweenQuestions) {
        return StopRequested();
    }
    return false;
}

bool CDictFile::StopRequested()
{
    // Both counters restart before the messages are pumped, so the time spent handling events
    // already counts toward the next question.
    m_linesSinceAsked = 0;
    m_lastAsked = std::chrono::steady_clock::now();
    return GetProgress().PumpMessages();
}

std::string EdictValueName(const std::string& prefix, int n)
{
    return prefix + static_cast<char>('1' + n);
}

int GetEdictFileCount()
{
    return tessra::Profile().GetProfileInt(kDictFilesSection, kEdictCountKey, 0);
}

EdictFileInfo GetEdictFileInfo(int n)
{
    return GetEdictFileInfo(n, kDictFilesSection, kEdictPrefix);
}

EdictFileInfo GetEdictFileInfo(int n, const std::string& section, const std::string& prefix)
{
    return ParseEdictFileInfo(tessra::Profile().GetProfileString(section, EdictValueName(prefix, n)));
}

void WriteEdictFileInfo(int n, const EdictFileInfo& info, const std::string& section, const std::string& prefix)
{
    tessra::Profile().WriteProfileString(section, EdictValueName(prefix, n), FormatEdictFileInfo(info));
}

std::string FormatEdictFileInfo(const EdictFileInfo& info)
{
    return std::string(info.active ? "+" : "-") + "|" + info.title + "|" + info.dictFile + "|" + info.indexFile +
           "|" + std::to_string(info.lineCount);
}

EdictFileInfo ParseEdictFileInfo(const std::string& record)
{
    // Field i is the text between the i-th and the (i+1)-th "|"; a missing field is empty.
    std::string fields[5];
    std::size_t start = 0;
    for (std::string& field : fields) {
        if (start > record.size()) break;
        const std::size_t bar = record.find('|', start);
        field = record.substr(start, bar == std::string::npos ? std::string::npos : bar - start);
        // After the last field start goes one past the end, which ends the loop. A trailing "|"
        // leaves start equal to the size instead, and the next field is read as empty. Text after
        // a fifth "|" is dropped.
        start = bar == std::string::npos ? record.size() + 1 : bar + 1;
    }
    EdictFileInfo info;
    info.active = fields[0] == "+";
    info.title = fields[1];
    info.dictFile = fields[2];
    info.indexFile = fields[3];
    const std::optional<std::int64_t> lines = tessra::ScanInteger(fields[4]);
    // The number is checked as 64 bits before the cast; one that cannot be read or does not fit
    // the range counts as 0 lines.
    info.lineCount = lines && *lines >= -0x7FFFFFFFLL && *lines <= 0x7FFFFFFFLL ? static_cast<int>(*lines) : 0;
    return info;
}
