// The tool windows in the running program: the Textpad is one of them from start-up, found words
// reach the selected stack from a tool window (with the zoom outline), lists become new documents,
// a font change makes the windows again, and a shown Textpad does not keep the program alive.

#include "app/doc_tool_window_manager.h"
#include "base/code_page.h"
#include "japanese/wx/strategy_edit.h"
#include "dictionary/wx/text_pad_dialog.h"
#include "dictionary/wx/japanese_support.h"
#include "model/clipboard_port.h"
#include "model/lesson_row.h"
#include "model/level_stack.h"
#include "model/stack_entry.h"
#include "tests/app/app_fixture.h"
#include "tests/support/shown_window.h"
#include "tests/app/zoom_outline_watch.h"
#include "tests/support/fake_clipboard.h"
#include "tests/support/gui_input.h"
#include "tests/support/gui_screenshot.h"
#include "tests/support/wait_until.h"

#include <wx/frame.h>
#include <wx/weakref.h>

#include <optional>

namespace tessra::test {
namespace {

std::string Sjis(const char* utf8)
{
    return Utf8ToCodePage(kCodePageShiftJis, utf8);
}

std::unique_ptr<CStackEntry> Card(const char* word, const char* meaning)
{
    auto entry = std::make_unique<CStackEntry>();
    entry->SetAttr1(Sjis(word));
    entry->SetAttr3(meaning);
    return entry;
}

class ToolWindowsTest : public AppTest {
protected:
    std::shared_ptr<CDocToolWindowManager> Manager() const
    {
        return std::dynamic_pointer_cast<CDocToolWindowManager>(CToolWindowManager::GetInstance());
    }
    CTextPadDialog* Pad() const { return Manager()->GetTextpad(); }

    // A new document: one lesson of five empty stacks.
    CLessonRow* NewDocument()
    {
        EXPECT_TRUE(Run(cmd::kFileNew));
        return ActiveDoc()->GetModel()->GetLessons().front().get();
    }

    void TearDown() override
    {
        if (m_toolWindow != nullptr) m_toolWindow->Destroy();
        AppTest::TearDown();
    }

    // A window of the tools that asks for the add, on the screen; it goes with the test.
    wxFrame* ToolWindow()
    {
        m_toolWindow = new wxFrame(nullptr, wxID_ANY, wxS("\u8F9E\u66F8"), wxPoint(820, 620), wxSize(300, 200));
        m_toolWindow->Show();
        EXPECT_TRUE(WaitUntil([this] { return IsMapped(*m_toolWindow); }));
        Settle();
        return m_toolWindow;
    }

    static Rect ScreenRect(const wxWindow* window)
    {
        const wxRect r = window->GetScreenRect();
        return {r.x, r.y, r.x + r.width, r.y + r.height};
    }

    wxWeakRef<wxFrame> m_toolWindow;
};

TEST_F(ToolWindowsTest, TheTextpadIsAToolWindowFromStartUp)
{
    ASSERT_TRUE(Start());
    ASSERT_NE(Manager(), nullptr);
    ASSERT_NE(Pad(), nullptr);
    EXPECT_FALSE(Pad()->IsShown());
    ASSERT_TRUE(Run(cmd::kTextpad));
    EXPECT_TRUE(Pad()->IsShown());
    Manager()->ToggleToolWindow(CToolWindowManager::kTextpad);
    EXPECT_FALSE(Pad()->IsShown());
    Manager()->ToggleToolWindow(CToolWindowManager::kTextpad);
    EXPECT_TRUE(Pad()->IsShown());
    EXPECT_TRUE(m_prompter->messages.empty());
}

TEST_F(ToolWindowsTest, AddToStackPastesIntoTheOneSelectedStackOnly)
{
    ASSERT_TRUE(Start());
    CLessonRow* lesson = NewDocument();
    const std::unique_ptr<CStackEntry> water = Card("水", "water");
    const std::unique_ptr<CStackEntry> fire = Card("火", "fire");
    wxFrame* tool = ToolWindow();
    const Rect from = ScreenRect(tool);

    // One selected stack takes the entries.
    lesson->SelectStack(2, true);
    ASSERT_TRUE(Manager()->AddEntriesToStack({water.get(), fire.get()}, from));
    ASSERT_EQ(lesson->FindStack(2)->GetEntryCount(), 2);
    EXPECT_EQ(lesson->FindStack(2)->GetEntries()[0]->GetAttr1(), Sjis("水"));
    EXPECT_TRUE(m_prompter->messages.empty());
    EXPECT_TRUE(WaitUntil([] { return FindZoomOutline() == nullptr; }, 5000));

    // Two selected stacks: the box, and nothing changes.
    lesson->SelectStack(4, false);
    EXPECT_FALSE(Manager()->AddEntriesToStack({water.get()}, from));
    ASSERT_EQ(m_prompter->messages.size(), 1u);
    EXPECT_EQ(m_prompter->messages[0].text, "More than one stack selected!");
    EXPECT_EQ(lesson->FindStack(2)->GetEntryCount(), 2);
    EXPECT_EQ(lesson->FindStack(4)->GetEntryCount(), 0);
    EXPECT_EQ(FindZoomOutline(), nullptr);

    // A clipboard that refuses the entries: the entries it still holds from before are not pasted.
    lesson->SelectStack(3, true);
    auto refusing = std::make_shared<FakeClipboard>();
    refusing->failSet = true;
    refusing->stackText = "old\told reading\told meaning\t\t0\t0\t0\r\n";
    InstallClipboard(refusing);
    EXPECT_FALSE(Manager()->AddEntriesToStack({water.get()}, from));
    EXPECT_EQ(lesson->FindStack(3)->GetEntryCount(), 0);
    ASSERT_EQ(m_prompter->messages.size(), 2u);
    EXPECT_EQ(m_prompter->messages[1].caption, "Add to stack");
}

TEST_F(ToolWindowsTest, TheOutlineZoomsFromTheToolWindowToTheStack)
{
    ASSERT_TRUE(Start());
    Frame()->SetSize(40, 40, 760, 560);
    CLessonRow* lesson = NewDocument();
    const std::unique_ptr<CStackEntry> word = Card("日本語", "Japanese");
    wxFrame* tool = ToolWindow();
    lesson->SelectStack(4, true);
    Idle();
    const std::optional<Rect> button = CDocToolWindowManager::StackButtonOnScreen(*lesson->FindStack(4));
    ASSERT_TRUE(button.has_value());
    const Rect from = ScreenRect(tool);

    // On its way the outline lies between the tool window and the stack's button, smaller than the
    // window.
    std::optional<wxRect> midway;
    {
        ZoomOutlineWatch watch([&](const wxRect& place) {
            if (midway || place.x >= from.left || place.x <= button->left) return;
            midway = place;
            SaveScreen(wxS("zoom_midway.png"));
        });
        ASSERT_TRUE(Manager()->AddEntriesToStack({word.get()}, from));
        ASSERT_NE(FindZoomOutline(), nullptr);
        EXPECT_TRUE(WaitUntil([] { return FindZoomOutline() == nullptr; }, 5000));
    }
    ASSERT_TRUE(midway.has_value()) << "the outline was never seen between the window and the stack";
    EXPECT_LT(midway->width, from.Width());
    Settle();  // the board drew itself where the outline was
    SaveScreen(wxS("zoom_after.png"));
    EXPECT_EQ(lesson->FindStack(4)->GetEntryCount(), 1);
}

TEST_F(ToolWindowsTest, GenerateListMakesANewDocumentWhoseThirdStackHoldsTheEntries)
{
    ASSERT_TRUE(Start());
    NewDocument();
    const int before = DocumentCount();
    std::vector<std::unique_ptr<CStackEntry>> entries;
    entries.push_back(Card("火", "fire"));
    entries.push_back(Card("水", "water"));
    ASSERT_TRUE(Manager()->GenerateList(std::move(entries)));
    Idle();
    ASSERT_EQ(DocumentCount(), before + 1);
    ASSERT_EQ(m_prompter->messages.size(), 1u);
    EXPECT_EQ(m_prompter->messages[0].text, "A new file containing the list will be created.");
    EXPECT_EQ(m_prompter->messages[0].caption, "Tessra! list generation");
    CTessraDoc* doc = ActiveDoc();
    const CLessonRow* lesson = doc->GetModel()->GetLessons().front().get();
    EXPECT_NE(lesson->GetName(), "New");
    const CLevelStack* third = lesson->FindStack(3);
    ASSERT_EQ(third->GetEntryCount(), 2);
    EXPECT_TRUE(doc->IsModified());
    EXPECT_EQ(third->GetEntries()[0]->GetOwner(), third);
}

// An entry that says when it goes.
class WatchedEntry : public CStackEntry {
public:
    explicit WatchedEntry(bool& gone) : m_gone(gone) {}
    ~WatchedEntry() override { m_gone = true; }

private:
    bool& m_gone;
};

TEST_F(ToolWindowsTest, AListThatFindsNoDocumentIsDeleted)
{
    // Without a main window the new document cannot come: the entries go with the list.
    CDocToolWindowManager manager(false);
    bool gone = false;
    std::vector<std::unique_ptr<CStackEntry>> entries;
    entries.push_back(std::make_unique<WatchedEntry>(gone));
    EXPECT_FALSE(manager.GenerateList(std::move(entries)));
    EXPECT_TRUE(gone);
    EXPECT_EQ(m_prompter->messages.size(), 1u);
}

// A font dialog that answers at once with a larger general font.
class FontChoosingSupport : public CJapaneseSupport {
public:
    int ChooseGeneralFont() override
    {
        const std::shared_ptr<CLanguageSupport> keepAlive = shared_from_this();
        StoreChosenFont("IPAGothic", 180, false, 400, 128);
        CJapaneseSupport::Create();
        return 1;
    }
};

TEST_F(ToolWindowsTest, AFontChangeMakesTheWindowsAgain)
{
    ASSERT_TRUE(Start());
    SetLanguageSupport(std::make_shared<FontChoosingSupport>());
    ASSERT_TRUE(Run(cmd::kTextpad));
    const wxWeakRef<CTextPadDialog> old = Pad();
    ASSERT_TRUE(Run(cmd::kDefaultFont));
    ASSERT_TRUE(WaitUntil([&] { return Pad() != nullptr && Pad() != old.get(); })) << "no new Textpad";
    EXPECT_TRUE(old.get() == nullptr || old->IsBeingDeleted());
    EXPECT_EQ(Pad()->GetTextField()->GetEditFont()->GetLogFont().faceName, "IPAGothic");
    EXPECT_EQ(Pad()->GetTextField()->GetEditFont(), GetLanguageSupport()->GetGeneralFont().get());
}

// The program ends with its main window, and the tool windows go with it: the shown Textpad does
// not keep it running, nor does it stay behind hidden.
TEST_F(ToolWindowsTest, ExitWithTheTextpadShownEndsTheProgram)
{
    ASSERT_TRUE(Start());
    ASSERT_TRUE(Run(cmd::kTextpad));
    const wxWeakRef<CTextPadDialog> pad = Pad();
    ASSERT_TRUE(pad->IsShown());
    EXPECT_TRUE(MainLoopEndsAfter([this] { Frame()->ExecuteCommand(cmd::kAppExit); }));
    EXPECT_EQ(Frame(), nullptr);
    EXPECT_EQ(Pad(), nullptr) << "the tool windows went with the main window";
    Idle();
    EXPECT_EQ(pad.get(), nullptr) << "the Textpad stayed behind";
}

}  // namespace
}  // namespace tessra::test
