// Start-up and exit: the count of starts and the first-run hints, the first document (command line,
// most recent file, the bounded search) and the release of the services.

#include "tests/app/app_fixture.h"

#include <filesystem>
#include <sys/stat.h>

namespace tessra::test {
namespace {

namespace fs = std::filesystem;

TEST_F(AppTest, TheFirstStartOffersBothHintsOnce)
{
    m_profile = std::make_shared<MemoryProfile>();  // never started before
    m_prompter->QueueAnswer(PromptAnswer::No);
    m_prompter->QueueAnswer(PromptAnswer::No);
    ASSERT_TRUE(Start());
    EXPECT_EQ(m_profile->GetProfileInt("App", "Runs", 0), 1);
    ASSERT_EQ(m_prompter->messages.size(), 2u);  // No to the first still offers the second
    EXPECT_EQ(m_prompter->messages[0].caption, "Configuration hint");
    EXPECT_EQ(m_prompter->messages[0].buttons, PromptButtons::YesNo);
    EXPECT_EQ(m_prompter->messages[0].icon, PromptIcon::Question);
    EXPECT_EQ(m_prompter->messages[1].caption, "Getting started hint");
    EXPECT_EQ(m_prompter->messages[1].icon, PromptIcon::Information);
    EXPECT_FALSE(m_app->IsFirstIdle());
    Idle();
    EXPECT_EQ(m_prompter->messages.size(), 2u);

    Stop();
    ASSERT_TRUE(Start());
    EXPECT_EQ(m_profile->GetProfileInt("App", "Runs", 0), 2);
    EXPECT_EQ(m_prompter->messages.size(), 2u);
}

TEST_F(AppTest, StartsWithTheFramesMenusAndToolbars)
{
    ASSERT_TRUE(Start());
    EXPECT_EQ(m_profile->GetProfileInt("App", "Runs", 0), 5);
    ASSERT_NE(Frame(), nullptr);
    EXPECT_TRUE(Frame()->IsShown());
    EXPECT_EQ(Title(), "Tessra!");
    EXPECT_EQ(DocumentCount(), 0);
    EXPECT_FALSE(Frame()->IsShowingDocumentMenu());
    EXPECT_EQ(Frame()->GetStatusBar()->GetFieldsCount(), 4);
    for (const UINT bar : {cmd::kToolbarFiles, cmd::kToolbarSelectedFile, cmd::kToolbarSelectedStack, cmd::kToolbarJpn}) {
        EXPECT_NE(Frame()->GetToolbar(bar), nullptr) << bar;
        EXPECT_TRUE(Frame()->QueryCommand(bar).checked) << bar;
    }
    // The document commands wait for a document.
    EXPECT_FALSE(Enabled(cmd::kNewLesson));
    EXPECT_FALSE(Enabled(cmd::kFileOptions));
    EXPECT_TRUE(Enabled(cmd::kFileNew));
}

TEST_F(AppTest, TheStoredMenuStyleIsTheCommandsCheckMark)
{
    m_profile->WriteProfileInt("Options", "XP_MENUS", 0);
    ASSERT_TRUE(Start());
    EXPECT_FALSE(Frame()->QueryCommand(cmd::kOfficeXpMenus).checked);
    ASSERT_TRUE(Run(cmd::kOfficeXpMenus));
    EXPECT_TRUE(Frame()->QueryCommand(cmd::kOfficeXpMenus).checked);
    EXPECT_EQ(m_profile->GetProfileInt("Options", "XP_MENUS", -1), 1);
}

TEST_F(AppTest, ADocumentOnTheCommandLineOpensAndOneThatFailsEndsStartUp)
{
    const std::string path = File("named.tsq");
    WriteWholeFile(path, SampleDocument());
    ASSERT_TRUE(Start(path));
    ASSERT_EQ(DocumentCount(), 1);
    EXPECT_EQ(ActiveDoc()->GetPathName(), path);
    Stop();

    WriteWholeFile(path, "#Tessra file format v2.0\r\nbroken");
    EXPECT_FALSE(Start(path));
    EXPECT_EQ(m_prompter->messages.back().caption, "File format error");
}

// A most recent file that is a pipe is refused at once: start-up goes on without it.
TEST_F(AppTest, AMostRecentFileThatIsNoRegularFileIsRefused)
{
    const std::string fifo = File("pipe.tsq");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    m_profile->WriteProfileString("Recent File List", "File1", fifo);
    ASSERT_TRUE(Start());
    EXPECT_EQ(DocumentCount(), 0);
    ASSERT_EQ(m_prompter->messages.size(), 1u);
    EXPECT_EQ(m_prompter->messages[0].text, "Can't open the file " + fifo + ":\nnot a regular file.");
}

// Exit asks about each modified document; Cancel keeps the program running.
TEST_F(AppTest, ExitAsksToSaveAndCanBeCancelled)
{
    ASSERT_TRUE(Start());
    ASSERT_TRUE(Run(cmd::kFileNew));
    ASSERT_TRUE(Run(cmd::kNewLesson));
    m_prompter->QueueAnswer(PromptAnswer::Cancel);
    ASSERT_TRUE(Run(cmd::kAppExit));
    ASSERT_NE(Frame(), nullptr);
    EXPECT_EQ(DocumentCount(), 1);
    EXPECT_EQ(m_prompter->messages.size(), 1u);

    m_prompter->QueueAnswer(PromptAnswer::No);
    ASSERT_TRUE(Run(cmd::kAppExit));
    EXPECT_EQ(Frame(), nullptr);
    EXPECT_EQ(m_prompter->messages.size(), 2u);
}

// Exit asks about every modified document before it closes any: Cancel at any question leaves
// every document open as it was, also one that was answered No before, which stays modified.
TEST_F(AppTest, ExitAsksAboutEveryDocumentBeforeItClosesAny)
{
    struct Case {
        const char* name;
        bool firstModified;
        std::vector<PromptAnswer> answers;  // in the order of the documents
        bool exits;
    };
    const Case cases[] = {
        {"saved document, then a modified one: Cancel", false, {PromptAnswer::Cancel}, false},
        {"No to the first, Cancel to the second", true, {PromptAnswer::No, PromptAnswer::Cancel}, false},
        {"No to both", true, {PromptAnswer::No, PromptAnswer::No}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string first = File("first.tsq");
        WriteWholeFile(first, SampleDocument());
        ASSERT_TRUE(Start(first));
        CTessraDoc* saved = ActiveDoc();
        if (c.firstModified) {
            ASSERT_TRUE(Run(cmd::kNewLesson));
        }
        ASSERT_TRUE(Run(cmd::kFileNew));
        ASSERT_TRUE(Run(cmd::kNewLesson));
        m_prompter->messages.clear();
        for (const PromptAnswer answer : c.answers) m_prompter->QueueAnswer(answer);

        ASSERT_TRUE(Run(cmd::kAppExit));
        EXPECT_EQ(m_prompter->messages.size(), c.answers.size());
        EXPECT_EQ(ReadWholeFile(first), SampleDocument());
        if (c.exits) {
            EXPECT_EQ(Frame(), nullptr);
        } else {
            ASSERT_NE(Frame(), nullptr);
            ASSERT_EQ(DocumentCount(), 2);
            EXPECT_EQ(Frame()->GetDocumentManager()->GetDocumentsVector().front(), saved);
            EXPECT_EQ(saved->IsModified(), c.firstModified);
            EXPECT_TRUE(ActiveDoc()->IsModified());
            EXPECT_EQ(saved->GetViewsVector().size(), 1u);
        }
        Stop();
    }
}

// Without a named or recent document the search opens what it finds: the first document of each
// visited folder, never through a symbolic link, never below the depth bound.
TEST_F(AppTest, WithoutRecentFilesTheBoundedSearchOpensTheFirstDocuments)
{
    const fs::path root = m_folder.Path() / "search";
    fs::create_directories(root / "a_lessons");
    fs::create_directories(root / "one/two/three/four/five");
    WriteWholeFile((root / "a_lessons" / "first.tsq").string(), SampleDocument());
    WriteWholeFile((root / "a_lessons" / "second.tsq").string(), SampleDocument());
    WriteWholeFile((root / "one/two/three/four/five/too_deep.tsq").string(), SampleDocument());
    WriteWholeFile((m_folder.Path() / "outside.tsq").string(), SampleDocument());
    fs::create_symlink(m_folder.Path() / "outside.tsq", root / "b_link.tsq");
    m_searchFolder = root.string();
    ASSERT_TRUE(Start());
    ASSERT_EQ(DocumentCount(), 1);
    EXPECT_EQ(ActiveDoc()->GetPathName(), (root / "a_lessons" / "first.tsq").string());
}

// The first start without a recent file opens the demo document from the program's data folder,
// and the getting-started hint speaks of a demo only when one is open.
TEST_F(AppTest, TheFirstStartOpensTheDemoDocumentAndTheHintSpeaksOfItOnlyWhenOpen)
{
    struct Case {
        bool dataFolder;
        bool demoOpen;
    };
    for (const Case& c : {Case{true, true}, Case{false, false}}) {
        SCOPED_TRACE(c.dataFolder ? "data folder" : "empty folder");
        m_profile = std::make_shared<MemoryProfile>();  // never started before
        m_searchDataFolder = c.dataFolder;
        m_prompter->messages.clear();
        m_prompter->QueueAnswer(PromptAnswer::No);
        m_prompter->QueueAnswer(PromptAnswer::No);
        ASSERT_TRUE(Start());
        ASSERT_EQ(DocumentCount(), c.demoOpen ? 1 : 0);
        if (c.demoOpen) {
            const fs::path path = ActiveDoc()->GetPathName();
            EXPECT_EQ(path.filename(), "Tessra demo.tsq");
            EXPECT_EQ(path.parent_path().filename(), "demo");
            EXPECT_GE(ActiveDoc()->GetModel()->GetLessons().size(), 3u);
        }
        ASSERT_EQ(m_prompter->messages.size(), 2u);
        EXPECT_EQ(m_prompter->messages[1].caption, "Getting started hint");
        EXPECT_EQ(m_prompter->messages[1].text.find("demo") != std::string::npos, c.demoOpen) << m_prompter->messages[1].text;
        Stop();
    }
}

}  // namespace
}  // namespace tessra::test
