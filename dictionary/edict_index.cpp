/*
 * Encodes, checks and reads the sorted key index of a dictionary. A search first takes the
 * dictionary's stamp from its open descriptor, then opens the index with that stamp, and only a
 * match leaves the index open for key lookups. GetOffset and GetOffsets share one cached block of
 * words: GetOffset fills it around the key asked for, GetOffsets takes its range from there when
 * it fits and otherwise reads past it, leaving the block as it was.
 */
#include "dictionary/edict_index.h"

#include "base/regular_file.h"

#include <algorithm>
#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr char kMagic[4] = {'T', 'E', 'I', 'X'};
constexpr std::uint32_t kVersion = 2;

void PutWord(std::string& out, std::uint64_t word, int bytes)
{
    for (int i = 0; i < bytes; ++i) out += static_cast<char>(word >> (8 * i) & 0xFF);
}

std::uint64_t GetWord(std::string_view bytes, std::size_t at, int length)
{
    std::uint64_t word = 0;
    // Goes from the highest byte down, so bytes 02 01 00 00 give 0x0102. The cast keeps bytes from
    // 0x80 up from being sign-extended into the word.
    for (int i = length - 1; i >= 0; --i) word = word << 8 | static_cast<unsigned char>(bytes[at + i]);
    return word;
}

}  // namespace

int CompareKey(std::string_view term, std::string_view text, std::size_t limit)
{
    bool termLead = false;
    bool textLead = false;
    for (std::size_t i = 0;; ++i) {
        // Equal so far counts as equal: with the term's length as limit, every text that begins
        // with the term gives 0.
        if (limit > 0 && i == limit) return 0;
        // Past its end a string reads as zero, which sorts a proper prefix first: "ab" against
        // "abc" gives 0 - 'c' = -99.
        const unsigned char a = FoldKeyByte(i < term.size() ? static_cast<unsigned char>(term[i]) : 0, termLead);
        const unsigned char b = FoldKeyByte(i < text.size() ? static_cast<unsigned char>(text[i]) : 0, textLead);
        if (a != b) return static_cast<int>(a) - static_cast<int>(b);
        if (a == 0) return 0;
    }
}

bool GetFileStamp(int fd, EdictFileStamp& stamp)
{
    struct stat status {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) return false;
    stamp.size = static_cast<std::uint64_t>(status.st_size);
    stamp.seconds = status.st_mtim.tv_sec;
    stamp.nanoseconds = static_cast<std::uint32_t>(status.st_mtim.tv_nsec);
    return true;
}

std::string MakeEdictIndexHeader(const EdictFileStamp& dictionary, std::uint32_t keyCount)
{
    std::string header(kMagic, sizeof kMagic);
    PutWord(header, kVersion, 4);
    PutWord(header, dictionary.size, 8);
    PutWord(header, static_cast<std::uint64_t>(dictionary.seconds), 8);
    PutWord(header, dictionary.nanoseconds, 4);
    PutWord(header, keyCount, 4);
    return header;
}

bool IsEdictIndexHeader(std::string_view bytes)
{
    // The size is tested first because GetWord does not check its bounds.
    return bytes.size() >= kEdictIndexHeaderSize && bytes.compare(0, sizeof kMagic, std::string_view(kMagic, sizeof kMagic)) == 0 &&
           GetWord(bytes, 4, 4) == kVersion;
}

EdictIndexState CheckEdictIndex(const std::string& dictPath, const std::string& indexPath)
{
    if (indexPath.empty()) return EdictIndexState::Missing;
    const tessra::RegularFile dict(dictPath);
    EdictFileStamp stamp;
    if (!dict.IsOpen() || !GetFileStamp(dict.Descriptor(), stamp)) {
        // Without its dictionary no index can be used; one that is there is still not missing.
        return tessra::RegularFile(indexPath).IsOpen() ? EdictIndexState::Stale : EdictIndexState::Missing;
    }
    CEdictIndexFile index;
    return index.Open(indexPath, stamp);
}

bool ReadFileAt(int fd, std::uint64_t offset, char* buffer, std::size_t count, std::size_t& got)
{
    got = 0;
    while (got < count) {
        // One call may deliver less than asked for, so the loop goes on behind the bytes it has;
        // pread leaves the descriptor's file position alone.
        const ssize_t n = ::pread(fd, buffer + got, count - got, static_cast<off_t>(offset + got));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        if (n == 0) break;
        got += static_cast<std::size_t>(n);
    }
    return true;
}

EdictIndexState CEdictIndexFile::Open(const std::string& path, const EdictFileStamp& dictionary)
{
    Close();
    tessra::RegularFile file(path);
    if (!file.IsOpen()) return EdictIndexState::Missing;
    std::string header(kEdictIndexHeaderSize, '\0');
    std::size_t got = 0;
    const bool read = ReadFileAt(file.Descriptor(), 0, header.data(), header.size(), got) && got == header.size();
    const std::uint64_t count = read && IsEdictIndexHeader(header) ? GetWord(header, 28, 4) : 0;
    // The size must fit exactly: 3 keys need 32 + 12 = 44 bytes. The expected header is built with
    // the file's own count, so this comparison tests the dictionary's stamp.
    if (!read || !IsEdictIndexHeader(header) || file.Size() != kEdictIndexHeaderSize + 4 * count ||
        header != MakeEdictIndexHeader(dictionary, static_cast<std::uint32_t>(count))) {
        return EdictIndexState::Stale;
    }
    m_fd = file.Release();
    m_count = static_cast<std::uint32_t>(count);
    return EdictIndexState::Matches;
}

void CEdictIndexFile::Close()
{
    if (m_fd >= 0) ::close(m_fd);
    m_fd = -1;
    m_count = 0;
    m_block.clear();
}

bool CEdictIndexFile::GetOffset(std::uint32_t i, std::uint32_t& offset)
{
    constexpr std::uint32_t kBlockKeys = 256;
    if (m_fd < 0 || i >= m_count) return false;
    // The first test keeps the unsigned subtraction from wrapping. A block of 256 keys from key
    // 1000 on serves 1000 to 1255; an empty block serves none, whatever m_blockFirst holds.
    if (i < m_blockFirst || i - m_blockFirst >= m_block.size() / 4) {
        m_block.resize(4 * static_cast<std::size_t>(std::min(kBlockKeys, m_count - i)));
        std::size_t got = 0;
        if (!ReadFileAt(m_fd, kEdictIndexHeaderSize + 4 * static_cast<std::uint64_t>(i), m_block.data(), m_block.size(), got)) got = 0;
        // Keeps whole words only: 10 bytes read leave 2 keys. A failed read leaves the block
        // empty, so the next call reads again.
        m_block.resize(got / 4 * 4);
        m_blockFirst = i;
        if (m_block.empty()) return false;
    }
    offset = static_cast<std::uint32_t>(GetWord(m_block, 4 * static_cast<std::size_t>(i - m_blockFirst), 4));
    return true;
}

void CEdictIndexFile::GetOffsets(std::uint32_t first, std::uint32_t count, std::vector<std::uint32_t>& offsets)
{
    offsets.clear();
    if (m_fd < 0 || first >= m_count) return;
    count = std::min(count, m_count - first);
    // The sum is taken in 64 bits so that a large count cannot wrap and pass as cached.
    if (first >= m_blockFirst && first - m_blockFirst + std::uint64_t{count} <= m_block.size() / 4) {
        // Within the last block read: the keys of a term lie where the search for them ended.
        const std::string_view words = std::string_view(m_block).substr(4 * static_cast<std::size_t>(first - m_blockFirst), 4 * static_cast<std::size_t>(count));
        for (std::size_t at = 0; at + 4 <= words.size(); at += 4) offsets.push_back(static_cast<std::uint32_t>(GetWord(words, at, 4)));
        return;
    }
    // Read straight into the offsets, then each word turned into its value where it lies.
    offsets.resize(count);
    char* const words = reinterpret_cast<char*>(offsets.data());
    std::size_t got = 0;
    if (!ReadFileAt(m_fd, kEdictIndexHeaderSize + 4 * static_cast<std::uint64_t>(first), words, 4 * static_cast<std::size_t>(count), got)) got = 0;
    offsets.resize(got / 4);
    // GetWord has read all four bytes before the result overwrites them, so this works in place in
    // either byte order.
    for (std::size_t i = 0; i < offsets.size(); ++i) offsets[i] = static_cast<std::uint32_t>(GetWord(std::string_view(words + 4 * i, 4), 0, 4));
}
