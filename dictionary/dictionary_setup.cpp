#include "dictionary/dictionary_setup.h"

#include "base/profile.h"
#include "base/regular_file.h"
#include "dictionary/edict_head_check.h"
#include "dictionary/file_head.h"
#include "dictionary/kanjidic_record.h"

#include <cerrno>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <string_view>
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
    const tessra::RegularFile edict(edictPath);
    if (edict.IsOpen() && EdictHeadProblem(edict.Descriptor()).empty()) {
        EdictFileInfo record;
        record.title = kDefaultEdictTitle;
        record.dictFile = edictPath;
        record.indexFile = DefaultIndexPath(dataFolder, edictPath);
        record.lineCount = -1;
        record.active = true;
        defaults.records.push_back(record);
    }
    if (KanjidicFileProblem(kanjidicPath).empty()) defaults.kanjidic = kanjidicPath;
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

std::string EdictFileProblem(const std::string& path)
{
    const tessra::RegularFile file(path);
    if (!file.IsOpen()) return file.IsMissing() ? std::string() : file.Error();
    return EdictHeadProblem(file.Descriptor());
}

// The head is enough for every real KANJIDIC file: records start at its first line (the old files
// without a header) or right after a header of one comment line (Debian's "# KANJIDIC JIS X 0208
// Kanji Information File/...", 170 bytes), and no line of it comes near a kilobyte (the longest
// of Debian's is 506 bytes). 64 KB leave room for a header of dozens of long lines before the first
// record, and reading them costs well under a millisecond, where reading a large file of other
// bytes through to its end would keep the setup waiting for seconds.
std::string KanjidicFileProblem(const std::string& path)
{
    const tessra::RegularFile file(path);
    if (!file.IsOpen()) return file.Error();
    const CFileHead head(file.Descriptor(), kKanjidicHeadBytes);
    if (!head.Error().empty()) return head.Error();
    const bool holdsRecord = head.HoldsLine([](std::uint64_t, std::string_view line) { return IsKanjidicRecord(line); });
    return holdsRecord ? std::string() : kNoKanjidicRecord;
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

void RemoveUnstoredIndexes(const std::vector<std::string>& built, const std::vector<EdictFileInfo>& stored)
{
    for (const std::string& index : built) {
        const bool named = std::any_of(stored.begin(), stored.end(), [&](const EdictFileInfo& record) { return record.indexFile == index; });
        if (!named) ::unlink(index.c_str());
    }
}
