// Documents on disk: Windows line ends, the replacement of the old file through a temporary one,
// and failed reads and saves that lose nothing.

#include "model/document_file.h"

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
#include <sys/stat.h>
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

    void ExpectOneError(const std::string& path, const std::string& reason)
    {
        ASSERT_EQ(m_prompter->messages.size(), 1u);
        EXPECT_EQ(m_prompter->messages[0].caption, "Error");
        EXPECT_NE(m_prompter->messages[0].text.find(path), std::string::npos) << m_prompter->messages[0].text;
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

TEST_F(DocumentFileTest, FailedSavesLeaveTheOldFileAndTheDocumentModified)
{
    // No such folder.
    const std::string missing = m_folder.File("no folder/words.tsq");
    EXPECT_FALSE(SaveDocumentFile(m_document, missing));
    ExpectOneError(missing, "No such file or directory");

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
