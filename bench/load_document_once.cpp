// One load of a document as the program meets it: a fresh process, whose heap has served nothing
// yet, opens the file as a document and reads it plainly with read(), in the order given
// ("read-first" or "load-first"). Prints both times in seconds and the entry count: "<load> <read>
// <entries>". Started by the load benchmark (document_io_bench.cpp), once per iteration, the order
// changing from one to the next.

#include "model/document_file.h"
#include "model/stack_file.h"

#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

double SecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// The whole file into memory with open, fstat and read: the baseline. -1 when it fails.
double PlainRead(const char* path)
{
    const Clock::time_point start = Clock::now();
    const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0) return -1.0;
    struct stat status {};
    if (::fstat(fd, &status) != 0) {
        ::close(fd);
        return -1.0;
    }
    const auto size = static_cast<std::size_t>(status.st_size);
    const std::unique_ptr<char[]> bytes(new char[size]);
    std::size_t done = 0;
    while (done < size) {
        const ssize_t got = ::read(fd, bytes.get() + done, size - done);
        if (got <= 0) break;
        done += static_cast<std::size_t>(got);
    }
    ::close(fd);
    const double seconds = SecondsSince(start);
    return done == size ? seconds : -1.0;
}

}  // namespace

int main(int argc, char** argv)
{
    const std::string order = argc == 3 ? argv[2] : "";
    if (order != "read-first" && order != "load-first") {
        std::fprintf(stderr, "usage: %s DOCUMENT read-first|load-first\n", argv[0]);
        return 2;
    }
    double read = order == "read-first" ? PlainRead(argv[1]) : 0.0;
    auto document = std::make_unique<CStackFile>();
    const Clock::time_point start = Clock::now();
    const bool loaded = LoadDocumentFile(*document, argv[1]);
    const double load = SecondsSince(start);
    if (order == "load-first") read = PlainRead(argv[1]);
    if (!loaded || read < 0.0) return 1;
    std::printf("%.9f %.9f %d\n", load, read, document->GetEntryCount());
    return 0;
}
