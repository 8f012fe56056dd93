// Loading and saving a document of 100,000 entries, each beside a baseline timed in the same loop.
// The load as the program meets it: a fresh process (bench/load_document_once.cpp) opens the file,
// beside a plain read() of the file in that same process (the two by turns from process to
// process), the median of several processes. The warm load beside it repeats the load in this
// process, whose heap keeps the memory freed by the loads before (as in a program that has run for
// a while), beside a plain read() of the file into memory that this process holds already. The
// save beside a plain write of the same bytes (and a plain write with fsync, since the save
// flushes its file to the disk). And the load of 100,000 lessons in the oldest form without a
// header, which orders them by name, beside the same lessons in a v2.0 document. The counters show
// the medians (median_ms, <baseline>_ms) and the median of the iterations' ratios.

#include "bench/bench_timing.h"
#include "base/whole_file.h"
#include "model/document_file.h"
#include "model/lesson_row.h"
#include "model/stack_file.h"
#include "tests/support/large_document.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <malloc.h>
#include <spawn.h>
#include <sys/wait.h>
#include <sstream>
#include <stdexcept>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

constexpr int kEntries = 100000;
constexpr int kLessons = 100000;

using tessra::bench::Clock;
using tessra::bench::ReportBeside;
using tessra::bench::SecondsSince;

// The document on disk, made once for the whole run.
struct LargeDocumentFile {
    LargeDocumentFile()
    {
        mallopt(M_TRIM_THRESHOLD, 1 << 30);
        mallopt(M_MMAP_THRESHOLD, 1 << 30);
        char folderName[] = "/tmp/tessra-bench-XXXXXX";
        if (::mkdtemp(folderName) == nullptr) throw std::runtime_error("no temporary folder");
        folder = folderName;
        path = folder + "/large.tsq";
        copy = folder + "/copy.tsq";
        plain = folder + "/plain.tsq";
        tessra::test::LargeDocumentGenerator generator;
        document = generator.Make(kEntries, tessra::Clock().Now());
        if (!SaveDocumentFile(*document, path)) throw std::runtime_error("the document was not saved");
        std::string error;
        if (!tessra::ReadWholeFile(path, kMaxDocumentBytes, bytes, error)) throw std::runtime_error(error);
        readInto.assign(bytes.size(), '\0');
    }
    ~LargeDocumentFile()
    {
        std::remove(path.c_str());
        std::remove(copy.c_str());
        std::remove(plain.c_str());
        ::rmdir(folder.c_str());
    }

    static LargeDocumentFile& Get()
    {
        static LargeDocumentFile file;
        return file;
    }

    std::string folder;
    std::string path;
    std::string copy;
    std::string plain;
    std::unique_ptr<CStackFile> document;
    std::string bytes;
    std::string readInto;  // the memory of the warm load's plain read
};

// The whole file read with read() into memory the process holds already. Seconds.
double ReadBaseline(const std::string& path, std::string& into)
{
    const Clock::time_point start = Clock::now();
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    std::size_t done = 0;
    if (fd >= 0) {
        for (ssize_t got; done < into.size() && (got = ::read(fd, into.data() + done, into.size() - done)) > 0;) {
            done += static_cast<std::size_t>(got);
        }
        ::close(fd);
    }
    benchmark::DoNotOptimize(into.data());
    return done == into.size() ? SecondsSince(start) : -1.0;
}

double WriteBaseline(const std::string& path, const std::string& bytes, bool sync)
{
    const Clock::time_point start = Clock::now();
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd >= 0) {
        if (::write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size())) std::abort();
        if (sync) ::fsync(fd);
        ::close(fd);
    }
    return SecondsSince(start);
}

// One load in a fresh process, its plain read first or after it: both times in seconds. False
// when the process failed.
bool LoadInFreshProcess(const std::string& path, bool readFirst, double& load, double& read)
{
    int out[2];
    if (::pipe2(out, O_CLOEXEC) != 0) return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    std::string program = TESSRA_LOAD_DOCUMENT_ONCE;
    std::string argument = path;
    std::string order = readFirst ? "read-first" : "load-first";
    char* argv[] = {program.data(), argument.data(), order.data(), nullptr};
    pid_t child = 0;
    const int spawned = ::posix_spawn(&child, program.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    std::string text;
    char buffer[256];
    for (ssize_t got; (got = ::read(out[0], buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<std::size_t>(got));
    ::close(out[0]);
    if (spawned != 0) return false;
    int status = 0;
    if (::waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return false;
    int entries = 0;
    return std::sscanf(text.c_str(), "%lf %lf %d", &load, &read, &entries) == 3 && entries == kEntries;
}

void BM_LoadDocumentFreshProcess(benchmark::State& state)
{
    LargeDocumentFile& file = LargeDocumentFile::Get();
    std::vector<double> loads;
    std::vector<double> reads;
    for (auto _ : state) {
        double load = 0.0;
        double read = 0.0;
        if (!LoadInFreshProcess(file.path, loads.size() % 2 == 1, load, read)) {
            state.SkipWithError("the fresh process did not load the document");
            return;
        }
        loads.push_back(load);
        reads.push_back(read);
        state.SetIterationTime(load);
    }
    ReportBeside(state, "read", loads, reads);
}
BENCHMARK(BM_LoadDocumentFreshProcess)->Iterations(9)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_LoadDocumentWarm(benchmark::State& state)
{
    LargeDocumentFile& file = LargeDocumentFile::Get();
    const auto load = [&] {
        auto document = std::make_unique<CStackFile>();
        const Clock::time_point start = Clock::now();
        if (!LoadDocumentFile(*document, file.path)) state.SkipWithError("the document did not load");
        const double seconds = SecondsSince(start);
        if (document->GetEntryCount() != kEntries) state.SkipWithError("entries were lost");
        // Closing is not loading: outside the measured time, as is the tidying of the freed
        // entries (the heap merges them at its next large allocation, which would otherwise be
        // the next load's read buffer). The allocation is kept in sight of the compiler, which
        // would drop an allocation that is freed unused, and the tidying with it.
        document.reset();
        void* tidying = std::malloc(file.bytes.size() * 2);
        benchmark::DoNotOptimize(tidying);
        std::free(tidying);
        return seconds;
    };
    tessra::bench::MeasureByTurns(state, "read", load, [&] { return ReadBaseline(file.path, file.readInto); });
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(file.bytes.size()));
}
BENCHMARK(BM_LoadDocumentWarm)->Iterations(21)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_SaveDocument(benchmark::State& state)
{
    LargeDocumentFile& file = LargeDocumentFile::Get();
    std::vector<double> saves;
    std::vector<double> plain;
    std::vector<double> synced;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        if (!SaveDocumentFile(*file.document, file.copy)) state.SkipWithError("the document was not saved");
        const double seconds = SecondsSince(start);
        saves.push_back(seconds);
        state.SetIterationTime(seconds);
        plain.push_back(WriteBaseline(file.plain, file.bytes, false));
        synced.push_back(WriteBaseline(file.plain, file.bytes, true));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(file.bytes.size()));
    ReportBeside(state, "write", saves, plain);
    ReportBeside(state, "write_fsync", saves, synced);
}
BENCHMARK(BM_SaveDocument)->Iterations(15)->UseManualTime()->Unit(benchmark::kMillisecond);

// The same lessons in both forms on disk, made once for the whole run.
struct ManyLessonsFiles {
    ManyLessonsFiles()
    {
        char folderName[] = "/tmp/tessra-bench-XXXXXX";
        if (::mkdtemp(folderName) == nullptr) throw std::runtime_error("no temporary folder");
        folder = folderName;
        headed = folder + "/headed.tsq";
        headerless = folder + "/headerless.tsq";
        tessra::test::LargeDocumentGenerator generator;
        const std::unique_ptr<CStackFile> document = generator.MakeLessons(kLessons, tessra::Clock().Now());
        if (!SaveDocumentFile(*document, headed)) throw std::runtime_error("the document was not saved");
        std::ostringstream text;
        for (const auto& lesson : document->GetLessons()) lesson->Write(text, 1);
        std::ofstream(headerless, std::ios::binary) << text.str();
    }
    ~ManyLessonsFiles()
    {
        std::remove(headed.c_str());
        std::remove(headerless.c_str());
        ::rmdir(folder.c_str());
    }

    static ManyLessonsFiles& Get()
    {
        static ManyLessonsFiles files;
        return files;
    }

    std::string folder;
    std::string headed;
    std::string headerless;
};

double LoadSeconds(const std::string& path, benchmark::State& state)
{
    auto document = std::make_unique<CStackFile>();
    const Clock::time_point start = Clock::now();
    if (!LoadDocumentFile(*document, path)) state.SkipWithError("the document did not load");
    const double seconds = SecondsSince(start);
    if (document->GetLessons().size() != static_cast<std::size_t>(kLessons)) state.SkipWithError("lessons were lost");
    return seconds;
}

void BM_LoadHeaderlessLessons(benchmark::State& state)
{
    ManyLessonsFiles& files = ManyLessonsFiles::Get();
    tessra::bench::MeasureByTurns(
        state, "v20", [&] { return LoadSeconds(files.headerless, state); }, [&] { return LoadSeconds(files.headed, state); });
}
BENCHMARK(BM_LoadHeaderlessLessons)->Iterations(7)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
