// The folders the file dialogs start in: the one last used for each kind of file, while it exists.

#include "base/file_folders.h"

#include "base/profile.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

namespace tessra {
namespace {

class FileFoldersTest : public testing::Test {
protected:
    void SetUp() override { InstallProfile(m_profile); }
    void TearDown() override { InstallProfile(nullptr); }

    std::shared_ptr<MemoryProfile> m_profile = std::make_shared<MemoryProfile>();
    test::TempFolder m_folder;
};

TEST_F(FileFoldersTest, EachKindStartsWhereItsLastFileWasChosen)
{
    const std::string imports = (m_folder.Path() / "imports").string();
    const std::string gone = (m_folder.Path() / "gone").string();
    std::filesystem::create_directory(imports);
    std::filesystem::create_directory(gone);

    EXPECT_EQ(LastUsedFolder(kImportFiles, "/fallback"), "/fallback") << "nothing kept yet";
    KeepLastUsedFolder(kImportFiles, imports + "/words.txt");
    KeepLastUsedFolder(kExportFiles, gone + "/list.txt");
    EXPECT_EQ(m_profile->GetProfileString("Folders", "Import"), imports);
    EXPECT_EQ(LastUsedFolder(kImportFiles, "/fallback"), imports);
    EXPECT_EQ(LastUsedFolder(kDocumentFiles, "/fallback"), "/fallback") << "another kind keeps its own";
    std::filesystem::remove(gone);
    EXPECT_EQ(LastUsedFolder(kExportFiles, "/fallback"), "/fallback") << "a folder that no longer exists";

    // A file stored where a folder was kept is no folder.
    m_profile->WriteProfileString("Folders", "Print", m_folder.File("file.pdf"));
    std::filesystem::create_directory(m_folder.File("file.pdf") + ".d");
    EXPECT_EQ(LastUsedFolder(kPrintFiles, "/fallback"), "/fallback");

    // Nothing is kept for a path without a folder or for no kind.
    KeepLastUsedFolder(kImportFiles, "words.txt");
    KeepLastUsedFolder("", "/tmp/words.txt");
    EXPECT_EQ(LastUsedFolder(kImportFiles, "/fallback"), imports);
    EXPECT_EQ(LastUsedFolder("", "/fallback"), "/fallback");
}

}  // namespace
}  // namespace tessra
