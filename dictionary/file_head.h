#pragma once
// The head of a dictionary file: its first bytes, where every dictionary shows what it is (its
// header and first entries). The setup judges a file by its head before it stores the path, and the
// EDICT reader before it searches one, so that neither reads a large file of other bytes through.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

class CFileHead {
public:
    // Reads up to size bytes from the start of the open file (the descriptor's offset is left as it
    // is). Error() tells why nothing could be read.
    CFileHead(int fd, std::size_t size);

    const std::string& Error() const { return m_error; }
    // The bytes of the head that hold whole lines: all of them when the file ends within the head,
    // else up to the last line end (a line that runs on past the head is not judged by the part of
    // it that the head holds).
    std::string_view WholeLines() const;

    // The beginning, in the head, of the line that runs on past it (it starts where the whole lines
    // end); empty when the file ends within the head or the head ends with a line end.
    std::string_view CutLineBegin() const;
    // Hands `take` that line a piece at a time: its beginning, then the rest read on from the open
    // file up to the line's end (without its LF or CR LF); `take` answers false to stop early. The
    // system's reason when the file cannot be read on, else empty.
    std::string ReadCutLine(int fd, const std::function<bool(std::string_view piece)>& take) const;

    // Some whole line of the head passes the test, which is given the offset of the line in the
    // file and the line without its line end (LF or CR LF).
    template <typename Test>
    bool HoldsLine(Test test) const
    {
        const std::string_view text = WholeLines();
        for (std::size_t start = 0; start < text.size();) {
            std::size_t end = text.find('\n', start);
            if (end == std::string_view::npos) end = text.size();
            std::string_view line = text.substr(start, end - start);
            if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
            if (test(static_cast<std::uint64_t>(start), line)) return true;
            start = end + 1;
        }
        return false;
    }

private:
    std::string m_text;
    std::string m_error;
    bool m_whole = false;  // the file ends within the head
};
