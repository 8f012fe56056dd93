/*
 * Tests which folder may include which, on a small invented tree and on the project itself. The
 * table's text goes into IncludeRules; TableProblems then judges the rules alone, CheckTree holds
 * the files under a root against them, and an empty list from either means nothing to report. The
 * scratch tests compare complete messages, so a changed wording or order fails them too.
 */
#include "tests/project/include_rules.h"

#include "tests/support/temp_folder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

using tessra::test::IncludeRules;
using tessra::test::TempFolder;
using testing::ElementsAre;
using testing::IsEmpty;

// A file that cannot be opened gives an empty string rather than an error, so the caller has to
// test for that.
std::string ReadFile(const std::string& path)
{
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(IncludeRules, TheProjectKeepsItsFloors)
{
    const std::string table = ReadFile(TESSRA_INCLUDE_RULES);
    ASSERT_FALSE(table.empty()) << TESSRA_INCLUDE_RULES;
    const IncludeRules rules(table);
    EXPECT_THAT(rules.TableProblems(), IsEmpty());
    EXPECT_THAT(rules.CheckTree(TESSRA_SOURCE_DIR), IsEmpty());
}

// A small house of two floors, as the build would declare it, with one file per kind of slip.
class ScratchTree : public testing::Test {
protected:
    // The first line orders the floors from the bottom up. What a folder may use is passed on:
    // high/wx lists high and low/wx but not low, and may still include low/a.h.
    static constexpr const char* kTable =
        "floors: low high\n"
        "low core: \n"
        "low/wx wx: low\n"
        "high core: low\n"
        "high/wx wx: high low/wx\n"
        "tests/low core: low\n";

    void Write(const std::string& name, const std::string& text)
    {
        const std::filesystem::path path = m_root.Path() / name;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path) << text;
    }

    TempFolder m_root;
};

TEST_F(ScratchTree, DeclaredIncludesPass)
{
    Write("low/a.h", "#pragma once\n#include <string>\n#include \"low/b.h\"\n");
    Write("low/wx/c.cpp", "#include \"low/a.h\"\n#include \"low/wx/c.h\"\n");
    // Blanks around the # do not hide an include, and other/ is no folder of the table, so that
    // include is passed over.
    Write("high/d.cpp", "#include \"high/d.h\"\n  #  include \"low/a.h\"\n#include \"other/thing.h\"\n");
    Write("high/wx/e.cpp", "#include \"high/d.h\"\n#include \"low/wx/c.h\"\n#include \"low/a.h\"\n");
    Write("tests/low/a_test.cpp", "#include \"low/a.h\"\n#include \"tests/support/x.h\"\n");
    // This include would break the rule of low, but a .txt file is not checked.
    Write("low/notes.txt", "#include \"high/d.h\"\n");
    const IncludeRules rules(kTable);
    EXPECT_THAT(rules.TableProblems(), IsEmpty());
    EXPECT_THAT(rules.CheckTree(m_root.Path()), IsEmpty());
}

TEST_F(ScratchTree, UndeclaredIncludesAreNamedWithFileAndLine)
{
    Write("low/a.h", "#pragma once\n\n#include \"high/d.h\"\n");
    Write("low/wx/c.cpp", "#include \"low/a.h\"\n#include \"high/wx/e.h\"\n");
    Write("high/d.cpp", "#include \"high/d.h\"\n#include \"high/wx/e.h\"\n#include \"low/wx/c.h\"\n");
    Write("tests/low/a_test.cpp", "#include \"low/a.h\"\n#include \"high/d.h\"\n");
    // tests/high has no rule in kTable, so the complaint is about the whole file and carries no
    // line number.
    Write("tests/high/d_test.cpp", "#include \"high/d.h\"\n");
    const IncludeRules rules(kTable);
    // The order counts: messages come sorted by path, not in the order the files were written.
    EXPECT_THAT(rules.CheckTree(m_root.Path()),
                ElementsAre("high/d.cpp:2: the GUI-free folder high includes the wx folder (high/wx/e.h)",
                            "high/d.cpp:3: the GUI-free folder high includes the wx folder (low/wx/c.h)",
                            "low/a.h:3: low includes high/d.h, but does not declare high",
                            "low/wx/c.cpp:2: low/wx includes high/wx/e.h, but does not declare high/wx",
                            "tests/high/d_test.cpp: the folder tests/high declares no dependencies",
                            "tests/low/a_test.cpp:2: tests/low includes high/d.h, but does not declare high"));
}

TEST_F(ScratchTree, TableMustRunDownward)
{
    const IncludeRules rules("floors: low high\n"
                             "low core: high\n"
                             "low/wx wx: low\n"
                             "high core: low/wx\n"
                             "high/wx wx: high nowhere\n"
                             "tests/low/wx wx: high/wx\n"
                             "garbage\n");
    // The unreadable line comes first, then the folders by name. tests/low/wx may use high/wx
    // without complaint, although low is the lower floor.
    EXPECT_THAT(rules.TableProblems(),
                ElementsAre("unreadable rule \"garbage\"",
                            "high is GUI-free but uses the wx folder low/wx",
                            "high/wx uses nowhere, which is no folder of the project",
                            "low uses high, which is not on a lower floor"));
}

}  // namespace
