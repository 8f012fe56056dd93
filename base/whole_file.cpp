#include "base/whole_file.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace tessra {
namespace {

std::string TooLarge(std::size_t maxBytes)
{
    constexpr std::size_t kMegabyte = std::size_t{1} << 20;
    if (maxBytes >= kMegabyte && maxBytes % kMegabyte == 0) return "larger than " + std::to_string(maxBytes / kMegabyte) + " MB";
    return "larger than " + std::to_string(maxBytes) + " bytes";
}

}  // namespace

bool ReadWholeFile(const std::string& path, std::size_t maxBytes, std::string& bytes, std::string& error)
{
    const RegularFile file(path);
    return ReadWholeFile(file, maxBytes, bytes, error);
}

bool ReadWholeFile(const RegularFile& file, std::size_t maxBytes, std::string& bytes, std::string& error)
{
    if (!file.IsOpen()) {
        error = file.Error();
        return false;
    }
    if (file.Size() > maxBytes) {
        error = TooLarge(maxBytes);
        return false;
    }
    const int fd = file.Descriptor();
    // One read of the known size (and one byte to see the end), then on in case the file grew
    // meanwhile, but never past one byte more than the limit.
    std::string read(static_cast<std::size_t>(file.Size()) + 1, '\0');
    std::size_t size = 0;
    while (size <= maxBytes) {
        if (size == read.size()) read.resize(std::min(read.size() * 2, maxBytes + 1));
        const ssize_t count = ::read(fd, read.data() + size, read.size() - size);
        if (count < 0) {
            if (errno == EINTR) continue;
            error = std::strerror(errno);
            return false;
        }
        if (count == 0) break;
        size += static_cast<std::size_t>(count);
    }
    if (size > maxBytes) {
        error = TooLarge(maxBytes);
        return false;
    }
    read.resize(size);
    bytes = std::move(read);
    return true;
}

}  // namespace tessra
