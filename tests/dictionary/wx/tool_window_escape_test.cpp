// Escape closes the kanji windows and the Textpad as their close boxes do (they hide), from
// whichever of their controls has the keyboard: real keys and clicks on a desktop (openbox). What
// takes Escape for itself keeps it: the radical picker closes alone, and an input method's
// composition ends before the window does.

#include "dictionary/wx/kanji_info_dialog.h"
#include "dictionary/wx/kanji_selection_dialog.h"
#include "dictionary/wx/radical_picker.h"
#include "dictionary/wx/text_pad_dialog.h"
#include "japanese/wx/grid_list_ctrl.h"
#include "japanese/wx/ime_access.h"
#include "japanese/wx/strategy_edit.h"
#include "tests/dictionary/wx/kanji_window_fixture.h"
#include "tests/support/input_method_session.h"
#include "tests/support/shown_window.h"
#include "tests/support/window_manager.h"

#include <gtk/gtk.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

#include <functional>
#include <optional>

namespace tessra::test {
namespace {

wxPoint Centre(const wxWindow& window)
{
    const wxRect rect = window.GetScreenRect();
    return rect.GetPosition() + wxPoint(rect.width / 2, rect.height / 2);
}

class ToolWindowEscapeTest : public KanjiWindowTest {
protected:
    void SetUp() override
    {
        // The input method as the program has it, before the windows' fields are made.
        InstallPlatformImeAccess();
        KanjiWindowTest::SetUp();
        TESSRA_REQUIRE_FILE(kDebianKanjidic);
        m_windowManager.emplace();
        if (m_windowManager->Missing()) GTEST_SKIP() << m_windowManager->Problem();
        ASSERT_EQ(m_windowManager->Problem(), "");
    }

    void TearDown() override
    {
        KanjiWindowTest::TearDown();
        m_windowManager.reset();
        SetImeAccess(nullptr);
    }

    CTextPadDialog* Pad() const { return m_manager->GetTextpad(); }

    // Shows the tool window and gives it the keyboard with a click at the point that `at` names
    // once the window is on the screen.
    ::testing::AssertionResult ShowAndClick(int index, wxTopLevelWindow& window, const std::function<wxPoint()>& at)
    {
        m_manager->ShowToolWindow(index, true);
        if (!WaitUntil([&window] { return ScopedWindowManager::Manages(window); }, 5000)) {
            return ::testing::AssertionFailure() << "the window manager never took the window";
        }
        if (!WaitForFrame(window)) return ::testing::AssertionFailure() << "the window was never drawn";
        return ClickForKeyboard(window, at());
    }

    static void Escape()
    {
        wxUIActionSimulator().Char(WXK_ESCAPE);
        Settle();
    }

    std::optional<ScopedWindowManager> m_windowManager;
};

// Each place of each window where a learner may press Escape.
TEST_F(ToolWindowEscapeTest, EscapeHidesTheWindowFromEachOfItsPlaces)
{
    struct Place {
        const char* name;
        int index;
        std::function<wxTopLevelWindow*()> window;
        std::function<void()> prepare;
        // The point clicked before Escape, and the window that then has the focus.
        std::function<wxPoint()> click;
        std::function<const wxWindow*()> focus;
    };
    CKanjiSelectionDialog* selection = Selection();
    const auto firstRow = [selection] {
        CGridListCtrl* list = selection->GetResultList();
        const wxRect cell = list->GetCellRect(0, 0);
        return list->ClientToScreen(cell.GetPosition() + wxPoint(cell.width / 2, cell.height / 2));
    };
    const auto besideTheChecks = [selection] {
        const wxRect box = selection->GetExactEndingBox()->GetScreenRect();
        const int right = selection->GetScreenRect().GetRight();
        return wxPoint((box.GetRight() + right) / 2, box.y + box.height / 2);
    };
    const Place places[] = {
        {"the kanji selection's query field", CToolWindowManager::kKanjiSelection, [selection] { return selection; }, nullptr,
         [selection] { return Centre(*selection->GetQueryEdit()); }, [selection] { return selection->GetQueryEdit(); }},
        {"a row of the kanji selection's result list", CToolWindowManager::kKanjiSelection,
         [selection] { return selection; },
         [selection] {
             selection->ChooseRestriction(kNoRestriction);
             selection->GetQueryEdit()->SetText("water");
             selection->Search();
         },
         firstRow, [selection] { return selection->GetResultList(); }},
        {"the kanji selection beside its controls", CToolWindowManager::kKanjiSelection, [selection] { return selection; },
         nullptr, besideTheChecks, nullptr},
        {"the Textpad's text", CToolWindowManager::kTextpad, [this] { return Pad(); }, nullptr,
         [this] { return Centre(*Pad()->GetTextField()); }, [this] { return Pad()->GetTextField(); }},
        {"the kanji information window", CToolWindowManager::kKanjiInfo, [this] { return Info(); }, nullptr,
         [this] { return Centre(*Info()); }, nullptr},
    };
    for (const Place& place : places) {
        SCOPED_TRACE(place.name);
        wxTopLevelWindow* window = place.window();
        if (place.prepare) place.prepare();
        ASSERT_TRUE(ShowAndClick(place.index, *window, place.click));
        if (place.focus) {
            ASSERT_TRUE(WaitUntil([&place] { return wxWindow::FindFocus() == place.focus(); }));
        }
        Escape();
        EXPECT_TRUE(WaitUntil([window] { return !window->IsShown(); })) << "Escape left the window open";
        EXPECT_NE(place.window(), nullptr) << "the window hides, it is not destroyed";
        window->Hide();
        Settle();
    }
}

// The radical picker's Escape closes the picker alone; the next one closes the window.
TEST_F(ToolWindowEscapeTest, EscapeInTheRadicalPickerClosesOnlyThePicker)
{
    CKanjiSelectionDialog* selection = Selection();
    selection->SetUseRadical(true);
    ASSERT_TRUE(ShowAndClick(CToolWindowManager::kKanjiSelection, *selection,
                             [selection] { return Centre(*selection->GetQueryEdit()); }));
    auto* opener = dynamic_cast<wxButton*>(selection->FindWindow(CKanjiSelectionDialog::kIdOpenPicker));
    ASSERT_NE(opener, nullptr);
    ClickAt(Centre(*opener));
    CRadicalPicker* picker = selection->GetRadicalPicker();
    ASSERT_TRUE(WaitUntil([picker] { return picker->IsShown() && HasKeyboard(*picker); }, 5000)) << "the picker did not come";

    Escape();
    ASSERT_TRUE(WaitUntil([picker] { return !picker->IsShown(); })) << "Escape left the picker open";
    Pump(300);
    EXPECT_TRUE(selection->IsShown()) << "the picker's Escape closed the window too";

    ASSERT_TRUE(ClickForKeyboard(*selection, Centre(*selection->GetQueryEdit())));
    Escape();
    EXPECT_TRUE(WaitUntil([selection] { return !selection->IsShown(); })) << "Escape after the picker left the window open";
}

// With a real input method (ibus with Anthy): "ka" composes か in the field; the first Escape ends
// the composition and the window stays, the second closes the window. The test runs itself again
// inside a D-Bus session with an ibus daemon.
TEST_F(ToolWindowEscapeTest, EscapeEndsACompositionBeforeItClosesTheWindow)
{
    if (!InInputMethodSession()) {
        // This process has its window manager: the run inside the session starts its own on the
        // display once this one has gone.
        m_windowManager.reset();
        const InputMethodRun run = RunInInputMethodSession("ToolWindowEscapeTest.EscapeEndsACompositionBeforeItClosesTheWindow");
        if (run.skipped) GTEST_SKIP() << run.reason;
        EXPECT_TRUE(run.passed) << run.reason;
        return;
    }
    // The composition of a native field (GtkEntry) is the entry's pre-edit text.
    wxTextCtrl* range = Selection()->GetRangeFrom();
    std::string rangePreedit;
    g_signal_connect(range->GetHandle(), "preedit-changed", G_CALLBACK(+[](GtkEntry*, gchar* text, gpointer out) {
                         *static_cast<std::string*>(out) = text != nullptr ? text : "";
                     }), &rangePreedit);
    struct Field {
        const char* name;
        int index;
        wxTopLevelWindow* window;
        wxWindow* field;
        std::function<bool()> composing;
    };
    const auto composingIn = [](wxWindow* field) { return [field] { return GetImeAccess()->IsCompositionActive(field); }; };
    const Field fields[] = {
        {"the kanji selection's query field", CToolWindowManager::kKanjiSelection, Selection(), Selection()->GetQueryEdit(),
         composingIn(Selection()->GetQueryEdit())},
        {"the kanji selection's range field", CToolWindowManager::kKanjiSelection, Selection(), range,
         [&rangePreedit] { return !rangePreedit.empty(); }},
        {"the Textpad's text", CToolWindowManager::kTextpad, Pad(), Pad()->GetTextField(), composingIn(Pad()->GetTextField())},
    };
    for (const Field& place : fields) {
        SCOPED_TRACE(place.name);
        wxWindow* field = place.field;
        ASSERT_TRUE(ShowAndClick(place.index, *place.window, [field] { return Centre(*field); }));
        ASSERT_TRUE(WaitUntil([field] { return wxWindow::FindFocus() == field; }));
        wxUIActionSimulator().Text("ka");
        ASSERT_TRUE(WaitUntil(place.composing, 10000)) << "nothing composed";

        Escape();
        ASSERT_TRUE(WaitUntil([&place] { return !place.composing(); }, 10000)) << "Escape did not reach the input method";
        Pump(300);
        EXPECT_TRUE(place.window->IsShown()) << "Escape during the composition closed the window";

        Escape();
        EXPECT_TRUE(WaitUntil([&place] { return !place.window->IsShown(); })) << "Escape after the composition left the window open";
    }
}

}  // namespace
}  // namespace tessra::test
