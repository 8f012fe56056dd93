// The document as a user drives it: File / New, a new lesson, Save As, Close and the recent-file
// list, the save question, damaged files and failed saves. Commands run through their ids, the
// fake prompter answers every question and file dialog, and the files on disk are checked.

#include "app/recent_file_history.h"
#include "model/lesson_row.h"
#include "model/level_stack.h"
#include "model/stack_entry.h"
#include "tests/app/app_fixture.h"
#include "tests/support/unblocked_fifo.h"
#include "tests/support/western_columns.h"

#include <csignal>
#include <filesystem>
#include <functional>
#include <new>
#include <stdexcept>
#include <sys/resource.h>
#include <sys/stat.h>

namespace tessra::test {
namespace {

std::vector<std::string> LessonNames(const CTessraDoc* doc)
{
    std::vector<std::string> names;
    for (const auto& lesson : doc->GetModel()->GetLessons()) names.push_back(lesson->GetName());
    return names;
}

class DocumentCommandsTest : public AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        ASSERT_TRUE(Start());
    }

    // File / New, then Lesson / New Lesson: a modified document with the lessons "New" and "New 1".
    CTessraDoc* NewModifiedDocument()
    {
        EXPECT_TRUE(Run(cmd::kFileNew));
        EXPECT_TRUE(Run(cmd::kNewLesson));
        return ActiveDoc();
    }

    void SaveAsAnswer(const std::string& path) { m_prompter->QueueFile(FileAnswer{path, 1, {}}); }
};

TEST_F(DocumentCommandsTest, NewLessonSaveAsCloseAndReopenFromTheRecentFileList)
{
    EXPECT_FALSE(Frame()->IsShowingDocumentMenu());
    ASSERT_TRUE(Run(cmd::kFileNew));
    CTessraDoc* doc = ActiveDoc();
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(LessonNames(doc), (std::vector<std::string>{"New"}));
    EXPECT_EQ(doc->GetModel()->GetLessons().front()->GetStacks().size(), 5u);
    EXPECT_FALSE(doc->IsModified());
    EXPECT_EQ(Title(), "Tessra! - NewFile1");
    EXPECT_TRUE(Frame()->IsShowingDocumentMenu());
    EXPECT_FALSE(Enabled(cmd::kFileSave));

    ASSERT_TRUE(Run(cmd::kNewLesson));
    EXPECT_EQ(LessonNames(doc), (std::vector<std::string>{"New", "New 1"}));
    EXPECT_TRUE(doc->IsModified());
    EXPECT_EQ(Title(), "Tessra! - NewFile1 *");
    EXPECT_TRUE(Enabled(cmd::kFileSave));
    // The new lesson is selected: its five stacks.
    EXPECT_EQ(doc->GetModel()->GetSingleSelectedLesson(), doc->GetModel()->GetLessons().back().get());

    const std::string path = File("words.tsq");
    SaveAsAnswer(path);
    ASSERT_TRUE(Run(cmd::kFileSaveAs));
    ASSERT_EQ(m_prompter->fileRequests.size(), 1u);
    EXPECT_TRUE(m_prompter->fileRequests[0].save);
    EXPECT_EQ(m_prompter->fileRequests[0].fileName, "NewFile1.tsq");
    EXPECT_FALSE(doc->IsModified());
    EXPECT_EQ(Title(), "Tessra! - words.tsq");
    const std::string saved = ReadWholeFile(path);
    EXPECT_EQ(saved.rfind("#Tessra file format", 0), 0u);
    EXPECT_NE(saved.find("New 1"), std::string::npos);
    EXPECT_NE(saved.find("\r\n"), std::string::npos);
    EXPECT_EQ(m_profile->GetProfileString("Recent File List", "File1"), path);

    ASSERT_TRUE(Run(cmd::kFileClose));
    EXPECT_EQ(DocumentCount(), 0);
    EXPECT_EQ(Title(), "Tessra!");
    EXPECT_FALSE(Frame()->IsShowingDocumentMenu());

    ASSERT_TRUE(Enabled(CRecentFileHistory::kFirstCommand));
    ASSERT_TRUE(Run(CRecentFileHistory::kFirstCommand));
    ASSERT_EQ(DocumentCount(), 1);
    EXPECT_EQ(LessonNames(ActiveDoc()), (std::vector<std::string>{"New", "New 1"}));
    EXPECT_FALSE(ActiveDoc()->IsModified());
    EXPECT_EQ(Title(), "Tessra! - words.tsq");
    EXPECT_TRUE(m_prompter->messages.empty());

    // Save writes the file again without asking.
    ASSERT_TRUE(Run(cmd::kNewLesson));
    ASSERT_TRUE(Run(cmd::kFileSave));
    EXPECT_EQ(m_prompter->fileRequests.size(), 1u);
    EXPECT_NE(ReadWholeFile(path).find("New 2"), std::string::npos);
    EXPECT_EQ(Title(), "Tessra! - words.tsq");

    // The next start reopens the most recent file by itself.
    Stop();
    ASSERT_TRUE(Start());
    ASSERT_EQ(DocumentCount(), 1);
    EXPECT_EQ(ActiveDoc()->GetPathName(), path);
}

TEST_F(DocumentCommandsTest, TheModifiedMarkIsAddedOnceAndSavingRemovesIt)
{
    ASSERT_TRUE(Run(cmd::kFileNew));
    CTessraDoc* doc = ActiveDoc();
    doc->SetModifiedFlag(true);
    doc->SetModifiedFlag(true);
    EXPECT_EQ(doc->GetUserReadableName(), wxS("NewFile1 *"));
    doc->GetModel()->SetModified(true);  // the model marks its document through the host
    EXPECT_EQ(Title(), "Tessra! - NewFile1 *");
    EXPECT_EQ(Frame()->GetActiveChild()->GetTitle(), wxS("NewFile1 *"));
    SaveAsAnswer(File("marked.tsq"));
    ASSERT_TRUE(Run(cmd::kFileSave));  // never saved: Save asks for a name
    EXPECT_EQ(doc->GetUserReadableName(), wxS("marked.tsq"));
    EXPECT_EQ(Frame()->GetActiveChild()->GetTitle(), wxS("marked.tsq"));
}

// Closing a modified document asks "Save changes to ...?": Cancel keeps it, No drops the changes,
// Yes saves (asking for a name first) and closes.
TEST_F(DocumentCommandsTest, ClosingAModifiedDocumentAsksToSave)
{
    NewModifiedDocument();
    m_prompter->QueueAnswer(PromptAnswer::Cancel);
    ASSERT_TRUE(Run(cmd::kFileClose));
    ASSERT_EQ(m_prompter->messages.size(), 1u);
    EXPECT_EQ(m_prompter->messages[0].text, "Save changes to NewFile1?");
    EXPECT_EQ(m_prompter->messages[0].caption, "Tessra!");
    EXPECT_EQ(m_prompter->messages[0].buttons, PromptButtons::YesNoCancel);
    ASSERT_EQ(DocumentCount(), 1);
    EXPECT_TRUE(ActiveDoc()->IsModified());

    m_prompter->QueueAnswer(PromptAnswer::No);
    ASSERT_TRUE(Run(cmd::kFileClose));
    EXPECT_EQ(DocumentCount(), 0);
    EXPECT_TRUE(m_prompter->fileRequests.empty());

    NewModifiedDocument();
    m_prompter->QueueAnswer(PromptAnswer::Yes);
    SaveAsAnswer(File("kept.tsq"));
    ASSERT_TRUE(Run(cmd::kFileClose));
    EXPECT_EQ(DocumentCount(), 0);
    EXPECT_NE(ReadWholeFile(File("kept.tsq")).find("New 1"), std::string::npos);
}

// A damaged file shows "File format error" and opens nothing; the file and the documents already
// open stay as they were.
TEST_F(DocumentCommandsTest, ADamagedFileIsReportedAndChangesNothing)
{
    const std::string good = File("good.tsq");
    WriteWholeFile(good, SampleDocument());
    m_prompter->QueueFile(FileAnswer{good, 1, {}});
    ASSERT_TRUE(Run(cmd::kFileOpen));
    ASSERT_EQ(DocumentCount(), 1);
    CTessraDoc* open = ActiveDoc();
    const std::vector<std::string> lessons = LessonNames(open);

    const std::string damaged = File("damaged.tsq");
    const std::string sample = SampleDocument();
    const std::string truncated = sample.substr(0, sample.size() / 2);
    WriteWholeFile(damaged, truncated);
    m_prompter->QueueFile(FileAnswer{damaged, 1, {}});
    ASSERT_TRUE(Run(cmd::kFileOpen));

    ASSERT_EQ(m_prompter->messages.size(), 1u);
    EXPECT_EQ(m_prompter->messages[0].caption, "File format error");
    EXPECT_EQ(DocumentCount(), 1);
    EXPECT_EQ(ActiveDoc(), open);
    EXPECT_EQ(LessonNames(open), lessons);
    EXPECT_FALSE(open->IsModified());
    EXPECT_EQ(ReadWholeFile(damaged), truncated);
    EXPECT_EQ(ReadWholeFile(good), sample);
    EXPECT_EQ(m_profile->GetProfileString("Recent File List", "File1"), good);
    EXPECT_EQ(m_profile->GetProfileString("Recent File List", "File2"), "");
}

// A pipe named like a document is refused at once (it would block the open for ever), and an
// exception that escapes a menu command is reported; the program and its documents go on.
TEST_F(DocumentCommandsTest, RefusedFilesAndFailingCommandsLeaveTheOpenDocuments)
{
    CTessraDoc* doc = NewModifiedDocument();
    const std::vector<std::string> lessons = LessonNames(doc);
    const std::string fifo = File("pipe.tsq");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    m_prompter->QueueFile(FileAnswer{fifo, 1, {}});
    ASSERT_TRUE(Run(cmd::kFileOpen));
    ASSERT_EQ(m_prompter->messages.size(), 1u);
    EXPECT_EQ(m_prompter->messages[0].caption, "Error");
    EXPECT_EQ(m_prompter->messages[0].text, "Can't open the file " + fifo + ":\nnot a regular file.");

    // Sent as the menus send their commands.
    const int failing = wxWindow::NewControlId();
    std::function<void()> fail;
    Frame()->Bind(wxEVT_MENU, [&fail](wxCommandEvent&) { fail(); }, failing);
    const struct {
        std::function<void()> fail;
        std::string reason;
    } cases[] = {
        {[] { throw std::bad_alloc(); }, "there is not enough memory"},
        {[] { throw std::runtime_error("the disk went away"); }, "the disk went away"},
        {[] { throw 42; }, "an unknown error occurred"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reason);
        m_prompter->messages.clear();
        fail = c.fail;
        wxCommandEvent event(wxEVT_MENU, failing);
        event.SetEventObject(Frame());
        Frame()->HandleWindowEvent(event);
        Idle();
        ASSERT_EQ(m_prompter->messages.size(), 1u);
        EXPECT_EQ(m_prompter->messages[0].caption, "Error");
        EXPECT_EQ(m_prompter->messages[0].text, "The command could not be completed:\n" + c.reason + ".");
    }
    ASSERT_EQ(DocumentCount(), 1);
    EXPECT_EQ(ActiveDoc(), doc);
    EXPECT_EQ(LessonNames(doc), lessons);
    EXPECT_TRUE(doc->IsModified());
}

TEST_F(DocumentCommandsTest, AFailedSaveKeepsTheDocumentModified)
{
    CTessraDoc* doc = NewModifiedDocument();
    SaveAsAnswer(File("no-such-folder/words.tsq"));
    ASSERT_TRUE(Run(cmd::kFileSaveAs));
    ASSERT_EQ(m_prompter->messages.size(), 1u);
    EXPECT_EQ(m_prompter->messages[0].caption, "Error");
    EXPECT_TRUE(doc->IsModified());
    EXPECT_EQ(Title(), "Tessra! - NewFile1 *");
    EXPECT_EQ(m_profile->GetProfileString("Recent File List", "File1"), "");
}

// Saving over a read-only file asks first: No writes nothing, Yes makes it writable and saves; a
// save that fails after Yes leaves the file read-only.
TEST_F(DocumentCommandsTest, SavingOverAReadOnlyFileAsksFirst)
{
    CTessraDoc* doc = NewModifiedDocument();
    const std::string path = File("locked.tsq");
    WriteWholeFile(path, "old");
    ::chmod(path.c_str(), 0444);

    SaveAsAnswer(path);
    m_prompter->QueueAnswer(PromptAnswer::No);
    ASSERT_TRUE(Run(cmd::kFileSaveAs));
    ASSERT_EQ(m_prompter->messages.size(), 1u);
    EXPECT_EQ(m_prompter->messages[0].text, path + " is read only. Do you want to make it writable and save the changes?");
    EXPECT_EQ(m_prompter->messages[0].caption, "File write error");
    EXPECT_EQ(ReadWholeFile(path), "old");
    EXPECT_TRUE(doc->IsModified());

    // Yes, and the save fails (the disk is full, as a file-size limit makes it): the file is
    // read-only again.
    SaveAsAnswer(path);
    m_prompter->QueueAnswer(PromptAnswer::Yes);
    rlimit saved{};
    ::getrlimit(RLIMIT_FSIZE, &saved);
    const auto previous = std::signal(SIGXFSZ, SIG_IGN);
    const rlimit small{100, saved.rlim_max};
    ::setrlimit(RLIMIT_FSIZE, &small);
    const bool ran = Run(cmd::kFileSaveAs);
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previous);
    ASSERT_TRUE(ran);
    EXPECT_EQ(m_prompter->messages.back().caption, "Error");
    EXPECT_EQ(std::filesystem::status(path).permissions() & std::filesystem::perms::all, std::filesystem::perms(0444));
    EXPECT_EQ(ReadWholeFile(path), "old");
    EXPECT_TRUE(doc->IsModified());

    SaveAsAnswer(path);
    m_prompter->QueueAnswer(PromptAnswer::Yes);
    ASSERT_TRUE(Run(cmd::kFileSaveAs));
    EXPECT_NE(ReadWholeFile(path).find("New 1"), std::string::npos);
    EXPECT_FALSE(doc->IsModified());
}

// Remove lesson: an empty lesson goes without a question; one with entries asks.
TEST_F(DocumentCommandsTest, RemovingALessonAsksOnlyWhenItHoldsEntries)
{
    CTessraDoc* doc = NewModifiedDocument();
    ASSERT_TRUE(Enabled(cmd::kRemoveLesson));
    // The lesson's own menu posts the command to the main window.
    doc->GetModel()->GetLessons().back()->RemoveCommand();
    Idle();
    EXPECT_TRUE(m_prompter->messages.empty());
    EXPECT_EQ(LessonNames(doc), (std::vector<std::string>{"New"}));
    EXPECT_FALSE(Enabled(cmd::kRemoveLesson));

    CLessonRow* first = doc->GetModel()->GetLessons().front().get();
    auto* entry = new CStackEntry(first->FindStack(2), 0);
    entry->SetAttr1("neko");
    first->FindStack(2)->AddEntry(entry, 1);
    first->SelectLesson();
    m_prompter->QueueAnswer(PromptAnswer::No);
    ASSERT_TRUE(Run(cmd::kRemoveLesson));
    ASSERT_EQ(m_prompter->messages.size(), 1u);
    EXPECT_EQ(m_prompter->messages[0].text, "1 items will be deleted.\nContinue?");
    EXPECT_EQ(m_prompter->messages[0].caption, "Deleting lesson 'New'...");
    EXPECT_EQ(LessonNames(doc), (std::vector<std::string>{"New"}));
}

// AutoImport: one new lesson per readable file, named after the file (in the model's code page),
// its entries in the level-3 stack. Files are read as import files are: a text-mode export's CR CR
// LF ends a line, a UTF-8 file is converted, and a file that cannot be read (missing, a FIFO, a
// device, beyond the import limit, a folder) is refused at once. The refused files are named, with
// their reasons, in one message; the others are imported.
TEST_F(DocumentCommandsTest, AutoImportMakesOneLessonPerReadableFileAndNamesTheOthers)
{
    ASSERT_TRUE(Run(cmd::kFileNew));
    const std::string words = File("words.txt");
    const std::string japanese = File("\xE5\x8D\x98\xE8\xAA\x9E.txt");  // 単語.txt
    WriteWholeFile(words, "neko\tneko\tcat\t\r\r\ninu\tinu\tdog\tpet\r\r\n");
    WriteWholeFile(japanese, "\xE9\xB3\xA5\ttori\tbird\t\r\n");  // 鳥 in UTF-8
    const std::string missing = File("missing.txt");
    const UnblockedFifo fifo(File("pipe.txt"));
    // A sparse file one byte beyond the limit: its size is known without writing it. (/dev/null
    // ends at once, so a reader that took the device anyway would make an empty lesson of it.)
    const std::string huge = File("huge.txt");
    WriteWholeFile(huge, "x");
    std::filesystem::resize_file(huge, (std::uintmax_t{64} << 20) + 1);
    m_prompter->QueueFile(FileAnswer{words, 1, {words, missing, fifo.Path(), "/dev/null", huge, m_folder.Path().string(), japanese}});
    EXPECT_TRUE(ReturnsAtOnce([&] { ASSERT_TRUE(Run(cmd::kAutoImport)); }));
    ASSERT_EQ(m_prompter->fileRequests.size(), 1u);
    EXPECT_TRUE(m_prompter->fileRequests[0].multiSelect);
    EXPECT_EQ(m_prompter->fileRequests[0].title, "AutoImport: Select the file(s) to import and the format");
    ASSERT_EQ(m_prompter->messages.size(), 1u);
    EXPECT_EQ(m_prompter->messages[0].caption, "Error");
    EXPECT_EQ(m_prompter->messages[0].text, "Can't import 5 files:\n" + missing + ": No such file or directory.\n" + fifo.Path() +
                                                ": not a regular file.\n/dev/null: not a regular file.\n" + huge +
                                                ": larger than 64 MB.\n" + m_folder.Path().string() + ": Is a directory.");
    CTessraDoc* doc = ActiveDoc();
    EXPECT_EQ(LessonNames(doc), (std::vector<std::string>{"New", "words.txt", "\x92\x50\x8C\xEA.txt"}));
    const auto& lessons = doc->GetModel()->GetLessons();
    const CLevelStack* wordStack = (*std::next(lessons.begin()))->FindStack(3);
    ASSERT_EQ(wordStack->GetEntryCount(), 2);
    for (const CStackEntry* entry : wordStack->GetEntries()) {
        EXPECT_EQ(entry->GetAttr4(), entry->GetAttr1() == "inu" ? "pet" : "");
    }
    ASSERT_EQ(lessons.back()->FindStack(3)->GetEntryCount(), 1);
    EXPECT_EQ(lessons.back()->FindStack(3)->GetEntries()[0]->GetAttr1(), "\x92\xB9");
    EXPECT_TRUE(doc->IsModified());

    // A single refused file is named alone.
    m_prompter->messages.clear();
    m_prompter->QueueFile(FileAnswer{missing, 1, {}});
    ASSERT_TRUE(Run(cmd::kAutoImport));
    ASSERT_EQ(m_prompter->messages.size(), 1u);
    EXPECT_EQ(m_prompter->messages[0].text, "Can't import the file:\n" + missing + ": No such file or directory.");
    EXPECT_EQ(LessonNames(doc).size(), 3u);
}

// AutoImport of a learner's word lists in UTF-8 as "[Shift-JIS] <TAB> separated": every line of
// each file brings its entry, each attribute converted into the code page of its column, and one
// message after all the files tells, file by file, how many entries lost characters that their
// column's code page cannot hold; a file that could not be read is named in the same message.
TEST_F(DocumentCommandsTest, AutoImportOfUtf8WordListsKeepsEveryEntryAndTellsOnceWhatWasLeftOut)
{
    ASSERT_TRUE(Run(cmd::kFileNew));
    CTessraDoc* doc = ActiveDoc();
    const std::string neko = "\xE3\x81\xAD\xE3\x81\x93";  // ねこ
    const std::string inu = "\xE3\x81\x84\xE3\x81\xAC";   // いぬ
    const std::string tori = "\xE3\x81\xA8\xE3\x82\x8A";  // とり
    const std::string bird = "\xF0\x9F\x90\xA6";          // an emoji, in no code page of a document
    const std::string words = File("words.txt");
    const std::string plain = File("plain.txt");
    const std::string birds = File("birds.txt");
    WriteWholeFile(words, neko + "\t" + neko + "\tcat\r\n" + inu + "\t" + inu + "\tdog na\xC3\xAFve\r\n" + tori + "\t" +
                              tori + "\tbird\r\n");
    WriteWholeFile(plain, neko + "\t" + neko + "\tcat\r\n");
    WriteWholeFile(birds, tori + "\t" + tori.substr(0, 3) + bird + tori.substr(3) + "\tbird\r\n" + neko + "\t" + neko +
                              "\tcat" + bird + "\r\n");
    const std::string nekoSjis = "\x82\xCB\x82\xB1";
    const std::string inuSjis = "\x82\xA2\x82\xCA";
    const std::string toriSjis = "\x82\xC6\x82\xE8";
    // The texts of the entries of the lesson that the last AutoImport made.
    const auto lastLesson = [doc] {
        std::vector<std::string> entries;
        for (const CStackEntry* entry : doc->GetModel()->GetLessons().back()->FindStack(3)->GetEntries()) {
            entries.push_back(entry->GetAttr1() + "|" + entry->GetAttr2() + "|" + entry->GetAttr3() + "|" + entry->GetAttr4());
        }
        return entries;
    };

    m_prompter->QueueFile(FileAnswer{words, 1, {words, plain, birds}});
    ASSERT_TRUE(Run(cmd::kAutoImport));
    EXPECT_EQ(LessonNames(doc), (std::vector<std::string>{"New", "words.txt", "plain.txt", "birds.txt"}));
    ASSERT_EQ(m_prompter->messages.size(), 1u);
    EXPECT_EQ(m_prompter->messages[0].text, "3 entries lost characters that a field's code page cannot hold (they were "
                                            "left out):\nwords.txt: 1 entry\nbirds.txt: 2 entries");
    EXPECT_EQ(m_prompter->messages[0].caption, "Import");
    EXPECT_EQ(m_prompter->messages[0].icon, PromptIcon::Warning);
    EXPECT_EQ(lastLesson(), (std::vector<std::string>{toriSjis + "|" + toriSjis + "|bird|", nekoSjis + "|" + nekoSjis + "|cat|"}));
    const auto& lessons = doc->GetModel()->GetLessons();
    std::vector<std::string> firstList;
    for (const CStackEntry* entry : (*std::next(lessons.begin()))->FindStack(3)->GetEntries()) {
        firstList.push_back(entry->GetAttr1() + "|" + entry->GetAttr2() + "|" + entry->GetAttr3());
    }
    EXPECT_EQ(firstList, (std::vector<std::string>{nekoSjis + "|" + nekoSjis + "|cat", inuSjis + "|" + inuSjis + "|dog nave",
                                                   toriSjis + "|" + toriSjis + "|bird"}));

    // A Western Meaning column holds the ï; an emoji is left out there as well, and a file that
    // could not be read is named in the same one message.
    const ScopedEnglishSystem english;
    doc->GetModel()->SetAttrFonts({LogFont{}, LogFont{}, WesternFont(), LogFont{}});
    m_prompter->messages.clear();
    m_prompter->QueueFile(FileAnswer{words, 1, {words}});
    ASSERT_TRUE(Run(cmd::kAutoImport));
    EXPECT_TRUE(m_prompter->messages.empty());
    EXPECT_EQ(lastLesson()[1], inuSjis + "|" + inuSjis + "|dog na\xEF" "ve|");
    const std::string missing = File("missing.txt");
    m_prompter->QueueFile(FileAnswer{birds, 1, {missing, birds}});
    ASSERT_TRUE(Run(cmd::kAutoImport));
    ASSERT_EQ(m_prompter->messages.size(), 1u);
    EXPECT_EQ(m_prompter->messages[0].text, "Can't import the file:\n" + missing + ": No such file or directory.\n\n"
                                            "2 entries lost characters that a field's code page cannot hold (they were "
                                            "left out):\nbirds.txt: 2 entries");
    EXPECT_EQ(m_prompter->messages[0].caption, "Error");
    EXPECT_EQ(lastLesson(), (std::vector<std::string>{toriSjis + "|" + toriSjis + "|bird|", nekoSjis + "|" + nekoSjis + "|cat|"}));
}

// The stack commands follow the board selection.
TEST_F(DocumentCommandsTest, StackCommandsAreEnabledByTheSelection)
{
    CTessraDoc* doc = NewModifiedDocument();
    CBoardSelection::Instance().ClearSelection();
    for (const UINT command : {cmd::kLearn, cmd::kCut, cmd::kImportFromFile, cmd::kRemoveLesson, cmd::kMoveLessonUp}) {
        EXPECT_FALSE(Enabled(command)) << command;
    }
    CLevelStack* stack = doc->GetModel()->GetLessons().front()->FindStack(1);
    stack->GetCell().Click(false);
    EXPECT_TRUE(Enabled(cmd::kImportFromFile));
    EXPECT_TRUE(Enabled(cmd::kEdit));
    EXPECT_FALSE(Enabled(cmd::kLearn));  // the stack is empty
    EXPECT_FALSE(Enabled(cmd::kExportToFile));
    auto* entry = new CStackEntry(stack, 0);
    entry->SetAttr1("inu");
    stack->AddEntry(entry, 1);
    for (const UINT command : {cmd::kLearn, cmd::kTest, cmd::kMatch, cmd::kCut, cmd::kCopy, cmd::kShuffle, cmd::kExportToFile,
                               cmd::kPrintAsList}) {
        EXPECT_TRUE(Enabled(command)) << command;
    }
    CBoardSelection::Instance().ClearSelection();
    doc->GetModel()->GetLessons().back()->SelectLesson();
    EXPECT_TRUE(Enabled(cmd::kMoveLessonUp));
    EXPECT_FALSE(Enabled(cmd::kMoveLessonDown));
    ASSERT_TRUE(Run(cmd::kMoveLessonUp));
    EXPECT_EQ(LessonNames(doc), (std::vector<std::string>{"New 1", "New"}));
}

}  // namespace
}  // namespace tessra::test
