/*
 * Feeds the dictionary tests with a cached index, search results, converted text and scratch
 * files. Text conversions go through UTF-8, so fixtures can be written as readable literals and
 * turned into EUC-JP or Shift-JIS bytes on the way to the code under test. Index and search
 * failures are recorded in the running test and answered with an empty result, so callers must
 * cope with one.
 */
#include "tests/dictionary/dictionary_test_support.h"

#include "base/code_page.h"
#include "dictionary/edict_index_builder.h"

#include <fstream>
#include <stdexcept>
#include <unistd.h>

namespace tessra::test {

const std::string& DebianEdictIndex()
{
    // The lambda runs on the first call only, so a failed build's empty path is also kept for the
    // rest of the process.
    static const std::string path = [] {
        namespace fs = std::filesystem;
        std::error_code error;
        if (!fs::exists(kDebianEdict, error)) return std::string();
        const fs::path index = fs::read_symlink("/proc/self/exe", error).parent_path() / "edict-debian.idx";
        if (error) return std::string();
        if (CheckEdictIndex(kDebianEdict, index.string()) != EdictIndexState::Matches) {
            // The index is this build folder's own cache: an older layout is simply replaced.
            std::string message;
            if (!BuildEdictIndex(kDebianEdict, index.string(), message, true)) {
                ADD_FAILURE() << message;
                return std::string();
            }
        }
        return index.string();
    }();
    return path;
}

std::string EveryKanjidicKanjiTwice()
{
    std::ifstream file(kDebianKanjidic, std::ios::binary);
    std::string line;
    std::string once;
    while (std::getline(file, line)) {
        // A record starts with its kanji as two EUC bytes: "亜 3021 ..." adds B0 A1. Lines starting
        // with "#" are skipped.
        if (line.size() >= 2 && line[0] != '#') once += line.substr(0, 2);
    }
    const std::string sjis = Utf8ToCodePage(kCodePageShiftJis, Utf8FromEuc(once));
    return sjis + sjis;
}

EdictFileInfo EdictInfo(const std::string& dict, const std::string& index)
{
    EdictFileInfo info;
    info.active = true;
    info.title = "EDICT";
    info.dictFile = dict;
    info.indexFile = index;
    info.lineCount = 267381;
    return info;
}

std::vector<std::unique_ptr<CStackEntry>> SearchEdict(CEdictFile& reader, const std::string& query,
                                                      const EdictFileInfo& info, int mode)
{
    std::vector<std::unique_ptr<CStackEntry>> hits;
    if (!reader.Open(CJString(Euc(query), kEncodingEuc), info, mode)) {
        ADD_FAILURE() << "not opened: " << query;
        return hits;
    }
    while (auto hit = reader.Search()) hits.push_back(std::move(hit));
    // Reached once Search returns null, so the caller can pass the same reader in again.
    reader.Close();
    return hits;
}

std::string OneEntryEdict()
{
    return Euc("食 [しょく] /(n) food/\n");
}

std::string Euc(std::string_view utf8)
{
    return Utf8ToCodePage(kCodePageEucJp, utf8);
}

std::string Sjis(std::string_view utf8)
{
    return Utf8ToCodePage(kCodePageShiftJis, utf8);
}

std::string Utf8FromEuc(std::string_view euc)
{
    return CodePageToUtf8(kCodePageEucJp, euc);
}

std::string Utf8FromSjis(std::string_view sjis)
{
    return CodePageToUtf8(kCodePageShiftJis, sjis);
}

TempFolder::TempFolder()
{
    // mkdtemp overwrites the six X's in place, hence a writable string that is copied to m_path
    // only afterwards.
    std::string pattern = (std::filesystem::temp_directory_path() / "tessra-dict-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("no temporary folder");
    m_path = pattern;
}

TempFolder::~TempFolder()
{
    std::error_code error;
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(m_path, error);
}

std::string TempFolder::Write(const std::string& name, std::string_view bytes) const
{
    const std::string path = Path(name);
    // The temporary stream closes at the end of this statement, so the bytes are flushed before
    // the path is returned.
    std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return path;
}

}  // namespace tessra::test
