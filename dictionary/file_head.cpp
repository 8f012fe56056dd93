/*
 * Reads the first bytes of a file and separates the lines that are complete in them from one that
 * runs on. The constructor does the only read of the head and settles m_whole, on which the other
 * methods rely. WholeLines and CutLineBegin divide the kept bytes between them, and ReadCutLine
 * continues from the file where those bytes stop. Both reads use pread, so they neither use nor
 * move the descriptor's offset.
 */
#include "dictionary/file_head.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <unistd.h>

CFileHead::CFileHead(int fd, std::size_t size)
{
    // One byte more than the head tells whether the file ends within it.
    m_text.resize(size + 1);
    std::size_t got = 0;
    while (got < m_text.size()) {
        // pread may deliver less than asked, so the loop goes on until the buffer is full or a
        // read returns 0.
        const ssize_t read = ::pread(fd, m_text.data() + got, m_text.size() - got, static_cast<off_t>(got));
        if (read < 0 && errno == EINTR) continue;
        if (read < 0) {
            m_error = std::strerror(errno);
            got = 0;
            break;
        }
        if (read == 0) break;
        got += static_cast<std::size_t>(read);
    }
    // With size 100, 101 bytes read mean that the file goes on, 100 or fewer that it ended. The
    // extra byte is then dropped, and ReadCutLine reads it again.
    m_whole = got <= size && m_error.empty();
    m_text.resize(std::min(got, size));
}

std::string_view CFileHead::CutLineBegin() const
{
    return m_whole ? std::string_view() : std::string_view(m_text).substr(WholeLines().size());
}

std::string CFileHead::ReadCutLine(int fd, const std::function<bool(std::string_view piece)>& take) const
{
    const std::string_view begin = CutLineBegin();
    if (begin.empty()) return {};
    constexpr std::size_t kPieceBytes = 64 * 1024;
    std::string buffer(begin);
    auto offset = static_cast<off_t>(m_text.size());
    bool fileEnds = false;
    // A CR that ended the last piece: part of the line end when an LF or the file's end follows.
    bool heldCr = false;
    for (;;) {
        // The first round cannot find an LF, because the head's part begins after its last one.
        const std::size_t end = buffer.find('\n');
        const bool lineEnds = fileEnds || end != std::string::npos;
        std::string_view part = std::string_view(buffer).substr(0, end);
        // For "ab\r" followed by "\ncd", "ab" is handed over and the CR is dropped, as the LF
        // comes at once. Followed by "cd", the CR is handed over first, so no byte of the line is
        // lost.
        if (heldCr && !(lineEnds && part.empty()) && !take("\r")) return {};
        heldCr = !part.empty() && part.back() == '\r';
        if (heldCr) part.remove_suffix(1);
        if ((!part.empty() && !take(part)) || lineEnds) return {};
        buffer.resize(kPieceBytes);
        ssize_t read = 0;
        do {
            read = ::pread(fd, buffer.data(), buffer.size(), offset);
        } while (read < 0 && errno == EINTR);
        if (read < 0) return std::strerror(errno);
        buffer.resize(static_cast<std::size_t>(read));
        offset += read;
        fileEnds = read == 0;
    }
}

std::string_view CFileHead::WholeLines() const
{
    const std::string_view text = m_text;
    if (m_whole) return text;
    const std::size_t lastEnd = text.rfind('\n');
    return lastEnd == std::string_view::npos ? std::string_view() : text.substr(0, lastEnd + 1);
}
