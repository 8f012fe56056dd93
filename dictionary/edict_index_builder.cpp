#include "dictionary/edict_index_builder.h"

#include "base/code_page.h"
#include "base/lead_bytes.h"
#include "base/whole_file.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int kEuc = tessra::kCodePageEucJp;
// The keys' offsets are 32-bit words (counted from 1): a larger dictionary cannot be indexed.
constexpr std::size_t kMaxDictionaryBytes = 0xFFFFFFFE;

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

bool WriteAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

}  // namespace

std::vector<std::uint32_t> CollectEdictKeys(std::string_view text)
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
    }
    return keys;
}

void SortEdictKeys(std::string_view text, std::vector<std::uint32_t>& keys)
{
    std::vector<SortKey> sortKeys;
    sortKeys.reserve(keys.size());
    for (std::uint32_t offset : keys) sortKeys.push_back({PrefixOf(text, offset), offset});
    std::sort(sortKeys.begin(), sortKeys.end(),
              [text](const SortKey& a, const SortKey& b) { return KeyLess(text, a, b); });
    for (std::size_t i = 0; i < keys.size(); ++i) keys[i] = sortKeys[i].offset;
}

std::string MakeEdictIndex(std::string_view text, const EdictFileStamp& dictionary)
{
    std::vector<std::uint32_t> keys = CollectEdictKeys(text);
    SortEdictKeys(text, keys);
    std::string out = MakeEdictIndexHeader(dictionary, static_cast<std::uint32_t>(keys.size()));
    out.reserve(out.size() + 4 * keys.size());
    for (std::uint32_t key : keys) {
        const std::uint32_t offset = key + 1;
        for (int i = 0; i < 4; ++i) out += static_cast<char>(offset >> (8 * i) & 0xFF);
    }
    return out;
}

bool BuildEdictIndex(const std::string& dictPath, const std::string& indexPath, std::string& error,
                     bool overwriteOther)
{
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

    const std::string index = MakeEdictIndex(text, stamp);
    text = std::string();
    // A name of this process's own, created only when no file has it, so nothing else is replaced.
    const std::string temporary = indexPath + "." + std::to_string(::getpid()) + ".tmp";
    const int out = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (out < 0) {
        error = "Cannot write the index file " + temporary + ": " + std::strerror(errno);
        return false;
    }
    const bool written = WriteAll(out, index) && ::fsync(out) == 0;
    const bool closed = ::close(out) == 0;
    if (!written || !closed || std::rename(temporary.c_str(), indexPath.c_str()) != 0) {
        error = "Cannot write the index file " + indexPath + ": " + std::strerror(errno);
        std::remove(temporary.c_str());
        return false;
    }
    return true;
}
