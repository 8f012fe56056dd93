// EDICT dictionaries and index files of arbitrary bytes: the input's first two bytes give the
// length of the dictionary part, the rest is the index file. Searches run through that index,
// through an index built for the dictionary, and as a scan, in both match modes.

#include "dictionary/edict_file.h"
#include "dictionary/edict_index_builder.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <unistd.h>

namespace {

std::string TempPath(const char* name)
{
    return "/tmp/tessra-fuzz-" + std::string(name) + "-" + std::to_string(::getpid());
}

bool WriteFile(const std::string& path, const std::string& bytes)
{
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) return false;
    std::fwrite(bytes.data(), 1, bytes.size(), file);
    return std::fclose(file) == 0;
}

void SearchAll(const std::string& query, const EdictFileInfo& info, std::size_t limit)
{
    for (int mode = 0; mode < 2; ++mode) {
        CEdictFile reader;
        if (!reader.Open(CJString(query, kEncodingEuc), info, mode)) continue;
        std::size_t hits = 0;
        while (auto hit = reader.Search()) {
            (void)hit->GetAttr3();
            if (++hits > limit) __builtin_trap();  // a search that never ends
        }
        reader.Close();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const std::string dictPath = TempPath("edict");
    static const std::string indexPath = TempPath("edict-index");
    static const std::string builtPath = TempPath("edict-built");
    static const bool once = [] {
        std::atexit([] {
            std::remove(dictPath.c_str());
            std::remove(indexPath.c_str());
            std::remove(builtPath.c_str());
        });
        return true;
    }();
    (void)once;
    if (size < 2) return 0;
    const std::size_t dictLength = std::min<std::size_t>(size - 2, data[0] | data[1] << 8);
    const std::string dict(reinterpret_cast<const char*>(data) + 2, dictLength);
    const std::string index(reinterpret_cast<const char*>(data) + 2 + dictLength, size - 2 - dictLength);
    if (!WriteFile(dictPath, dict) || !WriteFile(indexPath, index) || !WriteFile(builtPath, MakeEdictIndex(dict))) return 0;

    EdictFileInfo info;
    info.active = true;
    info.title = "fuzz";
    info.dictFile = dictPath;
    info.lineCount = 10;
    // Queries: the dictionary's first word, a word of the index part, fixed terms.
    const std::string firstWord = dict.substr(0, std::min(dict.find_first_of(" \n"), std::size_t{16}));
    const std::string queries[] = {firstWord, index.substr(0, 8), "to ab", "ab\r\n\xA4\xA2\xA4\xA4"};
    for (const std::string& query : queries) {
        const std::size_t limit = 4 * (dict.size() + index.size()) + 16;
        info.indexFile = indexPath;
        SearchAll(query, info, limit);
        info.indexFile = builtPath;
        SearchAll(query, info, limit);
        info.indexFile.clear();
        SearchAll(query, info, limit);
    }
    return 0;
}
