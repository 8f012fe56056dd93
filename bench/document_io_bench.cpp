// Loading and saving a document of 100,000 entries, each beside a baseline measured in the same
// run: the load beside reading the same bytes into memory, the save beside a plain write of the
// same bytes (and a plain write with fsync, since the save flushes its file to the disk). And the
// load of 100,000 lessons in the oldest form without a header, which orders them by name, beside
// the same lessons in a v2.0 document.
// The counters show the baseline per iteration and the ratio of the two. Freed memory stays with
// the process (as in a program that has run for a while), so that neither side pays for the
// first touch of fresh pages, which on virtual machines costs more than the work measured.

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
#include <sstream>
#include <stdexcept>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

constexpr int kEntries = 100000;
constexpr int kLessons = 100000;

using Clock = std::chrono::steady_clock;

double SecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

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
};

double ReadBaseline(const std::string& path)
{
    const Clock::time_point start = Clock::now();
    std::string bytes;
    std::string error;
    tessra::ReadWholeFile(path, kMaxDocumentBytes, bytes, error);
    benchmark::DoNotOptimize(bytes.data());
    return SecondsSince(start);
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

double Median(std::vector<double> values)
{
    if (values.empty()) return 0.0;
    std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2), values.end());
    return values[values.size() / 2];
}

// The medians, so that a stray slow iteration on a busy machine does not decide the ratio.
void Report(benchmark::State& state, const char* name, const std::vector<double>& measured,
            const std::vector<double>& baseline)
{
    const double base = Median(baseline);
    state.counters[std::string(name) + "_ms"] = base * 1000.0;
    state.counters[std::string("ratio_to_") + name] = base > 0.0 ? Median(measured) / base : 0.0;
}

void BM_LoadDocument(benchmark::State& state)
{
    LargeDocumentFile& file = LargeDocumentFile::Get();
    std::vector<double> loads;
    std::vector<double> reads;
    for (auto _ : state) {
        auto document = std::make_unique<CStackFile>();
        const Clock::time_point start = Clock::now();
        if (!LoadDocumentFile(*document, file.path)) state.SkipWithError("the document did not load");
        const double seconds = SecondsSince(start);
        loads.push_back(seconds);
        state.SetIterationTime(seconds);
        if (document->GetEntryCount() != kEntries) state.SkipWithError("entries were lost");
        // Closing is not loading: outside the measured time, as is the tidying of the freed
        // entries that the next large allocation would otherwise pay for.
        document.reset();
        std::free(std::malloc(file.bytes.size() * 2));
        reads.push_back(ReadBaseline(file.path));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(file.bytes.size()));
    Report(state, "read", loads, reads);
}
BENCHMARK(BM_LoadDocument)->UseManualTime()->Unit(benchmark::kMillisecond);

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
    Report(state, "write", saves, plain);
    Report(state, "write_fsync", saves, synced);
}
BENCHMARK(BM_SaveDocument)->UseManualTime()->Unit(benchmark::kMillisecond);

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
    std::vector<double> headerless;
    std::vector<double> headed;
    for (auto _ : state) {
        const double seconds = LoadSeconds(files.headerless, state);
        headerless.push_back(seconds);
        state.SetIterationTime(seconds);
        headed.push_back(LoadSeconds(files.headed, state));
    }
    Report(state, "v20", headerless, headed);
}
BENCHMARK(BM_LoadHeaderlessLessons)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
