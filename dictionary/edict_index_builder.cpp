#include "dictionary/edict_index_builder.h"

#include "base/code_page.h"
#include "base/lead_bytes.h"
#include "base/progress.h"
#include "base/whole_file.h"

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
// The keys are sorted in runs of this many, which are then merged: the build lets events run between
// and inside those steps (one std::sort of two million keys would hold the program for a second).
constexpr std::size_t kSortRun = 1 << 15;
// Bytes written to the index file at a time.
constexpr std::size_t kWriteBlock = 1 << 20;

// The progress of a build: every ~25 ms of work it shows the share done and lets the progress
// window's events run; it tells when the window answered "stopped". Without a window it does
// nothing and never stops.
class BuildPace {
public:
    explicit BuildPace(tessra::IProgress* progress) : m_progress(progress), m_asked(Clock::now()) {}

    // One unit of the phase that fills the bar from `from` to `to` percent, of which `done` of
    // `total` units are done; the clock is read only every few thousand units.
    bool Stopped(std::size_t done, std::size_t total, int from, int to)
    {
        if (m_progress == nullptr || (++m_units & 0xFFF) != 0) return false;
        if (Clock::now() - m_asked < kTimeBetweenQuestions) return false;
        const auto share = total > 0 ? static_cast<int>(static_cast<double>(to - from) * static_cast<double>(done) / static_cast<double>(total)) : 0;
        return StoppedNow(from + share);
    }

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

    tessra::IProgress* m_progress;
    Clock::time_point m_asked;
    unsigned m_units = 0;
};

void CollectLineKeys(std::string_view line, std::uint32_t lineStart, std::vector<std::uint32_t>& keys)
{
    for (std::size_t pos = 0; pos < line.size(); pos += tessra::CharLength(kEuc, line, pos)) {
        if (static_cast<unsigned char>(line[pos]) >= 0x80) keys.push_back(lineStart + static_cast<std::uint32_t>(pos));
    }
}

// The byte of a key's text at i: the text runs to its line end (the LF included), then ends.
class KeyText {
public:
    KeyText(std::string_view text, std::uint32_t offset) : m_text(text), m_pos(offset) {}
    unsigned char Next()
    {
        if (m_ended || m_pos >= m_text.size()) return 0;
        const auto c = static_cast<unsigned char>(m_text[m_pos++]);
        if (c == '\n') m_ended = true;
        return FoldKeyByte(c, m_lead);
    }

private:
    std::string_view m_text;
    std::size_t m_pos;
    bool m_ended = false;
    bool m_lead = false;
};

struct SortKey {
    std::uint64_t prefix;  // the first eight folded bytes, big-endian, zeros after the end
    std::uint32_t offset;
};

std::uint64_t PrefixOf(std::string_view text, std::uint32_t offset)
{
    KeyText key(text, offset);
    std::uint64_t prefix = 0;
    for (int i = 0; i < 8; ++i) prefix = prefix << 8 | key.Next();
    return prefix;
}

bool KeyLess(std::string_view text, const SortKey& a, const SortKey& b)
{
    if (a.prefix != b.prefix) return a.prefix < b.prefix;
    KeyText ka(text, a.offset);
    KeyText kb(text, b.offset);
    for (;;) {
        const unsigned char ca = ka.Next();
        const unsigned char cb = kb.Next();
        if (ca != cb) return ca < cb;
        if (ca == 0 || ca == '\n') break;
    }
    return a.offset < b.offset;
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
    std::vector<std::uint32_t> keys;
    keys.reserve(text.size() / 6);
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        CollectLineKeys(line, static_cast<std::uint32_t>(start), keys);
        start = end + 1;
        if (pace.Stopped(start, text.size(), 0, 10)) return std::nullopt;
    }
    return keys;
}

// Merges two sorted runs into `out`.
bool MergeRuns(std::string_view text, const SortKey* a, const SortKey* aEnd, const SortKey* b, const SortKey* bEnd,
               SortKey* out, BuildPace& pace, std::size_t done, std::size_t total)
{
    while (a != aEnd && b != bEnd) {
        *out++ = KeyLess(text, *b, *a) ? *b++ : *a++;
        if (pace.Stopped(done++, total, 50, 80)) return false;
    }
    std::copy(b, bEnd, std::copy(a, aEnd, out));
    return true;
}

// Sorts key offsets by the text from each offset to the end of its line (CompareKey order); keys
// with equal texts keep the order of their offsets. Runs of keys are sorted, then merged pairwise.
bool SortKeys(std::string_view text, std::vector<std::uint32_t>& keys, BuildPace& pace)
{
    const std::size_t count = keys.size();
    std::vector<SortKey> sortKeys;
    sortKeys.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        sortKeys.push_back({PrefixOf(text, keys[i]), keys[i]});
        if (pace.Stopped(i, count, 10, 20)) return false;
    }
    const auto less = [text](const SortKey& a, const SortKey& b) { return KeyLess(text, a, b); };
    for (std::size_t run = 0; run < count; run += kSortRun) {
        std::sort(sortKeys.begin() + static_cast<std::ptrdiff_t>(run),
                  sortKeys.begin() + static_cast<std::ptrdiff_t>(std::min(count, run + kSortRun)), less);
        if (pace.StoppedNow(20 + static_cast<int>(30 * std::min(count, run + kSortRun) / count))) return false;
    }
    std::vector<SortKey> merged(count);
    std::size_t passes = 0;
    for (std::size_t width = kSortRun; width < count; width *= 2) ++passes;
    std::size_t done = 0;
    for (std::size_t width = kSortRun; width < count; width *= 2) {
        for (std::size_t left = 0; left < count; left += 2 * width) {
            const std::size_t middle = std::min(count, left + width);
            const std::size_t right = std::min(count, left + 2 * width);
            const SortKey* keysAt = sortKeys.data();
            if (!MergeRuns(text, keysAt + left, keysAt + middle, keysAt + middle, keysAt + right, merged.data() + left, pace,
                           done + left, passes * count)) {
                return false;
            }
        }
        done += count;
        sortKeys.swap(merged);
    }
    for (std::size_t i = 0; i < count; ++i) keys[i] = sortKeys[i].offset;
    return true;
}

// The index file's bytes for a dictionary text in the state given; nothing when stopped.
std::optional<std::string> MakeIndex(std::string_view text, const EdictFileStamp& dictionary, BuildPace& pace)
{
    std::optional<std::vector<std::uint32_t>> keys = CollectKeys(text, pace);
    if (!keys || !SortKeys(text, *keys, pace)) return std::nullopt;
    std::string out = MakeEdictIndexHeader(dictionary, static_cast<std::uint32_t>(keys->size()));
    out.reserve(out.size() + 4 * keys->size());
    for (std::size_t i = 0; i < keys->size(); ++i) {
        const std::uint32_t offset = (*keys)[i] + 1;
        for (int byte = 0; byte < 4; ++byte) out += static_cast<char>(offset >> (8 * byte) & 0xFF);
        if (pace.Stopped(i, keys->size(), 80, 90)) return std::nullopt;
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
