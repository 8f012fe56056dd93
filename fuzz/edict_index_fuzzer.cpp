// EDICT dictionaries and index files of arbitrary bytes: the input's first two bytes give the
// length of the dictionary part, the rest is index data. The dictionary begins with one entry, so
// that the reader takes it for a dictionary and searches the bytes that follow. It is tried as a whole index file (whose
// header the reader must refuse unless it is one), as the keys behind a header that matches the
// dictionary, and an index built for the dictionary must find what the scan finds, in both match
// modes, also for a term longer than the bytes its key order looks at.

#include "dictionary/edict_file.h"
#include "dictionary/edict_index_builder.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <fcntl.h>
#include <string>
#include <unistd.h>
#include <vector>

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

// Every hit of the query in one mode, sorted; traps on a search that never ends.
std::vector<std::string> SearchAll(const std::string& query, const EdictFileInfo& info, int mode, std::size_t limit)
{
    std::vector<std::string> hits;
    CEdictFile reader;
    if (!reader.Open(CJString(query, kEncodingEuc), info, mode)) return hits;
    while (auto hit = reader.Search()) {
        hits.push_back(hit->GetAttr1() + '|' + hit->GetAttr2() + '|' + hit->GetAttr3());
        if (hits.size() > limit) __builtin_trap();
    }
    reader.Close();
    std::sort(hits.begin(), hits.end());
    return hits;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const std::string dictPath = TempPath("edict");
    static const std::string rawPath = TempPath("edict-raw");
    static const std::string keysPath = TempPath("edict-keys");
    static const std::string builtPath = TempPath("edict-built");
    static const bool once = [] {
        std::atexit([] {
            for (const std::string* path : {&dictPath, &rawPath, &keysPath, &builtPath}) std::remove(path->c_str());
        });
        return true;
    }();
    (void)once;
    if (size < 2) return 0;
    const std::size_t dictLength = std::min<std::size_t>(size - 2, data[0] | data[1] << 8);
    // 亜 [あ] /(n) a/ in EUC-JP.
    const std::string dict = "\xB0\xA1 [\xA4\xA2] /(n) a/\n" + std::string(reinterpret_cast<const char*>(data) + 2, dictLength);
    const std::string index(reinterpret_cast<const char*>(data) + 2 + dictLength, size - 2 - dictLength);
    if (!WriteFile(dictPath, dict)) return 0;
    EdictFileStamp stamp;
    const int fd = ::open(dictPath.c_str(), O_RDONLY);
    const bool stamped = fd >= 0 && GetFileStamp(fd, stamp);
    if (fd >= 0) ::close(fd);
    const std::string keys = index.substr(0, index.size() / 4 * 4);
    if (!stamped || !WriteFile(rawPath, index) ||
        !WriteFile(keysPath, MakeEdictIndexHeader(stamp, static_cast<std::uint32_t>(keys.size() / 4)) + keys) ||
        !WriteFile(builtPath, MakeEdictIndex(dict, stamp))) {
        return 0;
    }

    EdictFileInfo info;
    info.active = true;
    info.title = "fuzz";
    info.dictFile = dictPath;
    info.lineCount = 10;
    // Queries: the dictionary's first word, a word of the index part, fixed terms, and the rest of
    // a line from its first character that is not ASCII, which in a long line is longer than the
    // index's order looks at.
    const std::string firstWord = dict.substr(0, std::min(dict.find_first_of(" \n"), std::size_t{16}));
    const auto high = std::find_if(dict.begin(), dict.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
    const auto from = static_cast<std::size_t>(high - dict.begin());
    const std::string restOfLine = dict.substr(from, dict.find_first_of("\r\n", from) - from);
    const std::string queries[] = {firstWord, index.substr(0, 8), "to ab", "ab\r\n\xA4\xA2\xA4\xA4", "\xA4\xA2\xA4\xA4", restOfLine};
    const std::size_t limit = dict.size() + 1;  // no line comes twice
    for (const std::string& query : queries) {
        for (int mode = 0; mode < 2; ++mode) {
            info.indexFile = rawPath;
            SearchAll(query, info, mode, limit);
            info.indexFile = keysPath;
            SearchAll(query, info, mode, limit);
            info.indexFile = builtPath;
            const std::vector<std::string> viaIndex = SearchAll(query, info, mode, limit);
            info.indexFile.clear();
            if (viaIndex != SearchAll(query, info, mode, limit)) __builtin_trap();  // index and scan differ
        }
    }
    return 0;
}
