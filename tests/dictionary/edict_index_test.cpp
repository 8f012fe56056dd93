// The index file against its dictionary: when it is used, when it is stale, and how the index
// builder's command treats the files it is given.

#include "dictionary/edict_index.h"

#include "base/progress.h"
#include "base/prompter.h"
#include "dictionary/edict_file.h"
#include "dictionary/edict_index_builder.h"
#include "tests/dictionary/dictionary_test_support.h"
#include "tests/support/fake_prompter.h"
#include "tests/support/unblocked_fifo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

using tessra::test::EdictInfo;
using tessra::test::RecordingProgress;
using tessra::test::Euc;
using tessra::test::ReturnsAtOnce;
using tessra::test::TempFolder;
using tessra::test::UnblockedFifo;

const std::string kDictionary = Euc("食べる [たべる] /(v1) to eat/\n水 [みず] /(n) water/\n");

std::string ReadAll(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

void Append(const std::string& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary | std::ios::app) << bytes;
}

// Moves the file's modification time by the seconds given.
void MoveTime(const std::string& path, int seconds)
{
    struct stat status {};
    ASSERT_EQ(::stat(path.c_str(), &status), 0);
    timespec times[2] = {status.st_atim, status.st_mtim};
    times[1].tv_sec += seconds;
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
}

std::string Word(std::uint32_t value)
{
    std::string word;
    for (int i = 0; i < 4; ++i) word += static_cast<char>(value >> (8 * i) & 0xFF);
    return word;
}

std::vector<std::string> Headwords(CEdictFile& reader, const std::string& query, const EdictFileInfo& info)
{
    std::vector<std::string> found;
    for (const auto& hit : tessra::test::SearchEdict(reader, query, info, 0)) found.push_back(hit->GetAttr1());
    return found;
}

TEST(EdictIndexState, AnIndexMatchesOnlyTheDictionaryAsItWasBuilt)
{
    struct Case {
        const char* what;
        std::function<void(const std::string& dict, const std::string& index)> change;
        EdictIndexState state;
    };
    const Case cases[] = {
        {"as built", [](const std::string&, const std::string&) {}, EdictIndexState::Matches},
        {"a line added", [](const std::string& dict, const std::string&) { Append(dict, Euc("本 [ほん] /book/\n")); },
         EdictIndexState::Stale},
        {"same size, rewritten later",
         [](const std::string& dict, const std::string&) {
             std::string text = kDictionary;
             text[text.size() - 2] = '!';
             std::ofstream(dict, std::ios::binary) << text;
             MoveTime(dict, 10);
         },
         EdictIndexState::Stale},
        {"only the time moved", [](const std::string& dict, const std::string&) { MoveTime(dict, -10); }, EdictIndexState::Stale},
        {"the dictionary gone", [](const std::string& dict, const std::string&) { std::filesystem::remove(dict); },
         EdictIndexState::Stale},
        {"no index file", [](const std::string&, const std::string& index) { std::filesystem::remove(index); },
         EdictIndexState::Missing},
        {"a FIFO in its place",
         [](const std::string&, const std::string& index) {
             std::filesystem::remove(index);
             ASSERT_EQ(::mkfifo(index.c_str(), 0600), 0);
         },
         EdictIndexState::Missing},
        {"an older layout: the size word, then the keys",
         [](const std::string&, const std::string& index) {
             std::ofstream(index, std::ios::binary) << Word(static_cast<std::uint32_t>(kDictionary.size())) + Word(1) + Word(13);
         },
         EdictIndexState::Stale},
        {"keys cut off", [](const std::string&, const std::string& index) { std::filesystem::resize_file(index, std::filesystem::file_size(index) - 4); },
         EdictIndexState::Stale},
        {"a header only, shorter than its own", [](const std::string&, const std::string& index) { std::filesystem::resize_file(index, 20); },
         EdictIndexState::Stale},
        {"another version",
         [](const std::string&, const std::string& index) {
             std::fstream file(index, std::ios::binary | std::ios::in | std::ios::out);
             file.seekp(4);
             file << Word(1);
         },
         EdictIndexState::Stale},
    };
    for (const Case& c : cases) {
        TempFolder folder;
        const std::string dict = folder.Write("edict", kDictionary);
        const std::string index = folder.Path("edict.idx");
        std::string error;
        ASSERT_TRUE(BuildEdictIndex(dict, index, error)) << error;
        c.change(dict, index);
        EXPECT_EQ(CheckEdictIndex(dict, index), c.state) << c.what;
    }
    EXPECT_EQ(CheckEdictIndex("/nonexistent/edict", ""), EdictIndexState::Missing);
}

TEST(EdictIndexState, AStaleIndexIsNotUsedAndTheUserIsToldOnce)
{
    tessra::test::ScopedFakePrompter prompter;
    TempFolder folder;
    const std::string dict = folder.Write("edict", kDictionary);
    // The message names the index as the learner named it.
    const std::string index = folder.Path("辞書.idx");
    std::string error;
    ASSERT_TRUE(BuildEdictIndex(dict, index, error)) << error;
    CEdictFile reader;
    EXPECT_EQ(Headwords(reader, "たべる", EdictInfo(dict, index)), std::vector<std::string>{Euc("食べる")});
    EXPECT_TRUE(reader.UsesIndex());

    // A line before the others moves every key of the file.
    std::ofstream(dict, std::ios::binary) << Euc("飲む [のむ] /(v5m) to drink/\n") + kDictionary;
    for (int search = 0; search < 3; ++search) {
        EXPECT_EQ(Headwords(reader, "たべる", EdictInfo(dict, index)), std::vector<std::string>{Euc("食べる")});
        EXPECT_FALSE(reader.UsesIndex());
    }
    ASSERT_EQ(prompter->messages.size(), 1U);
    EXPECT_EQ(prompter->messages[0].caption, "Dictionary index");
    EXPECT_NE(prompter->messages[0].text.find("out of date"), std::string::npos);
    EXPECT_NE(prompter->messages[0].text.find(tessra::ToPromptText(index)), std::string::npos);

    // Rebuilt, it is used again; stale once more, the user hears of it again.
    ASSERT_TRUE(BuildEdictIndex(dict, index, error)) << error;
    EXPECT_EQ(Headwords(reader, "のむ", EdictInfo(dict, index)), std::vector<std::string>{Euc("飲む")});
    EXPECT_TRUE(reader.UsesIndex());
    Append(dict, Euc("本 [ほん] /book/\n"));
    EXPECT_EQ(Headwords(reader, "ほん", EdictInfo(dict, index)), std::vector<std::string>{Euc("本")});
    EXPECT_EQ(prompter->messages.size(), 2U);
}

// A dictionary of many lines of three kana each (headword and reading): about 80,000 keys, so that
// the build sorts several runs of keys and merges them.
std::string ManyKanaLines()
{
    const char* const kana[] = {"あ", "か", "さ", "た", "な", "は", "ま", "や", "ら", "わ", "ん", "ア", "カ", "サ"};
    std::string text;
    for (int i = 0; i < 14 * 14 * 14 * 5; ++i) {
        const std::string word = std::string(kana[i % 14]) + kana[i / 14 % 14] + kana[i / 196 % 14];
        text += word + " [" + word + "] /word " + std::to_string(i) + "/\n";
    }
    return Euc(text);
}

std::vector<std::string> FolderFiles(const TempFolder& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path(""))) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Built under a progress window, the index lets events run and fills the bar; it is the index the
// build without a window writes, and it finds what the scan finds.
TEST(EdictIndexBuild, UnderAProgressWindowTheIndexIsTheSame)
{
    TempFolder folder;
    const std::string dict = folder.Write("edict", ManyKanaLines());
    std::string error;
    ASSERT_TRUE(BuildEdictIndex(dict, folder.Path("plain.idx"), error)) << error;
    RecordingProgress::Record record;
    RecordingProgress progress(record);
    progress.CreateModeless(true);
    ASSERT_TRUE(BuildEdictIndex(dict, folder.Path("edict.idx"), error, false, &progress)) << error;
    EXPECT_GE(record.pumps, 1);
    EXPECT_EQ(record.pos, 100);
    EXPECT_EQ(ReadAll(folder.Path("edict.idx")), ReadAll(folder.Path("plain.idx")));
    CEdictFile reader;
    for (const char* term : {"かさ", "ん", "アカ", "わんさ"}) {
        const std::vector<std::string> scanned = Headwords(reader, term, EdictInfo(dict));
        std::vector<std::string> indexed = Headwords(reader, term, EdictInfo(dict, folder.Path("edict.idx")));
        EXPECT_TRUE(reader.UsesIndex() || indexed.size() > 1000) << term;
        std::sort(indexed.begin(), indexed.end());
        indexed.erase(std::unique(indexed.begin(), indexed.end()), indexed.end());
        std::vector<std::string> expected = scanned;
        std::sort(expected.begin(), expected.end());
        expected.erase(std::unique(expected.begin(), expected.end()), expected.end());
        EXPECT_EQ(indexed, expected) << term;
    }
}

// A progress window whose Stop is pressed at the first pump that finds the bar at the percentage
// given or beyond.
class StopAtPercent final : public tessra::IProgress {
public:
    explicit StopAtPercent(int percent) : m_percent(percent) {}
    void SetMode(int) override {}
    void CreateModeless(bool) override { m_open = true; }
    void SetPos(int percent) override { m_pos = percent; }
    void StepIt() override {}
    void SetText(const std::string&) override {}
    bool PumpMessages() override
    {
        if (m_pos >= m_percent) m_open = false;
        return !m_open;
    }
    bool IsOpen() const override { return m_open; }
    void Close() override { m_open = false; }

private:
    int m_percent;
    int m_pos = 0;
    bool m_open = false;
};

// Stop in the progress window, at its first pump or once the index is written whole (the bar at
// 100, just before the index would take its name), ends the build: false without a message,
// nothing written, and an index already at the path stays as it was.
TEST(EdictIndexBuild, StopWritesNothingAndLeavesTheIndexPathAsItWas)
{
    TempFolder folder;
    const std::string dict = folder.Write("edict", ManyKanaLines());
    const std::string index = folder.Path("edict.idx");
    for (const int percent : {0, 100}) {
        SCOPED_TRACE("stopped at " + std::to_string(percent) + "%");
        StopAtPercent progress(percent);
        progress.CreateModeless(true);
        std::string error = "left from before";
        EXPECT_FALSE(BuildEdictIndex(dict, index, error, false, &progress));
        EXPECT_FALSE(progress.IsOpen());
        EXPECT_EQ(error, "");
        EXPECT_EQ(FolderFiles(folder), std::vector<std::string>{"edict"});
    }

    std::string error;
    ASSERT_TRUE(BuildEdictIndex(folder.Write("small", kDictionary), index, error)) << error;
    const std::string before = ReadAll(index);
    StopAtPercent progress(0);
    progress.CreateModeless(true);
    EXPECT_FALSE(BuildEdictIndex(dict, index, error, false, &progress));
    EXPECT_EQ(ReadAll(index), before);
    EXPECT_EQ(FolderFiles(folder), (std::vector<std::string>{"edict", "edict.idx", "small"}));
}

#ifdef TESSRA_EDICT_INDEX_TOOL
TEST(EdictIndexCommand, RefusesToWriteOverTheDictionaryOrAFileOfAnotherKind)
{
    struct Case {
        const char* arguments;  // file names of the folder
        bool succeeds;
        const char* untouched;  // a file that keeps its bytes
        const char* dict = nullptr;   // when it succeeds: the dictionary and its new index
        const char* index = nullptr;
    };
    const Case cases[] = {
        {"edict edict", false, "edict"},
        {"--force edict edict", false, "edict"},
        {"edict link", false, "edict"},  // a symbolic link to the dictionary
        {"edict hard", false, "edict"},  // a second name of the dictionary
        {"edict notes.txt", false, "notes.txt"},
        {"--force edict notes.txt", true, "edict", "edict", "notes.txt"},
        {"edict old.idx", true, "edict", "edict", "old.idx"},  // an index of this layout is replaced
        {"edict new.idx", true, "edict", "edict", "new.idx"},
        {"words.tmp words", true, "words.tmp", "words.tmp", "words"},  // not taken for a temporary file
        {"edict", false, "edict"},
    };
    for (const Case& c : cases) {
        TempFolder folder;
        const std::string dict = folder.Write("edict", kDictionary);
        folder.Write("words.tmp", kDictionary);
        folder.Write("notes.txt", "my notes\n");
        std::filesystem::create_symlink(dict, folder.Path("link"));
        std::filesystem::create_hard_link(dict, folder.Path("hard"));
        std::string error;
        ASSERT_TRUE(BuildEdictIndex(folder.Path("notes.txt"), folder.Path("old.idx"), error)) << error;
        const std::string before = ReadAll(folder.Path(c.untouched));

        std::string command = std::string("cd '") + folder.Path("") + "' && '" TESSRA_EDICT_INDEX_TOOL "' " + c.arguments + " 2>message";
        const int status = std::system(command.c_str());
        ASSERT_TRUE(WIFEXITED(status)) << c.arguments;
        EXPECT_EQ(WEXITSTATUS(status) == 0, c.succeeds) << c.arguments;
        EXPECT_EQ(ReadAll(folder.Path("message")).empty(), c.succeeds) << c.arguments;
        EXPECT_EQ(ReadAll(folder.Path(c.untouched)), before) << c.arguments;
        if (c.index != nullptr) {
            EXPECT_EQ(CheckEdictIndex(folder.Path(c.dict), folder.Path(c.index)), EdictIndexState::Matches) << c.arguments;
        }
    }
}

// A FIFO or a device given as the dictionary is refused at once and named, by the builder and its
// command alike; no index is written.
TEST(EdictIndexCommand, RefusesAFifoOrADeviceAsTheDictionaryAtOnce)
{
    TempFolder folder;
    const UnblockedFifo fifo(folder.Path("fifo"));
    const std::string index = folder.Path("edict.idx");
    for (const std::string& dict : {fifo.Path(), std::string("/dev/zero"), std::string("/dev/urandom")}) {
        SCOPED_TRACE(dict);
        const std::string expected = "Cannot read the dictionary file " + dict + ": not a regular file";
        std::string error;
        bool built = true;
        EXPECT_TRUE(ReturnsAtOnce([&] { built = BuildEdictIndex(dict, index, error); }));
        EXPECT_FALSE(built);
        EXPECT_EQ(error, expected);

        int status = 0;
        const std::string command = "'" TESSRA_EDICT_INDEX_TOOL "' '" + dict + "' '" + index + "' 2>'" + folder.Path("message") + "'";
        EXPECT_TRUE(ReturnsAtOnce([&] { status = std::system(command.c_str()); }));
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 1);
        EXPECT_EQ(ReadAll(folder.Path("message")), expected + "\n");
        EXPECT_FALSE(std::filesystem::exists(index));
    }
}
#endif

}  // namespace
