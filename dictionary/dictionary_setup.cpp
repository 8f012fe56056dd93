#include "dictionary/dictionary_setup.h"

#include "base/profile.h"

#include <fcntl.h>
#include <sys/stat.h>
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

namespace {

bool IsReadableFile(const std::string& path)
{
    struct stat status {};
    return !path.empty() && ::stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode) &&
           ::access(path.c_str(), R_OK) == 0;
}

}  // namespace

DictionarySetupDefaults MakeSetupDefaults(const std::string& dataFolder, const std::string& edictPath,
                                          const std::string& kanjidicPath)
{
    DictionarySetupDefaults defaults;
    if (IsReadableFile(edictPath)) {
        EdictFileInfo record;
        record.title = kDefaultEdictTitle;
        record.dictFile = edictPath;
        record.indexFile = DefaultIndexPath(dataFolder, edictPath);
        record.lineCount = -1;
        record.active = true;
        defaults.records.push_back(record);
    }
    if (IsReadableFile(kanjidicPath)) defaults.kanjidic = kanjidicPath;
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

int CountFileLines(const std::string& path)
{
    if (path.empty()) return 0;
    // Non-blocking, so that a FIFO is refused instead of waited for.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return 0;
    struct stat status {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        return 0;
    }
    long long lines = 1;
    std::vector<char> block(1 << 20);
    for (;;) {
        const ssize_t got = ::read(fd, block.data(), block.size());
        if (got < 0) {
            ::close(fd);
            return 0;
        }
        if (got == 0) break;
        lines += std::count(block.data(), block.data() + got, '\n');
    }
    ::close(fd);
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
