/*
 * Checks that the shared IME access falls back to a null object which reports no open input method
 * and keeps one identity, that a stored result string is matched against incoming characters in
 * order, and that the platform's access ignores such a string.
 */
#include "japanese/wx/ime_access.h"

#include <gtest/gtest.h>

namespace {

TEST(ImeAccessTest, NullObjectUntilOneIsInstalled)
{
    // Clears whatever another test may have installed, so GetImeAccess has to supply the fallback
    // itself.
    SetImeAccess(nullptr);
    const auto access = GetImeAccess();
    ASSERT_NE(dynamic_cast<CNullImeAccess*>(access.get()), nullptr);
    EXPECT_FALSE(access->GetOpenStatus(nullptr));
    EXPECT_FALSE(access->IsCompositionActive(nullptr));
    EXPECT_FALSE(access->FilterResultChar('a', nullptr));
    std::string result;
    EXPECT_FALSE(access->FetchResultString(result, nullptr));
    EXPECT_EQ(GetImeAccess(), access) << "the same object is kept";
}

// The characters that repeat an inserted composition are swallowed one by one; the first other
// character clears what is left.
TEST(ImeAccessTest, ResultCharactersAreSwallowedInTurn)
{
    CNullImeAccess access;
    access.SetResultString("ab");
    EXPECT_TRUE(access.FilterResultChar('a', nullptr));
    EXPECT_TRUE(access.FilterResultChar('b', nullptr));
    // 'a' and 'b' have used up the string, so 'c' has nothing to match.
    EXPECT_FALSE(access.FilterResultChar('c', nullptr));
    access.SetResultString("ab");
    EXPECT_FALSE(access.FilterResultChar('x', nullptr));
    EXPECT_EQ(access.GetResultString(), "");
}

TEST(ImeAccessTest, GtkAccessHasNothingToRepeat)
{
    InstallPlatformImeAccess();
    const auto access = GetImeAccess();
    access->SetResultString("ab");
    EXPECT_FALSE(access->FilterResultChar('a', nullptr)) << "finished compositions arrive as characters of their own";
    EXPECT_FALSE(access->GetOpenStatus(nullptr));
    // The installed object is shared, so it is dropped before other tests run.
    SetImeAccess(nullptr);
}

}  // namespace
