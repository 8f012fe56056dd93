// Documents on disk: Windows line ends, the replacement of the old file through a temporary one,
// and failed reads and saves that lose nothing.

#include "model/document_file.h"

#include "base/prompter.h"
#include "base/whole_file.h"
#include "model/file_bytes.h"
#include "model/lesson_row.h"
#include "model/level_stack.h"
#include "model/stack_entry.h"
#include "model/stack_file.h"
#include "tests/support/fake_document_host.h"
#include "tests/support/fake_prompter.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <sys/resource.h>
#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

std::string Bytes(const std::string& path)
{
    std::string bytes;
    std::string error;
    EXPECT_TRUE(tessra::ReadWholeFile(path, kMaxDocumentBytes, bytes, error)) << error;
    return bytes;
}

void WriteBytes(const std::string& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

class DocumentFileTest : public testing::Test {
protected:
    DocumentFileTest()
    {
        m_document.SetDocument(&m_host);
        auto lesson = std::make_unique<CLessonRow>();
        lesson->SetName("Lesson", false);
        lesson->CompleteStacks();
        auto* entry = new CStackEntry();
        entry->SetAttr1("line\r\nbreak");
        lesson->FindStack(1)->AddEntry(entry, 1);
        m_document.AddLesson(std::move(lesson));
        m_host.modified = true;
    }

    // The names in the folder: a failed save leaves no temporary file behind.
    std::vector<std::string> Names() const
    {
        std::vector<std::string> names;
        for (const auto& item : fs::directory_iterator(m_folder.Path())) names.push_back(item.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    // The message names the path (UTF-8, as the system gives it) in prompt text.
    void ExpectOneError(const std::string& path, const std::string& reason)
    {
        ASSERT_EQ(m_prompter->messages.size(), 1u);
        EXPECT_EQ(m_prompter->messages[0].caption, "Error");
        EXPECT_NE(m_prompter->messages[0].text.find(tessra::ToPromptText(path)), std::string::npos) << m_prompter->messages[0].text;
        EXPECT_NE(m_prompter->messages[0].text.find(reason), std::string::npos) << m_prompter->messages[0].text;
        m_prompter->messages.clear();
    }

    tessra::test::ScopedFakePrompter m_prompter;
    tessra::test::TempFolder m_folder;
    tessra::test::FakeDocumentHost m_host;
    CStackFile m_document;
};

TEST_F(DocumentFileTest, SavedFileIsAWindowsTextFileThatReadsBack)
{
    const std::string path = m_folder.File("words.tsq");
    WriteBytes(path, "old contents");
    ::chmod(path.c_str(), 0640);
    ASSERT_TRUE(SaveDocumentFile(m_document, path));
    EXPECT_EQ(Names(), std::vector<std::string>{"words.tsq"});
    EXPECT_EQ(fs::status(path).permissions() & fs::perms::all, fs::perms(0640));

    const std::string bytes = Bytes(path);
    EXPECT_TRUE(bytes.starts_with("#Tessra file format v2.0\r\nCMDES2 "));
    EXPECT_NE(bytes.find("line\r\r\nbreak"), std::string::npos);

    // Read back with CR LF, and with bare LF line ends.
    for (const std::string& text : {bytes, std::string("#Tessra file format v2.0\n") + bytes.substr(26)}) {
        WriteBytes(path, text);
        CStackFile read;
        ASSERT_TRUE(LoadDocumentFile(read, path));
        ASSERT_EQ(read.GetEntryCount(), 1);
        EXPECT_EQ(read.GetLessons().front()->FindStack(1)->GetEntries()[0]->GetAttr1(), "line\r\nbreak");
    }
    EXPECT_TRUE(m_prompter->messages.empty());

    // A symbolic link stays, and the file it points to gets the new contents.
    const std::string link = m_folder.File("link.tsq");
    fs::create_symlink(path, link);
    ASSERT_TRUE(SaveDocumentFile(m_document, link));
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(Bytes(path), bytes);
}

// A save killed while it writes (here by the file-size signal) leaves its temporary file; the next
// successful save of the same document removes those older than a minute and nothing else.
TEST_F(DocumentFileTest, TheNextSaveRemovesStaleTemporaryFilesOfTheSameDocument)
{
    const auto killedSave = [this](const std::string& name) {
        const pid_t child = ::fork();
        if (child == 0) {
            std::signal(SIGXFSZ, SIG_DFL);
            const rlimit small{100, 100};
            ::setrlimit(RLIMIT_FSIZE, &small);
            std::string error;
            tessra::ReplaceFileBytes(m_folder.File(name), std::string(1000, 'x'), error);
            ::_exit(0);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        EXPECT_TRUE(WIFSIGNALED(status));
    };
    const auto newest = [this](const std::vector<std::string>& before) {
        for (const std::string& name : Names()) {
            if (std::find(before.begin(), before.end(), name) == before.end()) return name;
        }
        return std::string();
    };
    const auto age = [this](const std::string& name) {
        const timespec times[2] = {{::time(nullptr) - 120, 0}, {::time(nullptr) - 120, 0}};
        ::utimensat(AT_FDCWD, m_folder.File(name).c_str(), times, 0);
    };
    WriteBytes(m_folder.File("words.tsq"), "old");
    WriteBytes(m_folder.File("other.tsq"), "old");
    WriteBytes(m_folder.File(".words.tsq.abcdef"), "someone else's");
    age(".words.tsq.abcdef");

    std::vector<std::string> names = Names();
    killedSave("words.tsq");
    const std::string stale = newest(names);
    ASSERT_FALSE(stale.empty());
    age(stale);
    names = Names();
    killedSave("words.tsq");
    const std::string fresh = newest(names);
    names = Names();
    killedSave("other.tsq");
    const std::string otherDocument = newest(names);
    age(otherDocument);
    ASSERT_FALSE(fresh.empty());
    ASSERT_FALSE(otherDocument.empty());
    EXPECT_LT(stale.size(), 40u);  // short: a name of 255 bytes still gets one

    ASSERT_TRUE(SaveDocumentFile(m_document, m_folder.File("words.tsq")));
    const std::vector<std::string> after = Names();
    EXPECT_EQ(std::count(after.begin(), after.end(), stale), 0);
    for (const std::string& kept : {fresh, otherDocument, std::string(".words.tsq.abcdef")}) {
        EXPECT_EQ(std::count(after.begin(), after.end(), kept), 1) << kept;
    }
    EXPECT_EQ(after.size(), 5u);
}

// A name of up to 255 bytes can be saved; a symbolic link stays a link, also when it dangles (the
// file it names is created) or ends in a loop (refused).
TEST_F(DocumentFileTest, LongNamesAndLinksThatLeadNowhere)
{
    for (const std::size_t length : {248u, 255u}) {
        const std::string path = m_folder.File(std::string(length - 4, 'n') + ".tsq");
        ASSERT_TRUE(SaveDocumentFile(m_document, path)) << length;
        EXPECT_TRUE(Bytes(path).starts_with("#Tessra file format v2.0"));
    }
    fs::create_directory(m_folder.File("sub"));
    fs::create_symlink("sub/created.tsq", m_folder.File("relative.tsq"));
    fs::create_symlink(m_folder.File("sub/absolute.tsq"), m_folder.File("absolute.tsq"));
    fs::create_symlink("relative.tsq", m_folder.File("chain.tsq"));
    fs::create_symlink("loop2.tsq", m_folder.File("loop1.tsq"));
    fs::create_symlink("loop1.tsq", m_folder.File("loop2.tsq"));
    fs::create_symlink("no folder/x.tsq", m_folder.File("nowhere.tsq"));
    const struct {
        std::string link;
        std::string target;  // empty: refused
        std::string reason;
    } cases[] = {
        {"relative.tsq", "sub/created.tsq", ""},
        {"absolute.tsq", "sub/absolute.tsq", ""},
        {"chain.tsq", "sub/created.tsq", ""},
        {"loop1.tsq", "", "Too many levels of symbolic links"},
        {"nowhere.tsq", "", "No such file or directory"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.link);
        const std::string link = m_folder.File(c.link);
        fs::remove(m_folder.File("sub/created.tsq"));
        EXPECT_EQ(SaveDocumentFile(m_document, link), !c.target.empty());
        EXPECT_TRUE(fs::is_symlink(link));
        if (c.target.empty()) {
            ExpectOneError(link, c.reason);
        } else {
            EXPECT_TRUE(Bytes(m_folder.File(c.target)).starts_with("#Tessra file format v2.0"));
        }
    }
    EXPECT_TRUE(m_prompter->messages.empty());
    // No temporary file is left beside the files written through the links.
    EXPECT_EQ(std::distance(fs::directory_iterator(m_folder.File("sub")), fs::directory_iterator()), 1);
}

TEST_F(DocumentFileTest, FailedSavesLeaveTheOldFileAndTheDocumentModified)
{
    // No such folder; a folder name in Japanese reads as the learner wrote it.
    for (const std::string& missing : {m_folder.File("no folder/words.tsq"), m_folder.File("単語/words.tsq")}) {
        EXPECT_FALSE(SaveDocumentFile(m_document, missing));
        ExpectOneError(missing, "No such file or directory");
    }

    // A folder stands where the file would go: the rename fails.
    const std::string folder = m_folder.File("taken.tsq");
    fs::create_directory(folder);
    WriteBytes(folder + "/inside", "x");
    EXPECT_FALSE(SaveDocumentFile(m_document, folder));
    ExpectOneError(folder, "Is a directory");
    EXPECT_EQ(Names(), std::vector<std::string>{"taken.tsq"});
    EXPECT_EQ(Bytes(folder + "/inside"), "x");

    // A full disk, as a file-size limit makes it: the write fails.
    const std::string path = m_folder.File("words.tsq");
    WriteBytes(path, "the old document");
    rlimit saved{};
    ::getrlimit(RLIMIT_FSIZE, &saved);
    const auto previous = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    small.rlim_cur = 100;
    ::setrlimit(RLIMIT_FSIZE, &small);
    const bool saved100 = SaveDocumentFile(m_document, path);
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previous);
    EXPECT_FALSE(saved100);
    ExpectOneError(path, "File too large");
    EXPECT_EQ(Bytes(path), "the old document");
    EXPECT_EQ(Names(), (std::vector<std::string>{"taken.tsq", "words.tsq"}));

    // A folder without write permission (permissions do not stop the superuser).
    if (::geteuid() != 0) {
        fs::permissions(m_folder.Path(), fs::perms::owner_read | fs::perms::owner_exec);
        EXPECT_FALSE(SaveDocumentFile(m_document, path));
        fs::permissions(m_folder.Path(), fs::perms::owner_all);
        ExpectOneError(path, "Permission denied");
        EXPECT_EQ(Bytes(path), "the old document");
    }

    // The caller keeps the document modified: nothing cleared its flag.
    EXPECT_TRUE(m_host.modified);
    EXPECT_EQ(m_host.modifiedCalls, 0);
}

TEST_F(DocumentFileTest, UnreadableFilesAndReadOnlyFiles)
{
    const std::string missing = m_folder.File("missing.tsq");
    EXPECT_FALSE(LoadDocumentFile(m_document, missing));
    ExpectOneError(missing, "No such file or directory");
    const std::string missingJapanese = m_folder.File("単語.tsq");
    EXPECT_FALSE(LoadDocumentFile(m_document, missingJapanese));
    ExpectOneError(missingJapanese, "No such file or directory");
    EXPECT_FALSE(LoadDocumentFile(m_document, m_folder.Path().string()));
    ExpectOneError(m_folder.Path().string(), "Is a directory");
    EXPECT_EQ(m_document.GetLessons().size(), 1u);

    // A pipe would block the open for ever, a device or a huge file would fill the memory.
    const std::string fifo = m_folder.File("fifo.tsq");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string huge = m_folder.File("huge.tsq");
    WriteBytes(huge, "#");
    fs::resize_file(huge, kMaxDocumentBytes + 1);
    const struct {
        std::string path;
        std::string reason;
    } refused[] = {{fifo, "not a regular file"}, {"/dev/zero", "not a regular file"}, {huge, "larger than 256 MB"}};
    for (const auto& c : refused) {
        SCOPED_TRACE(c.path);
        EXPECT_FALSE(LoadDocumentFile(m_document, c.path));
        ExpectOneError(c.path, ":\n" + c.reason + ".");
    }
    EXPECT_EQ(m_document.GetLessons().size(), 1u);

    const std::string path = m_folder.File("fixed.tsq");
    WriteBytes(path, "");
    EXPECT_FALSE(tessra::IsReadOnlyFile(path));
    ::chmod(path.c_str(), 0444);
    EXPECT_TRUE(tessra::IsReadOnlyFile(path));
    EXPECT_TRUE(tessra::MakeFileWritable(path));
    EXPECT_FALSE(tessra::IsReadOnlyFile(path));
    EXPECT_FALSE(tessra::IsReadOnlyFile(missing));
}

}  // namespace
