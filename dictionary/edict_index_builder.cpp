#include "dictionary/edict_index_builder.h"

#include "base/code_page.h"
#include "base/lead_bytes.h"
#include "base/progress.h"
#include "base/whole_file.h"
#include "dictionary/edict_key_sort.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int kEuc = tessra::kCodePageEucJp;
// The keys' offsets are 32-bit words (counted from 1): a larger dictionary cannot be indexed.
constexpr std::size_t kMaxDictionaryBytes = 0xFFFFFFFE;
// Bytes written to the index file at a time.
constexpr std::size_t kWriteBlock = 1 << 20;

// The progress of a build: every ~25 ms of work it shows the share done and lets the progress
// window's events run; it tells when the window answered "stopped". Without a window it does
// nothing and never stops. Work is counted in steps of a few nanoseconds each (a byte passed, a key
// placed); the clock is read every few thousand steps.
class BuildPace final : public IEdictSortPace {
public:
    explicit BuildPace(tessra::IProgress* progress) : m_progress(progress), m_asked(Clock::now()) {}

    // `steps` more steps of the phase that fills the bar from `from` to `to` percent, of which the
    // share (0 to 1) is done.
    bool Stopped(std::size_t steps, double share, int from, int to)
    {
        if (m_progress == nullptr) return false;
        m_steps += steps;
        if (m_steps < kStepsBetweenClocks) return false;
        m_steps = 0;
        if (Clock::now() - m_asked < kTimeBetweenQuestions) return false;
        return StoppedNow(from + static_cast<int>(static_cast<double>(to - from) * share));
    }

    // The sort of the keys.
    bool Worked(std::size_t steps, double share) override { return Stopped(steps, share, 10, 80); }

    // Shows the percentage and lets the events run now.
    bool StoppedNow(int percent)
    {
        if (m_progress == nullptr) return false;
        m_progress->SetPos(percent);
        m_asked = Clock::now();
        return m_progress->PumpMessages();
    }

private:
    using Clock = std::chrono::steady_clock;
    static constexpr auto kTimeBetweenQuestions = std::chrono::milliseconds(25);
    static constexpr std::size_t kStepsBetweenClocks = 4096;

    tessra::IProgress* m_progress;
    Clock::time_point m_asked;
    std::size_t m_steps = 0;
};

double Share(std::size_t done, std::size_t total)
{
    return total > 0 ? static_cast<double>(done) / static_cast<double>(total) : 1.0;
}

// The index path names no file, or an index file that is not the dictionary (an older index of
// it is replaced; any other file only when the caller says so).
bool MayWriteIndex(const std::string& indexPath, const struct stat& dict, bool overwriteOther, std::string& error)
{
    struct stat status {};
    if (::stat(indexPath.c_str(), &status) != 0) return true;
    if (status.st_dev == dict.st_dev && status.st_ino == dict.st_ino) {
        error = "The index file " + indexPath + " is the dictionary itself: nothing written";
        return false;
    }
    if (overwriteOther) return true;
    std::string header(kEdictIndexHeaderSize, '\0');
    std::size_t got = 0;
    const tessra::RegularFile index(indexPath);
    if (!index.IsOpen() || !ReadFileAt(index.Descriptor(), 0, header.data(), header.size(), got)) got = 0;
    if (IsEdictIndexHeader(std::string_view(header).substr(0, got))) return true;
    error = "The file " + indexPath + " is not an index file and is left as it is (overwrite it only when asked to)";
    return false;
}

// Writes all bytes, a block at a time.
bool WriteAll(int fd, std::string_view bytes, BuildPace& pace, bool& stopped)
{
    const std::size_t total = bytes.size();
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), std::min(bytes.size(), kWriteBlock));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(n));
        if (pace.StoppedNow(90 + static_cast<int>(10 * (total - bytes.size()) / std::max<std::size_t>(total, 1)))) {
            stopped = true;
            return false;
        }
    }
    return true;
}

// The 0-based offsets of the keys of a dictionary text, in text order; nothing when stopped.
std::optional<std::vector<std::uint32_t>> CollectKeys(std::string_view text, BuildPace& pace)
{
    constexpr std::size_t kBytesBetweenQuestions = 4096;
    std::vector<std::uint32_t> keys;
    keys.reserve(text.size() / 6);
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        // The pace hears of a long line piece by piece (a dictionary may be one line).
        std::size_t told = 0;
        for (std::size_t pos = 0; pos < line.size(); pos += tessra::CharLength(kEuc, line, pos)) {
            if (static_cast<unsigned char>(line[pos]) >= 0x80) keys.push_back(static_cast<std::uint32_t>(start + pos));
            if (pos - told >= kBytesBetweenQuestions) {
                if (pace.Stopped(pos - told, Share(start + pos, text.size()), 0, 10)) return std::nullopt;
                told = pos;
            }
        }
        if (pace.Stopped(end + 1 - start - told, Share(end, text.size()), 0, 10)) return std::nullopt;
        start = end + 1;
    }
    return keys;
}

// The index file's bytes for a dictionary text in the state given; nothing when stopped.
std::optional<std::string> MakeIndex(std::string_view text, const EdictFileStamp& dictionary, BuildPace& pace)
{
    std::optional<std::vector<std::uint32_t>> keys = CollectKeys(text, pace);
    if (!keys || !SortEdictKeys(text, *keys, pace)) return std::nullopt;
    std::string out = MakeEdictIndexHeader(dictionary, static_cast<std::uint32_t>(keys->size()));
    out.reserve(out.size() + 4 * keys->size());
    for (std::size_t i = 0; i < keys->size(); ++i) {
        const std::uint32_t offset = (*keys)[i] + 1;
        for (int byte = 0; byte < 4; ++byte) out += static_cast<char>(offset >> (8 * byte) & 0xFF);
        if (pace.Stopped(1, Share(i, keys->size()), 80, 90)) return std::nullopt;
    }
    return out;
}

}  // namespace

std::string MakeEdictIndex(std::string_view text, const EdictFileStamp& dictionary)
{
    BuildPace unpaced(nullptr);
    return *MakeIndex(text, dictionary, unpaced);
}

bool BuildEdictIndex(const std::string& dictPath, const std::string& indexPath, std::string& error,
                     bool overwriteOther, tessra::IProgress* progress)
{
    error.clear();
    BuildPace pace(progress);
    // The guarded open: a FIFO or a device given as the dictionary is refused at once.
    const tessra::RegularFile dict(dictPath);
    EdictFileStamp stamp;
    struct stat dictStatus {};
    if (dict.IsOpen() && (!GetFileStamp(dict.Descriptor(), stamp) || ::fstat(dict.Descriptor(), &dictStatus) != 0)) {
        error = "Cannot read the dictionary file " + dictPath + ": " + std::strerror(errno);
        return false;
    }
    std::string text;
    std::string reason;
    if (!tessra::ReadWholeFile(dict, kMaxDictionaryBytes, text, reason)) {
        error = "Cannot read the dictionary file " + dictPath + ": " + reason;
        return false;
    }
    if (!MayWriteIndex(indexPath, dictStatus, overwriteOther, error)) return false;

    const std::optional<std::string> index = MakeIndex(text, stamp, pace);
    if (!index) return false;
    text = std::string();
    // A name of this process's own, created only when no file has it, so nothing else is replaced.
    const std::string temporary = indexPath + "." + std::to_string(::getpid()) + ".tmp";
    const int out = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (out < 0) {
        error = "Cannot write the index file " + temporary + ": " + std::strerror(errno);
        return false;
    }
    bool stopped = false;
    const bool written = WriteAll(out, *index, pace, stopped) && ::fsync(out) == 0;
    const bool closed = ::close(out) == 0;
    // The last moment to stop: after the rename the index is there.
    if (!stopped && written && closed) stopped = pace.StoppedNow(100);
    if (stopped || !written || !closed || std::rename(temporary.c_str(), indexPath.c_str()) != 0) {
        if (!stopped) error = "Cannot write the index file " + indexPath + ": " + std::strerror(errno);
        std::remove(temporary.c_str());
        return false;
    }
    return true;
}
