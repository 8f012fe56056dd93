#include "model/file_bytes.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tessra {
namespace {

std::string ErrorText(int number)
{
    return std::strerror(number);
}

// Closes a descriptor once, whatever way the function is left.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : m_fd(fd) {}
    ~FileDescriptor() { Close(); }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    int Get() const { return m_fd; }
    bool Valid() const { return m_fd >= 0; }
    // False (with errno set) when the close reports an error of a delayed write.
    bool Close()
    {
        if (m_fd < 0) return true;
        const int result = ::close(m_fd);
        m_fd = -1;
        return result == 0;
    }

private:
    int m_fd;
};

bool WriteAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// The file that a save replaces: the target of a symbolic link, else the path itself.
std::string ReplacedFile(const std::string& path)
{
    struct stat status {};
    if (::lstat(path.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) return path;
    char resolved[PATH_MAX];
    return ::realpath(path.c_str(), resolved) != nullptr ? std::string(resolved) : path;
}

mode_t NewFileMode(const std::string& path)
{
    struct stat status {};
    if (::stat(path.c_str(), &status) == 0) return status.st_mode & 07777;
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

void SyncFolder(const std::string& folder)
{
    const FileDescriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.Valid()) ::fsync(fd.Get());
}

}  // namespace

bool ReplaceFileBytes(const std::string& path, std::string_view bytes, std::string& error)
{
    const std::string target = ReplacedFile(path);
    const std::size_t slash = target.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : target.substr(0, slash);
    const std::string name = slash == std::string::npos ? target : target.substr(slash + 1);

    std::string temporary = folder + "/." + name + ".XXXXXX";
    FileDescriptor fd(::mkstemp(temporary.data()));
    if (!fd.Valid()) {
        error = ErrorText(errno);
        return false;
    }
    auto fail = [&](int number) {
        fd.Close();
        ::unlink(temporary.c_str());
        error = ErrorText(number);
        return false;
    };
    ::fchmod(fd.Get(), NewFileMode(target));
    if (!WriteAll(fd.Get(), bytes)) return fail(errno);
    if (::fsync(fd.Get()) != 0) return fail(errno);
    if (!fd.Close()) return fail(errno);
    if (::rename(temporary.c_str(), target.c_str()) != 0) return fail(errno);
    SyncFolder(folder);
    return true;
}

bool IsReadOnlyFile(const std::string& path)
{
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode) && (status.st_mode & S_IWUSR) == 0;
}

bool MakeFileWritable(const std::string& path)
{
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) return false;
    return ::chmod(path.c_str(), (status.st_mode & 07777) | S_IWUSR) == 0;
}

}  // namespace tessra
