#include "dictionary/edict_index_builder.h"

#include "base/code_page.h"
#include "base/lead_bytes.h"
#include "dictionary/edict_index.h"
#include "dictionary/line_reader.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <unistd.h>

namespace {

constexpr int kEuc = tessra::kCodePageEucJp;
constexpr std::size_t npos = std::string_view::npos;

bool IsWordByte(unsigned char c)
{
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// A "(...)" group at open that closes before the next "/" and holds no blank: a tag group.
std::size_t TagGroupEnd(std::string_view line, std::size_t open)
{
    const std::size_t close = tessra::FindSingleByte(kEuc, line, ')', open);
    if (close == npos) return npos;
    const std::size_t slash = tessra::FindSingleByte(kEuc, line, '/', open);
    if (slash != npos && slash < close) return npos;
    const std::string_view inner = line.substr(open + 1, close - open - 1);
    return inner.empty() || inner.find(' ') != npos ? npos : close;
}

void CollectLineKeys(std::string_view line, std::uint32_t lineStart, std::vector<std::uint32_t>& keys)
{
    if (line.empty()) return;
    keys.push_back(lineStart);

    const std::size_t open = tessra::FindSingleByte(kEuc, line, '[');
    const std::size_t close = tessra::FindSingleByte(kEuc, line, ']');
    if (open != npos && close != npos && close > open + 1) keys.push_back(lineStart + static_cast<std::uint32_t>(open + 1));

    std::size_t start = close;
    if (start == npos) start = tessra::FindSingleByte(kEuc, line, ' ');
    if (start == npos) start = 0;
    const std::size_t slash = tessra::FindSingleByte(kEuc, line, '/', start);
    if (slash == npos) return;
    bool inWord = false;
    for (std::size_t pos = slash + 1; pos < line.size();) {
        const auto c = static_cast<unsigned char>(line[pos]);
        if (c == '(') {
            const std::size_t groupEnd = TagGroupEnd(line, pos);
            if (groupEnd != npos) {
                inWord = false;
                pos = groupEnd + 1;
                continue;
            }
        }
        const bool word = IsWordByte(c);
        if (word && !inWord) keys.push_back(lineStart + static_cast<std::uint32_t>(pos));
        inWord = word;
        pos += tessra::CharLength(kEuc, line, pos);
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

void PutWord(std::string& out, std::uint32_t word)
{
    for (int i = 0; i < 4; ++i) out += static_cast<char>(word >> (8 * i) & 0xFF);
}

}  // namespace

std::vector<std::uint32_t> CollectEdictKeys(std::string_view text)
{
    std::vector<std::uint32_t> keys;
    keys.reserve(text.size() / 6);
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == npos) end = text.size();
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

std::string MakeEdictIndex(std::string_view text)
{
    std::vector<std::uint32_t> keys = CollectEdictKeys(text);
    SortEdictKeys(text, keys);
    std::string out;
    out.reserve(4 + 4 * keys.size());
    PutWord(out, static_cast<std::uint32_t>(text.size()));  // the header word: the dictionary's size
    for (std::uint32_t offset : keys) PutWord(out, offset + 1);
    return out;
}

bool BuildEdictIndex(const std::string& dictPath, const std::string& indexPath, std::string& error)
{
    std::unique_ptr<std::FILE, FileCloser> dict(std::fopen(dictPath.c_str(), "rb"));
    if (!dict) {
        error = "Cannot open the dictionary file " + dictPath + ": " + std::strerror(errno);
        return false;
    }
    std::string text;
    char block[1 << 16];
    std::size_t got = 0;
    while ((got = std::fread(block, 1, sizeof block, dict.get())) > 0) {
        text.append(block, got);
        if (text.size() > 0xFFFFFFFEULL) {
            error = "The dictionary file is too large for an index (4 GB at most): " + dictPath;
            return false;
        }
    }
    if (std::ferror(dict.get())) {
        error = "Cannot read the dictionary file " + dictPath;
        return false;
    }
    dict.reset();

    const std::string index = MakeEdictIndex(text);
    const std::string temporary = indexPath + ".tmp";
    std::unique_ptr<std::FILE, FileCloser> out(std::fopen(temporary.c_str(), "wb"));
    if (!out) {
        error = "Cannot write the index file " + temporary + ": " + std::strerror(errno);
        return false;
    }
    const bool written = std::fwrite(index.data(), 1, index.size(), out.get()) == index.size() &&
                         std::fflush(out.get()) == 0 && ::fsync(::fileno(out.get())) == 0;
    const bool closed = std::fclose(out.release()) == 0;
    if (!written || !closed || std::rename(temporary.c_str(), indexPath.c_str()) != 0) {
        error = "Cannot write the index file " + indexPath + ": " + std::strerror(errno);
        std::remove(temporary.c_str());
        return false;
    }
    return true;
}
