// The user's documents folder, as XDG's user-dirs.dirs names it, else the home folder; the file
// dialogs start there until a folder was used for their kind of file.

#include "base/wx/user_folders.h"

#include "base/file_folders.h"
#include "base/profile.h"
#include "tests/support/scoped_env.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace tessra {
namespace {

// The same question is asked after each change on disk, so an answer remembered from an earlier
// call would fail here.
TEST(UserFolders, TheDocumentsFolderOfXdgElseHome)
{
    test::TempFolder home;
    const std::string config = home.File("config");
    std::filesystem::create_directory(config);
    // Both variables point into the temporary folder, which keeps the real user's settings out of
    // the result.
    test::ScopedEnv homeVariable("HOME", home.Path().string());
    test::ScopedEnv configVariable("XDG_CONFIG_HOME", config);
    const std::string papers = home.File("Papers");

    EXPECT_EQ(UserDocumentsFolder(), home.Path().string()) << "no user-dirs.dirs";
    // The stream is a temporary, closed at the end of the statement, so the file is complete
    // before the next call reads it. The $HOME in it has to be expanded.
    std::ofstream(config + "/user-dirs.dirs") << "# written by xdg-user-dirs-update\n"
                                                 "XDG_DESKTOP_DIR=\"$HOME/Desktop\"\n"
                                                 "XDG_DOCUMENTS_DIR=\"$HOME/Papers\"\n";
    EXPECT_EQ(UserDocumentsFolder(), home.Path().string()) << "the folder it names does not exist";
    std::filesystem::create_directory(papers);
    EXPECT_EQ(UserDocumentsFolder(), papers);

    auto profile = std::make_shared<MemoryProfile>();
    InstallProfile(profile);
    EXPECT_EQ(FileDialogStartFolder(kExportFiles), papers);
    // Only the folder part is kept and has to exist; list.txt itself is never created.
    KeepLastUsedFolder(kExportFiles, config + "/list.txt");
    EXPECT_EQ(FileDialogStartFolder(kExportFiles), config);
    EXPECT_EQ(FileDialogStartFolder(kImportFiles), papers);
    // The installed profile is process-wide and would otherwise reach later tests.
    InstallProfile(nullptr);
}

}  // namespace
}  // namespace tessra
