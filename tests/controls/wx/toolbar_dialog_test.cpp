// The toolbar dialog: the toolbar from a registered resource above the dialog's layout, tooltips
// from the string table, button states from the dialog's update handlers, and the selected-item
// texts of its list boxes.

#include "controls/command_ids.h"
#include "controls/menu_resources.h"
#include "controls/wx/toolbar_dialog.h"
#include "tests/support/gui_input.h"
#include "tests/support/gui_screenshot.h"
#include "tests/support/wait_until.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/button.h>
#include <wx/listbox.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>
#include <wx/utils.h>

#include <cstring>

namespace {

using tessra::test::WaitUntil;

constexpr UINT kToolbar = 3901;
constexpr UINT kAnswered = 33001;
constexpr UINT kChecked = 33002;
// No update handler is bound for this command at first, so its button shows the default state.
constexpr UINT kUnanswered = 33003;

// The tools are known to wxWidgets by platform ids, so handlers and queries both have to go
// through this mapping.
int Platform(UINT command)
{
    return static_cast<int>(tessra::ToPlatformCommandId(command));
}

// The part before the line feed becomes the long help and the part after it the tooltip. Commands
// without a text give null.
const char* Strings(UINT command)
{
    return command == kAnswered ? "Look the word up\nLook up" : nullptr;
}


// A dialog of 300 by 200 with one control to follow, placed either by a sizer or by hand. The
// controls are children of the dialog and are deleted with it.
class ToolDialog : public CToolbarDialog {
public:
    ToolDialog(UINT toolbar, bool withSizer) : CToolbarDialog(300, nullptr)
    {
        m_toolbarId = toolbar;
        m_toolbarStrings = Strings;
        Create(wxS("Tool"));
        if (withSizer) {
            auto* sizer = new wxBoxSizer(wxVERTICAL);
            field = new wxTextCtrl(this, 10);
            sizer->Add(field, 1, wxEXPAND | wxALL, 5);
            SetSizer(sizer);
        } else {
            // Without a sizer nothing repositions the controls by itself, so this branch shows
            // whether the toolbar dialog moves them.
            field = new wxButton(this, 10, wxS("OK"), wxPoint(10, 10));
            new wxButton(this, 11, wxS("閉じる"), wxPoint(120, 60));
        }
        SetClientSize(300, 200);
        // Only two of the three commands get a handler here; the third is left to the test of
        // button states.
        Bind(wxEVT_UPDATE_UI, [](wxUpdateUIEvent& event) { event.Enable(true); }, Platform(kAnswered));
        Bind(wxEVT_UPDATE_UI, [](wxUpdateUIEvent& event) { event.Check(true); }, Platform(kChecked));
    }
    wxWindow* field;
};

// The toolbar and its bitmap are registered under the same id before each test and cleared after
// it, so no test depends on another's resources.
class ToolbarDialogTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The 0 entry takes no picture: the three commands use up the strip, 48 / 16 = 3.
        tessra::RegisterToolbar(kToolbar, tessra::MakeToolbar(16, 15, {kAnswered, 0, kChecked, kUnanswered}));
        // Three coloured squares, one per button.
        tessra::PixelImage strip(48, 15);
        const COLORREF colours[] = {tessra::Rgb(200, 40, 40), tessra::Rgb(40, 160, 40), tessra::Rgb(40, 40, 200)};
        for (int x = 0; x < 48; ++x) {
            for (int y = 2; y < 13; ++y) {
                // Each square keeps a margin of two pixels. For example x = 20 is column 4 of the
                // second cell and gets colours[1], while x = 17 is column 1 and stays blank.
                if (x % 16 >= 2 && x % 16 < 14) strip.Set(x, y, colours[x / 16]);
            }
        }
        tessra::RegisterBitmap(kToolbar, strip);
    }
    void TearDown() override
    {
        tessra::ClearMenuResources();
        // The dialogs that a test destroyed go now, before the next test.
        wxTheApp->ProcessIdle();
        tessra::test::Settle();
    }
};

TEST_F(ToolbarDialogTest, TheDialogGrowsByTheToolbarAndItsControlsMoveDown)
{
    for (const bool withSizer : {false, true}) {
        auto* dialog = new ToolDialog(kToolbar, withSizer);
        // Size and position have to be read before InitDialog, because that call adds the toolbar
        // and shifts the layout.
        const wxSize before = dialog->GetClientSize();
        const wxPoint fieldBefore = dialog->field->GetPosition();
        dialog->InitDialog();
        const CDialogToolBar* bar = dialog->GetToolBar();
        ASSERT_NE(bar, nullptr);
        const int height = bar->GetSize().y;
        // The bar must be taller than its 15-pixel pictures, which rules out a bar without any
        // height of its own.
        EXPECT_GT(height, 15);
        EXPECT_EQ(dialog->GetClientSize(), wxSize(before.x, before.y + height)) << "sizer: " << withSizer;
        EXPECT_EQ(bar->GetPosition(), wxPoint(0, 0));
        EXPECT_EQ(bar->GetSize().x, before.x);
        // The field moves by exactly the bar's height: from y = 10 to 10 + height when placed by
        // hand, and by the same distance from its border when a sizer places it.
        EXPECT_EQ(dialog->field->GetPosition(), fieldBefore + wxPoint(0, height)) << "sizer: " << withSizer;
        EXPECT_EQ(bar->GetToolShortHelp(Platform(kAnswered)), wxS("Look up"));
        EXPECT_EQ(bar->GetToolLongHelp(Platform(kAnswered)), wxS("Look the word up"));
        // Destroy only schedules the deletion of a top-level window; TearDown runs the idle
        // processing that carries it out.
        dialog->Destroy();
    }
}

TEST_F(ToolbarDialogTest, WithoutAToolbarTheLayoutStays)
{
    // Id 0 stands for no toolbar, so InitDialog succeeds and leaves size and positions alone.
    auto* dialog = new ToolDialog(0, false);
    dialog->InitDialog();
    EXPECT_EQ(dialog->GetToolBar(), nullptr);
    EXPECT_EQ(dialog->GetClientSize(), wxSize(300, 200));
    EXPECT_EQ(dialog->field->GetPosition(), wxPoint(10, 10));
    dialog->Destroy();
}

TEST_F(ToolbarDialogTest, AMissingToolbarResourceCancelsTheDialog)
{
    // Nothing is registered under 3999. Unlike id 0, a missing resource ends the dialog, and the
    // test waits because it need not be hidden by the time Show returns.
    auto* dialog = new ToolDialog(3999, false);
    dialog->Show();
    WaitUntil([dialog] { return !dialog->IsShown(); });
    EXPECT_EQ(dialog->GetToolBar(), nullptr);
    EXPECT_FALSE(dialog->IsShown());
    dialog->Destroy();
}

TEST_F(ToolbarDialogTest, ButtonsTakeTheirStatesFromTheDialogOnIdle)
{
    auto* dialog = new ToolDialog(kToolbar, false);
    dialog->Show();
    // Show alone has initialised the dialog here: the bar exists without an explicit InitDialog
    // call.
    CDialogToolBar* bar = dialog->GetToolBar();
    ASSERT_NE(bar, nullptr);
    // The buttons take their states on idle.
    WaitUntil([bar] {
        return bar->GetToolEnabled(Platform(kAnswered)) && !bar->GetToolEnabled(Platform(kUnanswered)) &&
               bar->GetToolState(Platform(kChecked));
    });
    // The conditions of the wait are checked again one by one, so that a failure tells which
    // button is wrong.
    EXPECT_TRUE(bar->GetToolEnabled(Platform(kAnswered)));
    EXPECT_FALSE(bar->GetToolEnabled(Platform(kUnanswered))) << "no handler: disabled";
    EXPECT_TRUE(bar->GetToolState(Platform(kChecked)));
    EXPECT_FALSE(bar->GetToolState(Platform(kAnswered)));
    tessra::test::SaveScreenshot(dialog, wxS("toolbar_dialog.png"));

    // A handler that appears later enables its button on the next idle pass.
    dialog->Bind(wxEVT_UPDATE_UI, [](wxUpdateUIEvent& event) { event.Enable(true); }, Platform(kUnanswered));
    WaitUntil([bar] { return bar->GetToolEnabled(Platform(kUnanswered)); });
    EXPECT_TRUE(bar->GetToolEnabled(Platform(kUnanswered)));
    dialog->Destroy();
}

TEST_F(ToolbarDialogTest, SelectedItemTextsWithAndWithoutTheirFirstDot)
{
    auto* dialog = new ToolDialog(0, false);
    // One list box allows several selected items and the other only one, since the text functions
    // read the selection differently for the two kinds.
    auto* native = new wxListBox(dialog, 21, wxPoint(100, 0), wxSize(100, 100), 0, nullptr, wxLB_MULTIPLE);
    auto* single = new wxListBox(dialog, 22, wxPoint(200, 0), wxSize(100, 100));
    for (const char* text : {"1.2.5", "x", "abc"}) {
        native->Append(wxString::FromUTF8(text));
        single->Append(wxString::FromUTF8(text));
    }
    // With nothing selected both functions give an empty text.
    EXPECT_EQ(CToolbarDialog::GetSelectedItemsText(*native, true), wxS(""));
    EXPECT_EQ(CToolbarDialog::GetSelectedItemText(*single, true), wxS(""));
    native->SetSelection(0);
    native->SetSelection(2);
    single->SetSelection(2);
    // Only the first dot goes, so "1.2.5" becomes "12.5". From a multiple selection the
    // single-item function takes the first selected item.
    EXPECT_EQ(CToolbarDialog::GetSelectedItemText(*native, true), wxS("12.5"));
    EXPECT_EQ(CToolbarDialog::GetSelectedItemText(*native, false), wxS("1.2.5"));
    // Items are joined by CR LF with none after the last, and an item without a dot stays whole.
    EXPECT_EQ(CToolbarDialog::GetSelectedItemsText(*native, true), wxS("12.5\r\nabc"));
    EXPECT_EQ(CToolbarDialog::GetSelectedItemsText(*single, true), wxS("abc")) << "single selection: current item";

    for (int i = 0; i < 150; ++i) native->Append(wxString::Format(wxS("%d"), i));
    for (unsigned i = 0; i < native->GetCount(); ++i) native->SetSelection(static_cast<int>(i));
    const wxString all = CToolbarDialog::GetSelectedItemsText(*native, false);
    // All 153 items are selected, but the text stops after 100; 100 items have 99 separators
    // between them.
    EXPECT_EQ(all.Freq('\n'), 99) << "only the first 100 items";
    dialog->Destroy();
}

}  // namespace
