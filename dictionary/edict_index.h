#pragma once
// The index file of an EDICT dictionary and the key order it is sorted by.
//
// Layout (little-endian): a 4-byte header word that readers ignore, then one 4-byte unsigned word
// per key: the 1-based byte offset in the dictionary file of the first byte of a key (the headword,
// the reading, or a word of a gloss; the offset may point into the middle of a line). The words
// are sorted by the text that starts at their offset and runs to the end of its line, compared by
// CompareKey.

#include <cstdint>
#include <string>
#include <string_view>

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

// An open index file: its key offsets read one at a time, straight from the file (one system call
// each, no buffer to refill at every jump of the binary search).
class CEdictIndexFile {
public:
    CEdictIndexFile() = default;
    ~CEdictIndexFile() { Close(); }
    CEdictIndexFile(const CEdictIndexFile&) = delete;
    CEdictIndexFile& operator=(const CEdictIndexFile&) = delete;

    // Opens the file; false when it cannot be opened or holds no key (shorter than 8 bytes).
    bool Open(const std::string& path);
    void Close();
    bool IsOpen() const { return m_fd >= 0; }
    // Number of keys: the file size divided by 4, minus the header word.
    std::uint32_t GetCount() const { return m_count; }
    // The 1-based dictionary offset of key i; false when i is past the end or cannot be read.
    bool GetOffset(std::uint32_t i, std::uint32_t& offset);

private:
    int m_fd = -1;
    std::uint32_t m_count = 0;
};
