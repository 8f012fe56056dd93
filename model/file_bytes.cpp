#include "model/file_bytes.h"

#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <dirent.h>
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

// The file that a save replaces: the path itself, or the file that a symbolic link (a chain of
// them) names, also when that file does not exist yet. Nothing, with the reason in error, for a
// chain that does not end (a loop).
std::optional<std::string> ReplacedFile(const std::string& path, std::string& error)
{
    constexpr int kMaxLinks = 40;
    std::string current = path;
    for (int links = 0; links < kMaxLinks; ++links) {
        struct stat status {};
        if (::lstat(current.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) return current;
        char target[PATH_MAX];
        const ssize_t length = ::readlink(current.c_str(), target, sizeof target);
        if (length < 0 || static_cast<std::size_t>(length) == sizeof target) {
            error = ErrorText(length < 0 ? errno : ENAMETOOLONG);
            return std::nullopt;
        }
        const std::string named(target, static_cast<std::size_t>(length));
        const std::size_t slash = current.rfind('/');
        current = named.starts_with('/') || slash == std::string::npos ? named : current.substr(0, slash + 1) + named;
    }
    error = ErrorText(ELOOP);
    return std::nullopt;
}

// The temporary file of a save is named after a hash of the document's name, so that the name
// stays short (a document's name may use all 255 bytes that a folder entry has) and the stale
// temporary files of one document can be told from everything else: ".tessra-<hash>-XXXXXX".
std::string TemporaryPrefix(std::string_view name)
{
    std::uint64_t hash = 14695981039346656037u;  // FNV-1a
    for (const char c : name) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211u;
    }
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(hash));
    return ".tessra-" + std::string(hex) + "-";
}

constexpr std::size_t kTemporaryUniqueLength = 6;  // the XXXXXX that mkstemp replaces
constexpr time_t kStaleSeconds = 60;

// Removes the temporary files that earlier saves of the document left behind when they were
// killed. A file younger than a minute may belong to a save that is still running elsewhere.
void RemoveStaleTemporaries(const std::string& folder, const std::string& prefix)
{
    DIR* const listing = ::opendir(folder.c_str());
    if (listing == nullptr) return;
    const time_t staleBefore = ::time(nullptr) - kStaleSeconds;
    while (const dirent* item = ::readdir(listing)) {
        const std::string_view name = item->d_name;
        if (name.size() != prefix.size() + kTemporaryUniqueLength || !name.starts_with(prefix)) continue;
        struct stat status {};
        if (::fstatat(::dirfd(listing), item->d_name, &status, AT_SYMLINK_NOFOLLOW) != 0) continue;
        if (S_ISREG(status.st_mode) && status.st_mtime < staleBefore) ::unlinkat(::dirfd(listing), item->d_name, 0);
    }
    ::closedir(listing);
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
    const std::optional<std::string> replaced = ReplacedFile(path, error);
    if (!replaced) return false;
    const std::string& target = *replaced;
    const std::size_t slash = target.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : target.substr(0, slash);
    const std::string name = slash == std::string::npos ? target : target.substr(slash + 1);

    const std::string prefix = TemporaryPrefix(name);
    std::string temporary = folder + "/" + prefix + std::string(kTemporaryUniqueLength, 'X');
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
    RemoveStaleTemporaries(folder, prefix);
    return true;
}

bool IsReadOnlyFile(const std::string& path)
{
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode) && (status.st_mode & S_IWUSR) == 0;
}

std::optional<unsigned> MakeFileWritable(const std::string& path)
{
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) return std::nullopt;
    const unsigned mode = status.st_mode & 07777;
    if (::chmod(path.c_str(), mode | S_IWUSR) != 0) return std::nullopt;
    return mode;
}

bool SetFileMode(const std::string& path, unsigned mode)
{
    return ::chmod(path.c_str(), static_cast<mode_t>(mode)) == 0;
}

}  // namespace tessra
