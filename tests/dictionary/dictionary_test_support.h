#pragma once
// Shared pieces of the dictionary tests: the real Debian dictionary files, their index (built once
// per build folder), text conversions, small fixture files and a progress window that records
// (tests/support/recording_progress.h).

#include "tests/support/recording_progress.h"
#include "dictionary/edict_file.h"
#include "japanese/jstring.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <memory>
#include <string_view>
#include <vector>

namespace tessra::test {

inline constexpr const char* kDebianEdict = "/usr/share/edict/edict";
inline constexpr const char* kDebianKanjidic = "/usr/share/edict/kanjidic";

// The index of the Debian EDICT file, next to the test program; built when it is missing or does
// not match the dictionary. Empty when it could not be built.
const std::string& DebianEdictIndex();

// An active configuration of a dictionary file (with the line count of the Debian file).
EdictFileInfo EdictInfo(const std::string& dict, const std::string& index = {});
// Every hit of a query (UTF-8 text, converted to EUC), in order; a failure when it does not open.
std::vector<std::unique_ptr<CStackEntry>> SearchEdict(CEdictFile& reader, const std::string& query,
                                                      const EdictFileInfo& info, int mode);

// Every kanji of Debian's KANJIDIC twice (12,710 kanji), in Shift-JIS: the text that the Textpad
// sends to the kanji information window at its largest.
std::string EveryKanjidicKanjiTwice();

// A dictionary of one entry (EUC-JP): "食 [しょく] /(n) food/".
std::string OneEntryEdict();

std::string Euc(std::string_view utf8);
std::string Sjis(std::string_view utf8);
std::string Utf8FromEuc(std::string_view euc);
std::string Utf8FromSjis(std::string_view sjis);

// A folder of its own for the files a test writes; removed with the object.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    // Writes the bytes to a file of the folder and answers its path.
    std::string Write(const std::string& name, std::string_view bytes) const;
    std::string Path(const std::string& name) const { return (m_path / name).string(); }

private:
    std::filesystem::path m_path;
};

}  // namespace tessra::test

#define TESSRA_REQUIRE_FILE(path)                                                                 \
    if (!std::filesystem::exists(path))                                                          \
    GTEST_SKIP() << "missing " << (path) << " (Debian packages edict and kanjidic: apt-get install edict kanjidic)"
