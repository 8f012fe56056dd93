/*
 * Opens text files as stdio streams and reads them a line at a time through one getline buffer per
 * thread. Both OpenLineFile forms end in the one that takes a RegularFile, and its stream is what
 * ReadWholeLine reads.
 */
#include "dictionary/line_reader.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <sys/types.h>

namespace {

// The buffer that getline grows; kept for the thread's life so that lines cost no allocation.
struct LineBuffer {
    char* data = nullptr;
    std::size_t capacity = 0;
    ~LineBuffer() { std::free(data); }
};

}  // namespace

bool ReadWholeLine(std::FILE* file, std::string& line)
{
    thread_local LineBuffer buffer;
    const ssize_t length = ::getline(&buffer.data, &buffer.capacity, file);
    // getline returns -1 at the end of the file and on a read error alike.
    if (length < 0) {
        line.clear();
        return false;
    }
    std::size_t size = static_cast<std::size_t>(length);
    // The LF goes before the CR, so "ab\r\n" of 4 bytes gives size 2.
    if (size > 0 && buffer.data[size - 1] == '\n') --size;
    if (size > 0 && buffer.data[size - 1] == '\r') --size;
    line.assign(buffer.data, size);
    return true;
}

std::unique_ptr<std::FILE, FileCloser> OpenLineFile(const std::string& path, std::string& error)
{
    tessra::RegularFile file(path);
    return OpenLineFile(file, error);
}

std::unique_ptr<std::FILE, FileCloser> OpenLineFile(tessra::RegularFile& file, std::string& error)
{
    if (!file.IsOpen()) {
        error = file.Error();
        return nullptr;
    }
    std::unique_ptr<std::FILE, FileCloser> stream(::fdopen(file.Descriptor(), "rb"));
    if (!stream) {
        error = std::strerror(errno);
        return nullptr;
    }
    // Given up only after fdopen succeeded; on the failure path above, file still owns the
    // descriptor.
    file.Release();  // the stream closes it
    return stream;
}
