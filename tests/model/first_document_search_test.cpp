/*
 * Builds small folder trees under a temporary folder and checks which documents the search returns
 * for them. Touch and Folder lay out the tree, then Find runs the search from the root with the
 * given limits and turns the results into paths relative to that root, so expectations do not
 * depend on where the temporary folder lies. Limits are written as the deepest folder level first
 * and the number of entries second.
 */
#include "model/first_document_search.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

class FirstDocumentSearchTest : public testing::Test {
protected:
    // Creates the file (and its folders) under the temporary folder.
    void Touch(const std::string& relative)
    {
        const fs::path path = m_root.Path() / relative;
        fs::create_directories(path.parent_path());
        // The stream is a temporary that closes at the end of this statement, so the file is
        // complete on disk before a search starts.
        std::ofstream(path) << "#Tessra file format\n";
    }
    void Folder(const std::string& relative) { fs::create_directories(m_root.Path() / relative); }
    std::string Root() const { return m_root.Path().string(); }
    std::vector<std::string> Find(const FirstDocumentSearchLimits& limits = {}) const
    {
        std::vector<std::string> found = FindFirstDocuments(Root(), limits);
        for (std::string& path : found) path = fs::relative(path, m_root.Path()).string();
        return found;
    }

    tessra::test::TempFolder m_root;
};

TEST(DocumentFileName, OnlyNamesEndingInTheLowerCaseExtensionAfterAName)
{
    EXPECT_TRUE(IsDocumentFileName("a.tsq"));
    EXPECT_TRUE(IsDocumentFileName("Words.backup.tsq"));
    EXPECT_FALSE(IsDocumentFileName("b.TSQ"));
    EXPECT_FALSE(IsDocumentFileName(".tsq"));
    EXPECT_FALSE(IsDocumentFileName("atsq"));
    EXPECT_FALSE(IsDocumentFileName("a.tsq~"));
}

// Every visited folder opens its first document; the folders before it are searched first and
// the entries after it are never visited.
TEST_F(FirstDocumentSearchTest, EachVisitedFolderOpensItsFirstDocument)
{
    Touch("a_lessons/x.tsq");
    Touch("a_lessons/y.tsq");
    Touch("b.tsq");
    Touch("c.tsq");
    Touch("d_later/z.tsq");
    // a_lessons gives x.tsq and skips y.tsq; the root then gives b.tsq, which ends its own listing
    // before c.tsq and d_later.
    EXPECT_EQ(Find(), (std::vector<std::string>{"a_lessons/x.tsq", "b.tsq"}));
}

TEST_F(FirstDocumentSearchTest, UpperCaseExtensionsFoldersAndOtherFilesOpenNothing)
{
    Touch("sub/b.TSQ");
    Touch("sub/notes.txt");
    // A folder does not count as a document, even when its name ends in the extension.
    Folder("folder.tsq");
    Touch(".hidden/h.tsq");
    EXPECT_TRUE(Find().empty());
}

TEST_F(FirstDocumentSearchTest, SymbolicLinksAreNotFollowed)
{
    tessra::test::TempFolder elsewhere;
    std::ofstream(elsewhere.File("real.tsq")) << "#Tessra file format\n";
    fs::create_directories(elsewhere.Path() / "deep");
    std::ofstream(elsewhere.Path() / "deep" / "other.tsq") << "#Tessra file format\n";
    fs::create_directory_symlink(elsewhere.Path(), m_root.Path() / "a_link_to_folder");
    fs::create_symlink(elsewhere.File("real.tsq"), m_root.Path() / "b_link.tsq");
    // This link leads back to the root; a search that followed it would walk the same tree again.
    fs::create_directory_symlink(m_root.Path(), m_root.Path() / "c_loop");
    EXPECT_TRUE(Find().empty());
}

TEST_F(FirstDocumentSearchTest, StopsAtTheDepthBound)
{
    // The root is depth 0, so folder 4 is at depth 4: a bound of 4 still opens it, a bound of 3
    // does not.
    Touch("1/2/3/4/at_depth_4.tsq");
    Touch("one/two/three/four/five/at_depth_5.tsq");
    EXPECT_EQ(Find({4, 20000}), (std::vector<std::string>{"1/2/3/4/at_depth_4.tsq"}));
    EXPECT_TRUE(Find({3, 20000}).empty());
}

// A wide tree (as a home folder can be) ends the search when the entry budget is used up.
TEST_F(FirstDocumentSearchTest, StopsWhenTheEntryBudgetIsUsedUp)
{
    // Fifty folders with one inner folder each make 100 entries, all sorted before z_last: a
    // budget of 60 runs out among them, 1000 does not.
    for (int i = 0; i < 50; ++i) Folder("a" + std::to_string(100 + i) + "/inner");
    Touch("z_last/found.tsq");
    EXPECT_EQ(Find({4, 1000}), (std::vector<std::string>{"z_last/found.tsq"}));
    EXPECT_TRUE(Find({4, 60}).empty());
}

TEST_F(FirstDocumentSearchTest, AnEmptyFolderNameSearchesTheCurrentFolder)
{
    Touch("sub/a.tsq");
    const fs::path previous = fs::current_path();
    fs::current_path(m_root.Path());
    const std::vector<std::string> found = FindFirstDocuments("");
    // The current folder belongs to the whole process, so it is put back before the result is
    // checked.
    fs::current_path(previous);
    EXPECT_EQ(found, (std::vector<std::string>{"sub/a.tsq"}));
}

}  // namespace
