#pragma once
// Shared pieces of the dictionary tests: the real Debian dictionary files, their index (built once
// per build folder), text conversions, small fixture files and a progress window that records.

#include "base/progress.h"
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

// Records what the reader asks of its progress window; presses Stop at the pump given.
class RecordingProgress final : public IProgress {
public:
    struct Record {
        int mode = -1;
        int opened = 0;
        bool shown = false;
        int steps = 0;
        int pumps = 0;
        std::string caption;
        int stopAtPump = 0;  // 0: never
    };
    explicit RecordingProgress(Record& record) : m_record(record) {}
    void SetMode(int mode) override { m_record.mode = mode; }
    void CreateModeless(bool show) override
    {
        m_open = true;
        m_record.shown = show;
        ++m_record.opened;
    }
    void SetPos(int /*percent*/) override {}
    void StepIt() override { ++m_record.steps; }
    void SetText(const std::string& caption) override { m_record.caption = caption; }
    bool PumpMessages() override
    {
        if (++m_record.pumps == m_record.stopAtPump) m_open = false;
        return !m_open;
    }
    bool IsOpen() const override { return m_open; }
    void Close() override { m_open = false; }

private:
    Record& m_record;
    bool m_open = false;
};

}  // namespace tessra::test

#define TESSRA_REQUIRE_FILE(path)                                                                 \
    if (!std::filesystem::exists(path))                                                          \
    GTEST_SKIP() << "missing " << (path) << " (Debian packages edict and kanjidic: apt-get install edict kanjidic)"
