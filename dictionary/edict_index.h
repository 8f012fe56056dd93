#pragma once
// The index file of an EDICT dictionary and the key order it is sorted by.
//
// Layout (little-endian): a header of kEdictIndexHeaderSize bytes, then one 4-byte unsigned word
// per key: the 1-based byte offset in the dictionary file of the first byte of a key (a character
// of the line that is not ASCII; the offset may point into the middle of a line). The words are
// sorted by the text that starts at their offset and runs to the end of its line (its line feed
// included; a zero byte ends it too), compared by CompareKey over its first kEdictKeyOrderBytes
// bytes; keys whose texts are equal there follow in the order of their offsets.
//
// Header: the 4 bytes "TEIX", the format version (4 bytes), the dictionary's size (8 bytes), its
// modification time in seconds (8 bytes, signed) and nanoseconds (4 bytes), the number of keys
// (4 bytes). An index is used only while the dictionary still has that size and time; a file of
// another layout (an index of an older version of this program or of another program) is refused.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The bytes of a key's text that its place in the index depends on. The search compares a term
// with at most as many (a longer term is looked for by its first ones, and each line then tested
// whole), so that keys which the bound leaves in offset order are also found so. It bounds the
// work of the build on any text (also one long line of a repeated word); a line shorter than this
// sorts as it would without a bound, and no line of Debian's EDICT is longer than 1,816 bytes.
inline constexpr std::size_t kEdictKeyOrderBytes = 2048;

// Compares a term with a dictionary text, both ending at their end or at a zero byte: ASCII
// letters compare without case, and an EUC katakana character compares as the hiragana of the same
// cell (a lead byte 0xA5 counts as 0xA4). With a limit above 0 only that many bytes are compared.
// Negative when the term sorts first; a term that is a proper prefix of the text sorts first.
int CompareKey(std::string_view term, std::string_view text, std::size_t limit = 0);

// Folds one byte for CompareKey. lead carries the lead-byte state from byte to byte: a byte with
// the high bit set flips it, any other byte clears it.
inline unsigned char FoldKeyByte(unsigned char byte, bool& lead)
{
    if (byte & 0x80) {
        lead = !lead;
        return lead && byte == 0xA5 ? 0xA4 : byte;
    }
    lead = false;
    return byte >= 'A' && byte <= 'Z' ? static_cast<unsigned char>(byte + ('a' - 'A')) : byte;
}

// What identifies the state of a dictionary file: its size and modification time.
struct EdictFileStamp {
    std::uint64_t size = 0;
    std::int64_t seconds = 0;
    std::uint32_t nanoseconds = 0;
    bool operator==(const EdictFileStamp&) const = default;
};

// The stamp of an open file; false when it cannot be read or is not a regular file.
bool GetFileStamp(int fd, EdictFileStamp& stamp);

inline constexpr std::size_t kEdictIndexHeaderSize = 32;
// The header of an index of keyCount keys for a dictionary in the state given.
std::string MakeEdictIndexHeader(const EdictFileStamp& dictionary, std::uint32_t keyCount);
// The bytes begin with the header of an index file of this layout (of whatever dictionary).
bool IsEdictIndexHeader(std::string_view bytes);

// How an index file stands to its dictionary, for the setup to show and the reader to decide by.
enum class EdictIndexState {
    Missing,  // no index file, or it cannot be read
    Stale,    // not an index of this layout, damaged, or made for another state of the dictionary
    Matches,  // made for the dictionary as it is
};
EdictIndexState CheckEdictIndex(const std::string& dictPath, const std::string& indexPath);

// Reads up to count bytes at an offset of an open file, in as few calls as it takes; false on an
// error. got: the bytes read (fewer at the end of the file).
bool ReadFileAt(int fd, std::uint64_t offset, char* buffer, std::size_t count, std::size_t& got);

// An open index file. Keys are read in blocks: the keys of a term lie side by side.
class CEdictIndexFile {
public:
    CEdictIndexFile() = default;
    ~CEdictIndexFile() { Close(); }
    CEdictIndexFile(const CEdictIndexFile&) = delete;
    CEdictIndexFile& operator=(const CEdictIndexFile&) = delete;

    // Opens the index of a dictionary in the state given; anything but Matches leaves it closed.
    EdictIndexState Open(const std::string& path, const EdictFileStamp& dictionary);
    void Close();
    std::uint32_t GetCount() const { return m_count; }
    // The 1-based dictionary offset of key i; false when i is past the end or cannot be read.
    bool GetOffset(std::uint32_t i, std::uint32_t& offset);
    // The 1-based dictionary offsets of the keys from first on, count of them, in one read (fewer
    // when the file ends before them or cannot be read), into offsets (its memory is reused).
    void GetOffsets(std::uint32_t first, std::uint32_t count, std::vector<std::uint32_t>& offsets);

private:
    int m_fd = -1;
    std::uint32_t m_count = 0;
    std::string m_block;           // the words of the keys from m_blockFirst on
    std::uint32_t m_blockFirst = 0;
};
