#include "dictionary/edict_index.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

int CompareKey(std::string_view term, std::string_view text, std::size_t limit)
{
    bool termLead = false;
    bool textLead = false;
    for (std::size_t i = 0;; ++i) {
        if (limit > 0 && i == limit) return 0;
        const unsigned char a = FoldKeyByte(i < term.size() ? static_cast<unsigned char>(term[i]) : 0, termLead);
        const unsigned char b = FoldKeyByte(i < text.size() ? static_cast<unsigned char>(text[i]) : 0, textLead);
        if (a != b) return static_cast<int>(a) - static_cast<int>(b);
        if (a == 0) return 0;
    }
}

bool CEdictIndexFile::Open(const std::string& path)
{
    Close();
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat status {};
    const auto words = ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode) ? static_cast<std::uint64_t>(status.st_size) / 4 : 0;
    if (words < 2) {
        ::close(fd);
        return false;
    }
    m_fd = fd;
    m_count = words - 1 > 0xFFFFFFFFULL ? 0xFFFFFFFFU : static_cast<std::uint32_t>(words - 1);
    return true;
}

void CEdictIndexFile::Close()
{
    if (m_fd >= 0) ::close(m_fd);
    m_fd = -1;
    m_count = 0;
}

bool CEdictIndexFile::GetOffset(std::uint32_t i, std::uint32_t& offset)
{
    if (m_fd < 0 || i >= m_count) return false;
    unsigned char word[4];
    ssize_t got = 0;
    do {
        got = ::pread(m_fd, word, sizeof word, static_cast<off_t>(4 + 4 * static_cast<std::uint64_t>(i)));
    } while (got < 0 && errno == EINTR);
    if (got != static_cast<ssize_t>(sizeof word)) return false;
    offset = static_cast<std::uint32_t>(word[0]) | static_cast<std::uint32_t>(word[1]) << 8 |
             static_cast<std::uint32_t>(word[2]) << 16 | static_cast<std::uint32_t>(word[3]) << 24;
    return true;
}
