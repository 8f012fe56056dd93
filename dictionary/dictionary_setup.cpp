#include "dictionary/dictionary_setup.h"

#include "base/profile.h"
#include "base/regular_file.h"

#include <cerrno>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <vector>

bool HasStoredEdictList()
{
    return !tessra::Profile().GetProfileString(kDictFilesSection, kEdictCountKey).empty();
}

bool HasStoredKanjidic()
{
    return !tessra::Profile().GetProfileString(kDictFilesSection, kKanjidicKey).empty();
}

DictionarySetupDefaults MakeSetupDefaults(const std::string& dataFolder, const std::string& edictPath,
                                          const std::string& kanjidicPath)
{
    DictionarySetupDefaults defaults;
    if (tessra::RegularFile(edictPath).IsOpen()) {
        EdictFileInfo record;
        record.title = kDefaultEdictTitle;
        record.dictFile = edictPath;
        record.indexFile = DefaultIndexPath(dataFolder, edictPath);
        record.lineCount = -1;
        record.active = true;
        defaults.records.push_back(record);
    }
    if (tessra::RegularFile(kanjidicPath).IsOpen()) defaults.kanjidic = kanjidicPath;
    return defaults;
}

std::string DefaultIndexPath(const std::string& dataFolder, const std::string& dictFile)
{
    const std::size_t slash = dictFile.find_last_of('/');
    std::string name = slash == std::string::npos ? dictFile : dictFile.substr(slash + 1);
    if (name.empty()) name = "edict";
    std::string folder = dataFolder;
    if (!folder.empty() && folder.back() != '/') folder += '/';
    return folder + name + ".idx";
}

std::string TitleProblem(const std::vector<EdictFileInfo>& records, const std::string& title)
{
    const bool taken = std::any_of(records.begin(), records.end(), [&](const EdictFileInfo& r) { return r.title == title; });
    if (taken || title.find('|') != std::string::npos) return "Please select a different name";
    return {};
}

std::string RefusedPathReason(const std::string& path)
{
    const tessra::RegularFile file(path);
    return file.IsMissing() ? std::string() : file.Error();
}

int CountFileLines(const std::string& path)
{
    const tessra::RegularFile file(path);
    if (!file.IsOpen()) return 0;
    long long lines = 1;
    std::vector<char> block(1 << 20);
    for (;;) {
        const ssize_t got = ::read(file.Descriptor(), block.data(), block.size());
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return 0;
        if (got == 0) break;
        lines += std::count(block.data(), block.data() + got, '\n');
    }
    return static_cast<int>(std::min<long long>(lines, INT_MAX));
}

void WriteEdictFileList(const std::vector<EdictFileInfo>& records)
{
    tessra::Profile().WriteProfileInt(kDictFilesSection, kEdictCountKey, static_cast<int>(records.size()));
    for (std::size_t n = 0; n < records.size(); ++n) WriteEdictFileInfo(static_cast<int>(n), records[n]);
}

std::vector<EdictFileInfo> ReadEdictFileList()
{
    std::vector<EdictFileInfo> records;
    const int count = GetEdictFileCount();
    for (int n = 0; n < count; ++n) records.push_back(GetEdictFileInfo(n));
    return records;
}
