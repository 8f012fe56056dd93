// The first-document search of start-up over a folder tree like a home folder (about 20,000
// folders six levels deep, a hidden cache folder, one document deep down that is never reached),
// beside a baseline measured in the same loop: a plain walk over the whole tree. The search stays
// bounded by its depth and entry limits, so it costs a fraction of the walk however large the
// tree grows.

#include "bench/bench_timing.h"
#include "model/first_document_search.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <stdlib.h>

namespace {

namespace fs = std::filesystem;

constexpr int kBranching = 5;
constexpr int kDepth = 6;

void MakeTree(const fs::path& folder, int depth)
{
    if (depth == 0) return;
    for (int i = 0; i < kBranching; ++i) {
        const fs::path child = folder / ("folder" + std::to_string(i));
        fs::create_directory(child);
        MakeTree(child, depth - 1);
    }
}

struct HomeLikeTree {
    HomeLikeTree()
    {
        std::string pattern = (fs::temp_directory_path() / "tessra-bench-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("no temporary folder");
        root = pattern;
        MakeTree(root, kDepth);
        fs::create_directory(root / ".cache");
        MakeTree(root / ".cache", 4);
        std::ofstream(root / "folder4/folder4/folder4/folder4/folder4/deep.tsq") << "#Tessra file format v2.0\n";
    }
    ~HomeLikeTree()
    {
        std::error_code ignored;
        fs::remove_all(root, ignored);
    }

    fs::path root;
};

HomeLikeTree& Tree()
{
    static HomeLikeTree tree;
    return tree;
}

long WalkWholeTree(const fs::path& root)
{
    long entries = 0;
    for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator(); ++it) ++entries;
    return entries;
}

void BM_FirstDocumentSearch(benchmark::State& state)
{
    const std::string root = Tree().root.string();
    std::vector<double> searches;
    std::vector<double> walks;
    long entries = 0;
    for (auto _ : state) {
        searches.push_back(tessra::bench::Seconds([&root] { benchmark::DoNotOptimize(FindFirstDocuments(root)); }));
        state.SetIterationTime(searches.back());
        // The baseline: every entry of the tree visited once.
        walks.push_back(tessra::bench::Seconds([&entries] { entries = WalkWholeTree(Tree().root); }));
    }
    state.counters["documents_found"] = static_cast<double>(FindFirstDocuments(root).size());
    state.counters["tree_entries"] = static_cast<double>(entries);
    tessra::bench::ReportBeside(state, "whole_walk", searches, walks);
}
BENCHMARK(BM_FirstDocumentSearch)->Iterations(9)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
