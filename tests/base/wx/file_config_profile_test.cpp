/*
 * Checks that a profile backed by a configuration file keeps its values on disk under the same
 * lookup rules as one in memory. One object writes and is destroyed, then a second one on the same
 * path has to find everything in the file.
 */
#include "base/wx/file_config_profile.h"

#include <gtest/gtest.h>
#include <wx/filename.h>

#include <cstdio>
#include <fstream>
#include <sstream>

namespace tessra {
namespace {

class FileConfigProfileTest : public testing::Test {
protected:
    // CreateTempFileName also creates the file, so the first profile opens an existing, empty one.
    void SetUp() override { m_path = wxFileName::CreateTempFileName(wxS("tessra-profile")).utf8_string(); }
    void TearDown() override { std::remove(m_path.c_str()); }

    std::string m_path;
};

TEST_F(FileConfigProfileTest, ValuesPersistAndNamesCompareWithoutCase)
{
    {
        FileConfigProfile profile(m_path);
        EXPECT_EQ(profile.GetProfileInt("Fonts", "GeneralFontSize", 140), 140);
        EXPECT_TRUE(profile.WriteProfileInt("Fonts", "GeneralFontCharSet", 134));
        EXPECT_TRUE(profile.WriteProfileString("Fonts", "GeneralFont", "\xE6\x97\xA5 Gothic"));  // UTF-8
        // The backslashes and bars must come back exactly as written, so any escaping in the file
        // has to be undone on reading.
        EXPECT_TRUE(profile.WriteProfileString("DictFiles", "Edict1", "+|EDICT|C:\\dict\\edict|x|1"));
    }
    // The writing profile went out of scope above, so these values can only come from the disk.
    FileConfigProfile reread(m_path);
    EXPECT_EQ(reread.GetProfileInt("FONTS", "GeneralFontCharset", 128), 134);
    EXPECT_EQ(reread.GetProfileString("Fonts", "generalfont"), "\xE6\x97\xA5 Gothic");
    EXPECT_EQ(reread.GetProfileString("DictFiles", "Edict1"), "+|EDICT|C:\\dict\\edict|x|1");
    EXPECT_EQ(reread.GetProfileInt("Fonts", "GeneralFont", 7), 7);  // not a number
    std::ifstream file(m_path);
    std::stringstream content;
    content << file.rdbuf();
    EXPECT_NE(content.str().find("[Fonts]"), std::string::npos);
}

TEST(FileConfigProfile, UserProfileLivesUnderTheConfigurationFolder)
{
    // Without a path the profile picks the user's own file; the test only asks for its name and
    // writes no value.
    FileConfigProfile profile;
    EXPECT_NE(profile.GetFilePath().find("/.config/"), std::string::npos) << profile.GetFilePath();
    EXPECT_NE(profile.GetFilePath().find("ZefTools"), std::string::npos);
}

}  // namespace
}  // namespace tessra
