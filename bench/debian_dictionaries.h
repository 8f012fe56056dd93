#pragma once
// The dictionaries that the benchmarks run over: Debian's EDICT and KANJIDIC files (packages edict
// and kanjidic), the index that the project's own builder makes of the EDICT file, and the plain
// pass over KANJIDIC that the kanji look-ups stand beside.

#include "bench/bench_timing.h"
#include "dictionary/dict_file.h"
#include "dictionary/edict_index_builder.h"
#include "dictionary/line_reader.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

namespace tessra::bench {

constexpr const char* kEdict = "/usr/share/edict/edict";
constexpr const char* kKanjidic = "/usr/share/edict/kanjidic";

// A temporary folder for the files a benchmark writes, made once and removed at the program's end.
inline const std::filesystem::path& BenchFolder()
{
    // The folder keeps its own name, so that it can still go when its files are gone.
    struct Folder {
        std::filesystem::path path =
            std::filesystem::temp_directory_path() / ("tessra-bench-" + std::to_string(::getpid()));
        Folder() { std::filesystem::create_directories(path); }
        ~Folder()
        {
            std::error_code error;
            std::filesystem::remove_all(path, error);
        }
    };
    static const Folder folder;
    return folder.path;
}

// The index of the EDICT file, built once into the benchmark's folder.
inline const std::string& EdictIndexPath()
{
    static const std::string path = [] {
        const std::string index = (BenchFolder() / "edict.idx").string();
        std::string error;
        if (!BuildEdictIndex(kEdict, index, error)) std::fprintf(stderr, "%s\n", error.c_str());
        return index;
    }();
    return path;
}

// The EDICT file as the dictionary setup stores it, with the index or (empty) without.
inline EdictFileInfo EdictInfo(const std::string& index)
{
    EdictFileInfo info;
    info.active = true;
    info.title = "EDICT";
    info.dictFile = kEdict;
    info.indexFile = index;
    info.lineCount = 267381;  // the lines of Debian's file, as the setup counts them
    return info;
}

// One plain pass over the KANJIDIC file, every line read whole. Seconds.
inline double PlainKanjidicPass()
{
    const Clock::time_point start = Clock::now();
    const std::unique_ptr<std::FILE, FileCloser> file(std::fopen(kKanjidic, "rb"));
    std::string line;
    std::size_t lines = 0;
    while (file && ReadWholeLine(file.get(), line)) ++lines;
    benchmark::DoNotOptimize(lines);
    return SecondsSince(start);
}

}  // namespace tessra::bench
