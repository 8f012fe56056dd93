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
    m_whole = got <= size && m_error.empty();
    m_text.resize(std::min(got, size));
}

std::string_view CFileHead::WholeLines() const
{
    const std::string_view text = m_text;
    if (m_whole) return text;
    const std::size_t lastEnd = text.rfind('\n');
    return lastEnd == std::string_view::npos ? std::string_view() : text.substr(0, lastEnd + 1);
}
