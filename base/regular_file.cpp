#include "base/regular_file.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tessra {

RegularFile::RegularFile(const std::string& path)
{
    // Non-blocking: a FIFO opens at once (and is refused below) instead of waiting for a writer.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        m_missing = errno == ENOENT || errno == ENOTDIR;
        m_error = std::strerror(errno);
        return;
    }
    struct stat status {};
    if (::fstat(fd, &status) != 0) {
        m_error = std::strerror(errno);
    } else if (S_ISDIR(status.st_mode)) {
        m_error = std::strerror(EISDIR);
        m_noFile = true;
    } else if (!S_ISREG(status.st_mode)) {
        m_error = "not a regular file";
        m_noFile = true;
    } else {
        // Reads of the kept file block as usual (a regular file never waits anyway).
        const int flags = ::fcntl(fd, F_GETFL);
        if (flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
        m_fd = fd;
        m_size = static_cast<std::uint64_t>(status.st_size);
        return;
    }
    ::close(fd);
}

RegularFile::~RegularFile()
{
    if (m_fd >= 0) ::close(m_fd);
}

int RegularFile::Release()
{
    const int fd = m_fd;
    m_fd = -1;
    return fd;
}

}  // namespace tessra
