#include "base/whole_file.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <memory>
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
    // The bytes pass through a buffer small enough for the processor's caches into a string that
    // they write once (a string cannot grow without filling its new bytes first: a pass over the
    // whole file that the read would then write again). A small file gets a small buffer, but one
    // of 4 KB at least, for a file that grew since it was opened. The read goes on to the end in
    // case it grew, but never past one byte more than the limit.
    constexpr std::uint64_t kLeastBuffer = 4 << 10;
    constexpr std::uint64_t kMostBuffer = 256 << 10;
    const auto bufferSize = static_cast<std::size_t>(std::clamp(file.Size() + 1, kLeastBuffer, kMostBuffer));
    const std::unique_ptr<char[]> buffer(new char[bufferSize]);
    std::string read;
    read.reserve(static_cast<std::size_t>(file.Size()));
    for (;;) {
        const std::size_t room = maxBytes - read.size();
        const ssize_t count = ::read(file.Descriptor(), buffer.get(), room < bufferSize ? room + 1 : bufferSize);
        if (count < 0) {
            if (errno == EINTR) continue;
            error = std::strerror(errno);
            return false;
        }
        if (count == 0) break;
        read.append(buffer.get(), static_cast<std::size_t>(count));
        if (read.size() > maxBytes) {
            error = TooLarge(maxBytes);
            return false;
        }
    }
    bytes = std::move(read);
    return true;
}

}  // namespace tessra
