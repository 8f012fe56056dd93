/*
 * Pins down the lookup rules of the profile kept in memory, and then the installation of such a
 * profile as the one that Profile() hands out. The installed object is shared with the test, so a
 * value written through Profile() can be read back from either side.
 */
#include "base/profile.h"

#include <gtest/gtest.h>

namespace tessra {
namespace {

TEST(MemoryProfile, NamesCompareWithoutCaseAndBadNumbersGiveTheDefault)
{
    MemoryProfile profile;
    EXPECT_EQ(profile.GetProfileInt("Fonts", "GeneralFontSize", 140), 140);
    EXPECT_EQ(profile.GetProfileString("Fonts", "GeneralFont", "none"), "none");
    profile.WriteProfileInt("Fonts", "GeneralFontCharSet", 134);
    EXPECT_EQ(profile.GetProfileInt("FONTS", "GeneralFontCharset", 128), 134);
    profile.WriteProfileString("Fonts", "GeneralFont", "abc");
    EXPECT_EQ(profile.GetProfileInt("Fonts", "GeneralFont", 7), 7);
    EXPECT_EQ(profile.GetProfileString("fonts", "generalfont"), "abc");
}

TEST(Profile, InstalledProfileIsTheProcessWideOne)
{
    auto profile = std::make_shared<MemoryProfile>();
    InstallProfile(profile);
    Profile().WriteProfileInt("Options", "XP_MENUS", 0);
    EXPECT_EQ(profile->GetProfileInt("Options", "XP_MENUS", 1), 0);
    // Profile() stays usable after the removal; the 0 stored above went with the removed profile,
    // so the default 1 comes back.
    InstallProfile(nullptr);
    EXPECT_EQ(Profile().GetProfileInt("Options", "XP_MENUS", 1), 1);
}

}  // namespace
}  // namespace tessra
