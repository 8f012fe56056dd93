// The options sheet as the user drives it: File Options on one document, Propagate File Options
// over several, and the sheet of the study windows. The sheet runs modally; a modal-dialog hook
// plays the user's part inside it. With TESSRA_SCREENSHOT_DIR set, screenshots of the five pages
// and both details dialogs are written there.

#include "app/options/opt_general_page.h"
#include "app/options/opt_learndlg_page.h"
#include "app/options/opt_matchdlg_page.h"
#include "app/options/opt_rep_adv_page.h"
#include "app/options/opt_testdlg_page.h"
#include "app/options/options_prop_sheet.h"
#include "app/options/refresh_date_details_dlg.h"
#include "app/options/rep_adv_details_dlg.h"
#include "base/code_page.h"
#include "base/incoming_text.h"
#include "base/windows_text.h"
#include "model/color_modes.h"
#include "model/lesson_row.h"
#include "model/level_stack.h"
#include "study/wx/attributes_form_view.h"
#include "study/wx/flash_frame.h"
#include "study/wx/learn_frame.h"
#include "study/wx/match_frame.h"
#include "tests/app/app_fixture.h"
#include "tests/support/gui_screenshot.h"
#include "tests/support/shown_window.h"
#include "tests/support/modal_script.h"

#include <wx/app.h>
#include <wx/bookctrl.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/clipbrd.h>
#include <wx/combobox.h>
#include <wx/dataobj.h>
#include <wx/modalhook.h>
#include <wx/radiobut.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>
#include <wx/utils.h>

#include <cstdlib>
#include <deque>
#include <functional>

namespace tessra::test {
namespace {

using namespace std::string_literals;

// Picks an entry by its text and reports it to the page as a user's choice would. A text that the
// list lacks fails the test with that text in the message, but the assertion leaves just this
// function, so the caller's next steps still run.
void Choose(wxWindow* parent, int id, const wxString& text)
{
    auto* choice = Control<wxChoice>(parent, id);
    ASSERT_NE(choice, nullptr);
    ASSERT_TRUE(choice->SetStringSelection(text)) << text;
    // In wxWidgets, SetStringSelection changes the selection without sending wxEVT_CHOICE, so the
    // event is built by hand. It carries the control and the new index, as a real one does.
    // ProcessEvent handles it at once, so what the page's handler does is done when Choose
    // returns.
    wxCommandEvent chosen(wxEVT_CHOICE, id);
    chosen.SetEventObject(choice);
    chosen.SetInt(choice->GetSelection());
    choice->GetEventHandler()->ProcessEvent(chosen);
}

// The reference form of dynamic_cast throws std::bad_cast when the dialog that came up is not the
// options sheet, so a script step never works on the wrong window.
COptionsPropSheet& Sheet(wxDialog& dialog)
{
    return dynamic_cast<COptionsPropSheet&>(dialog);
}

// Turns to a page as a click on its tab does; the page shown afterwards.
int TurnTo(COptionsPropSheet& sheet, int page)
{
    // SetSelection, unlike ChangeSelection, sends the page-changing events, which gives the
    // current page its chance to refuse. A refused turn shows in the result: the old page is still
    // the selected one, and callers compare the returned number with the one they asked for.
    sheet.GetBookCtrl()->SetSelection(static_cast<std::size_t>(page));
    wxTheApp->ProcessPendingEvents();
    return sheet.GetBookCtrl()->GetSelection();
}

// The bytes a Shift-JIS document holds for the text, by way of UTF-8, to compare with attribute
// names read from the model or to put into a document's text.
std::string Sjis(const wchar_t* text)
{
    return Utf8ToCodePage(kCodePageShiftJis, wxString(text).utf8_string());
}

// Fixture for the sheet's tests. They queue the user's steps in m_script and the prompter's
// answers first, then make the call that opens the sheet. That call blocks in the modal loop while
// the steps run, so results are carried out in local variables and checked after it returns.
class OptionsSheetTest : public AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        ASSERT_TRUE(Start());
    }

    // Opens the sample document (with the classic rule for unknown entries) from a file.
    CTessraDoc* OpenSample(const std::string& name)
    {
        std::string text = SampleDocument();
        // The 15 is the length of "UnknownAction 1". Starting from 0 makes the later choice of the
        // Leitner rule, stored as 1, a real change. Were the text missing from the sample, replace
        // would throw std::out_of_range instead of leaving the document as it was.
        text.replace(text.find("UnknownAction 1"), 15, "UnknownAction 0");
        const std::string path = File(name);
        WriteWholeFile(path, text);
        // The answer has to be queued before the command runs, because File Open asks for its file
        // while Run is still at work.
        m_prompter->QueueFile(FileAnswer{path, 1, {}});
        EXPECT_TRUE(Run(cmd::kFileOpen));
        return ActiveDoc();
    }

    // The part of the document's text ahead of its entries. Without a " Data " mark, find gives
    // npos and the whole text comes back.
    static std::string OptionsOf(const std::string& document)
    {
        return document.substr(0, document.find(" Data "));
    }

    // Takes one step for each modal dialog, in the order they open, and keeps the dialogs' titles
    // for the checks afterwards.
    ModalScript m_script;
};

// The user's round through the sheet: a new name and font, the Leitner rule and a test order, a
// refused and an accepted match size, a colour and the "Slow" preset; OK writes exactly these.
TEST_F(OptionsSheetTest, FileOptionsStoresWhatTheUserChose)
{
    CTessraDoc* doc = OpenSample("Sample.tsq");
    ASSERT_NE(doc, nullptr);
    const std::string before = ReadWholeFile(File("Sample.tsq"));
    LogFont mincho;
    mincho.faceName = "IPAMincho";
    mincho.height = -24;
    mincho.weight = kFontWeightBold;
    mincho.charset = kShiftJisCharset;  // the chooser's answer for a Japanese face
    // Font and colour answers wait in the prompter until the script presses the buttons that ask
    // for them.
    m_prompter->QueueFont(mincho);
    m_prompter->QueueColour(0x00336699);

    // The impossible page number -1 shows up in the checks if the script never ran or stopped
    // early.
    int startPage = -1;
    wxString testName;
    int refusedPage = -1;
    m_script.Then([&](wxDialog& dialog) {
        COptionsPropSheet& sheet = Sheet(dialog);
        startPage = sheet.GetBookCtrl()->GetSelection();
        COptRepAdvPage* colorMode = sheet.GetColorModePage();
        // RefreshDate is chosen just to change its colour, and the sheet is left on RepeatAdvisor.
        // The file must keep both: the new colour of a mode that is no longer selected, and the
        // mode chosen last.
        Choose(colorMode, COptRepAdvPage::kModeId, wxS("RefreshDate"));
        Press(colorMode, COptRepAdvPage::kOldColourId);  // the dark end of RefreshDate
        Choose(colorMode, COptRepAdvPage::kModeId, wxS("RepeatAdvisor"));
        // The step for the details dialog is queued before the button is pressed, because Press
        // opens that dialog modally and comes back only when it has closed.
        m_script.Then([](wxDialog& details) {
            Choose(&details, CRepAdvDetailsDlg::kPresetId, wxS("Slow"));
            Press(&details, wxID_OK);
        });
        Press(colorMode, COptRepAdvPage::kAdvancedId);

        ASSERT_EQ(TurnTo(sheet, COptionsPropSheet::kEntriesPage), COptionsPropSheet::kEntriesPage);
        COptGeneralPage* general = sheet.GetGeneralPage();
        Control<wxTextCtrl>(general, COptGeneralPage::kNameId)->SetValue(wxS("\u5358\u8A9E"));  // 単語
        // Offsets from the base ids count the attributes from 0, so + 1 is the second one. The
        // model calls it GetAttrFont(1), while the file's text counts from 1 and writes Attr2Font.
        Press(general, COptGeneralPage::kChooseFontId + 1);
        Control<wxRadioButton>(general, COptGeneralPage::kLeitnerId)->SetValue(true);

        ASSERT_EQ(TurnTo(sheet, COptionsPropSheet::kTestDialogPage), COptionsPropSheet::kTestDialogPage);
        COptTestdlgPage* test = sheet.GetTestPage();
        // Read before OK: the test page must already show the name just typed on the entries page,
        // though nothing has been stored in the document yet.
        testName = Control<wxTextCtrl>(test, COptTestdlgPage::kNameId)->GetValue();
        // The fourth order box; "--" is stored as 0, so the file's "TestOrder 4 3 2 1" becomes
        // "TestOrder 4 3 2 0".
        Control<wxComboBox>(test, COptTestdlgPage::kOrderId + 3)->SetValue(wxS("--"));

        ASSERT_EQ(TurnTo(sheet, COptionsPropSheet::kMatchDialogPage), COptionsPropSheet::kMatchDialogPage);
        auto* size = Control<wxTextCtrl>(sheet.GetMatchPage(), COptMatchdlgPage::kListSizeId);
        // 0 lies just below the allowed range of 1 to 100, so the turn to the entries page is
        // refused and the match page stays. 100, the upper end, must then pass when OK is pressed.
        size->SetValue(wxS("0"));
        refusedPage = TurnTo(sheet, COptionsPropSheet::kEntriesPage);
        size->SetValue(wxS("100"));
        Press(&sheet, wxID_OK);
    });
    // Opens the sheet and returns after the script has pressed OK; the steps above all run inside
    // this call.
    doc->OnFileOptions();

    ASSERT_EQ(m_script.titles.size(), 2u);
    EXPECT_EQ(m_script.titles[0], wxS("Options of file 'Sample.tsq'"));
    EXPECT_EQ(m_script.titles[1], wxS("RepeatAdvisor Details"));
    EXPECT_EQ(startPage, COptionsPropSheet::kColorModePage);
    EXPECT_EQ(testName, wxS("\u5358\u8A9E"));
    EXPECT_EQ(refusedPage, COptionsPropSheet::kMatchDialogPage);
    // Exactly one message: the 0 was refused once, and neither the 100 nor OK brought another.
    ASSERT_EQ(m_prompter->messages.size(), 1u);
    EXPECT_EQ(m_prompter->messages[0].text, "Please enter an integer between 1 and 100.");
    ASSERT_EQ(m_prompter->fontRequests.size(), 1u);
    EXPECT_EQ(m_prompter->fontRequests[0].minPoints, 6);
    EXPECT_EQ(m_prompter->fontRequests[0].maxPoints, 40);
    EXPECT_TRUE(doc->IsModified());

    ASSERT_TRUE(Run(cmd::kFileSave));
    const std::string saved = ReadWholeFile(File("Sample.tsq"));
    // The saved text is read back into a fresh model, so these checks cover what reached the file
    // and not just what the open document holds.
    CStackFile file;
    ASSERT_TRUE(file.LoadText(FromWindowsLineEnds(saved)));
    EXPECT_EQ(file.GetAttrName(0), Sjis(L"\u5358\u8A9E"));
    EXPECT_EQ(file.GetAttrName(1), "Kana");
    const LogFont font = file.GetAttrFont(1);
    EXPECT_EQ(font.faceName, "IPAMincho");
    EXPECT_EQ(font.height, -24);
    EXPECT_EQ(font.weight, kFontWeightBold);
    EXPECT_EQ(font.charset, kShiftJisCharset);  // a Japanese face: the attribute stays Japanese
    EXPECT_EQ(file.GetUnknownAction(), 1);
    EXPECT_EQ(file.GetTestOrder(3), 0);
    EXPECT_EQ(file.GetMatchListSize(), 100);
    EXPECT_EQ(file.GetColorModeId(), CColorModeRepeatAdvisor::kId);
    // The colour belongs to RefreshDate although RepeatAdvisor is the current mode, so it is
    // looked up by the mode's id.
    EXPECT_EQ(file.GetColorModes().GetColorMode(CColorModeRefreshDate::kId)->GetColor(CColorMode::kColOld), 0x00336699u);
    auto& advisor = dynamic_cast<const CColorModeRepeatAdvisor&>(*file.GetColorModes().GetColorMode(CColorModeRepeatAdvisor::kId));
    int intervals[5] = {};
    advisor.GetIntervals(intervals);
    EXPECT_EQ(std::vector<int>(std::begin(intervals), std::end(intervals)), (std::vector<int>{10, 20, 35, 50, 70}));
    // Everything else stands as it stood.
    std::string expected = OptionsOf(before);
    // The expected text is the original with the user's changes made by hand. The colour 0x336699
    // is written in decimal: 51 * 65536 + 102 * 256 + 153 = 3368601. The last pair inserts the new
    // font ahead of Attr3Font. Its literal needs the s suffix, because a plain C string would end
    // at the embedded \0 and lose the charset byte 0x80.
    for (const auto& [from, to] : std::vector<std::pair<std::string, std::string>>{
             {"ColOld 0 ColIni 13158600 ColHil 255 RelDat", "ColOld 3368601 ColIni 13158600 ColHil 255 RelDat"},
             {"RepAdvRes 2 4 8 16 32", "RepAdvRes 10 20 35 50 70"},
             {"UnknownAction 0", "UnknownAction 1"},
             {"TestOrder 4 3 2 1", "TestOrder 4 3 2 0"},
             {"MatchListSize 12", "MatchListSize 100"},
             {"\x1D" "Kanji\x1D", "\x1D" + Sjis(L"\u5358\u8A9E") + "\x1D"},
             {" Attr3Font", " Attr2Font IPAMincho|-24|700|\0|\x80|"s + " Attr3Font"}}) {
        // A pattern that is not found stops the test with its text, so a change in the sample
        // document cannot quietly weaken the comparison.
        const std::size_t at = expected.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        expected.replace(at, from.size(), to);
    }
    std::string actual = OptionsOf(saved);
    // The ranges follow the entries and the clock; compare the rest.
    const auto dropRanges = [](std::string text) {
        // Cuts from "Range " up to " HiLin" and searches on from the next character, until none is
        // left. Both sides go through it, so a difference in any other option still fails the
        // test.
        for (std::size_t at = text.find("Range "); at != std::string::npos; at = text.find("Range ", at + 1)) {
            const std::size_t end = text.find(" HiLin", at);
            text.erase(at, end - at);
        }
        return text;
    };
    EXPECT_EQ(dropRanges(actual), dropRanges(expected));
}

// Changes a colour, the mode, a name, a font and a stack size on three pages, then cancels. The
// model's whole written form must stay the same, and the document must not count as modified.
TEST_F(OptionsSheetTest, CancelAfterEditsChangesNothing)
{
    CTessraDoc* doc = OpenSample("Sample.tsq");
    ASSERT_NE(doc, nullptr);
    std::ostringstream before;
    doc->GetModel()->Write(before);
    m_prompter->QueueColour(0x0000FF);
    m_script.Then([](wxDialog& dialog) {
        COptionsPropSheet& sheet = Sheet(dialog);
        // This uses up the queued colour, so the sheet holds a real edit to throw away.
        Press(sheet.GetColorModePage(), COptRepAdvPage::kNewColourId);
        Choose(sheet.GetColorModePage(), COptRepAdvPage::kModeId, wxS("SuccessCount"));
        TurnTo(sheet, COptionsPropSheet::kEntriesPage);
        Control<wxTextCtrl>(sheet.GetGeneralPage(), COptGeneralPage::kNameId + 2)->SetValue(wxS("Meaning"));
        Press(sheet.GetGeneralPage(), COptGeneralPage::kResetFontId);
        TurnTo(sheet, COptionsPropSheet::kLearnDialogPage);
        Control<wxTextCtrl>(sheet.GetLearnPage(), COptLearndlgPage::kLocalStackSizeId)->SetValue(wxS("55"));
        Press(&sheet, wxID_CANCEL);
    });
    doc->OnFileOptions();
    ASSERT_EQ(m_script.titles.size(), 1u);
    std::ostringstream after;
    doc->GetModel()->Write(after);
    EXPECT_EQ(after.str(), before.str());
    EXPECT_FALSE(doc->IsModified());
}

// A sheet whose pages were never shown gives back exactly what it was given.
TEST_F(OptionsSheetTest, PagesNeverShownGiveBackWhatTheyWereGiven)
{
    CTessraDoc* doc = OpenSample("Sample.tsq");
    ASSERT_NE(doc, nullptr);
    std::ostringstream before;
    doc->GetModel()->Write(before);
    // The sheet is built directly and never run modally, so values can pass through it only by
    // LoadOptions and StoreOptions.
    COptionsPropSheet sheet(nullptr, COptionsPropSheet::kColorModePage);
    sheet.LoadOptions(*doc->GetModel());
    CStackFile copy;
    // A fresh model shows that the sheet hands over the document's own values, such as the size 12
    // and the name "Note". Storing into the source as well shows that the round trip alters
    // nothing there.
    sheet.StoreOptions(copy);
    sheet.StoreOptions(*doc->GetModel());
    std::ostringstream after;
    doc->GetModel()->Write(after);
    EXPECT_EQ(after.str(), before.str());
    EXPECT_EQ(copy.GetAttrName(3), "Note");
    EXPECT_EQ(copy.GetMatchListSize(), 12);
}

// The command needs more than one open document: it is disabled with one and enabled with two. The
// sample is opened last, which makes it the active document whose values fill the sheet.
TEST_F(OptionsSheetTest, PropagateWritesTheActiveDocumentsValuesIntoEveryDocument)
{
    ASSERT_TRUE(Run(cmd::kFileNew));
    EXPECT_FALSE(Enabled(cmd::kPropagateFileOptions));
    ASSERT_TRUE(Run(cmd::kFileNew));
    EXPECT_TRUE(Enabled(cmd::kPropagateFileOptions));
    CTessraDoc* active = OpenSample("Sample.tsq");
    ASSERT_EQ(DocumentCount(), 3);
    m_script.Then([](wxDialog& dialog) {
        COptionsPropSheet& sheet = Sheet(dialog);
        TurnTo(sheet, COptionsPropSheet::kLearnDialogPage);
        // One value is edited, yet the sheet's other values must reach the two new documents too:
        // the match size 12, the name "Kanji", the colour mode and the test order.
        Control<wxTextCtrl>(sheet.GetLearnPage(), COptLearndlgPage::kLocalStackSizeId)->SetValue(wxS("25"));
        Press(&sheet, wxID_OK);
    });
    ASSERT_TRUE(Run(cmd::kPropagateFileOptions));
    ASSERT_EQ(m_script.titles.size(), 1u);
    EXPECT_EQ(m_script.titles[0], wxS("Set options for all open files"));
    // The loop takes in the active document as well; it too must hold the new 25 and count as
    // modified.
    for (wxDocument* document : Frame()->GetDocumentManager()->GetDocumentsVector()) {
        auto* doc = dynamic_cast<CTessraDoc*>(document);
        ASSERT_NE(doc, nullptr);
        const CStackFile& file = *doc->GetModel();
        EXPECT_TRUE(doc->IsModified());
        EXPECT_EQ(file.GetLocalStackSize(), 25);
        EXPECT_EQ(file.GetMatchListSize(), 12);
        EXPECT_EQ(file.GetAttrName(0), "Kanji");
        EXPECT_EQ(file.GetColorModeId(), active->GetModel()->GetColorModeId());
        EXPECT_EQ(file.GetTestOrder(0), 4);
    }
}

// Each study window opens the sheet on its own page and applies what the user set there.
TEST_F(OptionsSheetTest, StudyWindowsOpenTheirPageAndApplyTheNewSizes)
{
    CTessraDoc* doc = OpenSample("Sample.tsq");
    ASSERT_NE(doc, nullptr);
    CStackFile& file = *doc->GetModel();
    file.GetLessons().front()->FindStack(1)->GetCell().Select();

    int page = -1;
    wxWindow* parent = nullptr;
    // Queues one visit to the sheet: note the page it opened on and its parent, fill in one field,
    // press OK. A field id of 0 stands for the second size box of the test page, which is a combo
    // box and not a text field.
    const auto setField = [&](int expectedPage, int fieldId, const wxString& value) {
        // The step runs later, when the sheet opens. By then setField has returned, so its
        // parameters are captured by value; page and parent belong to the test body and can be
        // captured by reference.
        m_script.Then([&, expectedPage, fieldId, value](wxDialog& dialog) {
            COptionsPropSheet& sheet = Sheet(dialog);
            page = sheet.GetBookCtrl()->GetSelection();
            parent = sheet.GetParent();
            COptionPage* shown = sheet.GetPage(expectedPage);
            if (fieldId != 0) Control<wxTextCtrl>(shown, fieldId)->SetValue(value);
            else Control<wxComboBox>(shown, COptTestdlgPage::kSizeId + 1)->SetValue(value);
            Press(&sheet, wxID_OK);
        });
    };

    // The test window is opened, then Idle lets pending work finish before its instance is looked
    // up. The learn and match windows below follow the same pattern, each after the one before it
    // has closed.
    file.OpenTest();
    Idle();
    CFlashFrameWnd* test = CFlashFrameWnd::PeekInstance();
    ASSERT_NE(test, nullptr);
    setField(COptionsPropSheet::kTestDialogPage, 0, wxS("show 3 lines in control"));
    test->OnFileOptions();
    EXPECT_EQ(page, COptionsPropSheet::kTestDialogPage);
    EXPECT_EQ(parent, test);
    // The chosen line count 3 must arrive in two places: the file's stored option and the field of
    // the window that is already open.
    EXPECT_EQ(file.GetTestAutoSize(1), 3);
    EXPECT_EQ(test->GetAttributesView()->GetFieldSizeMode(1), 3);
    test->Close();
    Idle();

    file.OpenLearn();
    Idle();
    CLearnFrameWnd* learn = CLearnFrameWnd::PeekInstance();
    ASSERT_NE(learn, nullptr);
    setField(COptionsPropSheet::kLearnDialogPage, COptLearndlgPage::kLocalStackSizeId, wxS("2"));
    learn->OnFileOptions();
    EXPECT_EQ(page, COptionsPropSheet::kLearnDialogPage);
    EXPECT_EQ(parent, learn);
    // The running session takes the new limit at once, without the window being opened again.
    EXPECT_EQ(learn->GetSession().GetLimit(), 2);
    learn->Close();
    Idle();

    file.OpenMatch();
    Idle();
    CMatchFrameWnd* match = CMatchFrameWnd::PeekInstance();
    ASSERT_NE(match, nullptr);
    setField(COptionsPropSheet::kMatchDialogPage, COptMatchdlgPage::kListSizeId, wxS("1"));
    match->OnFileOptions();
    EXPECT_EQ(page, COptionsPropSheet::kMatchDialogPage);
    EXPECT_EQ(parent, match);
    EXPECT_EQ(match->GetSession().GetListSize(), 1);
    match->Close();
    Idle();
    // Three sheets, one from each window. Their title is the general one, without the file name
    // that the document's own File Options puts there.
    ASSERT_EQ(m_script.titles.size(), 3u);
    for (const wxString& title : m_script.titles) EXPECT_EQ(title, wxS("File options"));
}

// Drives the details dialog without showing it. The preset decides whether the intervals can be
// typed; the group changes the row labels and leaves the intervals alone.
TEST_F(OptionsSheetTest, RepeatAdvisorDetailsFollowPresetAndGroup)
{
    CColorModeRepeatAdvisor mode;
    // These intervals match no preset, so the dialog must open on "Custom", the setting in which
    // the rows can be edited.
    const int custom[5] = {2, 3, 5, 10, 20};
    mode.SetIntervals(custom);
    CRepAdvDetailsDlg dialog(nullptr, mode);
    EXPECT_EQ(Control<wxChoice>(&dialog, CRepAdvDetailsDlg::kPresetId)->GetStringSelection(), wxS("Custom"));
    EXPECT_EQ(Control<wxChoice>(&dialog, CRepAdvDetailsDlg::kGroupId)->GetStringSelection(), wxS("Promotion Level"));
    auto* first = Control<wxTextCtrl>(&dialog, CRepAdvDetailsDlg::kIntervalIds[0]);
    EXPECT_TRUE(first->IsEditable());
    first->SetValue(wxS("4"));
    // The typed 4 replaces the first interval, 2, at once: GetColorMode reflects the rows without
    // OK being pressed.
    EXPECT_EQ(dialog.GetColorMode().GetDetails(), "Promotion Level (4, 3, 5, 10, 20 days reserves)");
    first->SetValue(wxString());  // emptied for retyping: the row keeps its interval
    EXPECT_EQ(dialog.GetColorMode().GetDetails(), "Promotion Level (4, 3, 5, 10, 20 days reserves)");

    // A preset fills the rows with its own intervals, 10 in the first, and locks them against
    // typing.
    Choose(&dialog, CRepAdvDetailsDlg::kPresetId, wxS("Slow"));
    EXPECT_FALSE(first->IsEditable());
    EXPECT_EQ(first->GetValue(), wxS("10"));
    Choose(&dialog, CRepAdvDetailsDlg::kGroupId, wxS("SuccessRatio"));
    EXPECT_EQ(Control<wxStaticText>(&dialog, CRepAdvDetailsDlg::kRowLabelId)->GetLabel(), wxS("0 - 20%"));
    EXPECT_EQ(dialog.GetColorMode().GetDetails(), "SuccessRatio (10, 20, 35, 50, 70 days reserves)");

    // The function called on the spot builds a mode with its intervals already set, as the
    // constructor needs it. 3, 5, 10, 20, 40 are exactly the values of a preset, so the dialog
    // must recognise "Medium" from the numbers alone.
    CRepAdvDetailsDlg medium(nullptr, [] {
        CColorModeRepeatAdvisor m;
        const int values[5] = {3, 5, 10, 20, 40};
        m.SetIntervals(values);
        return m;
    }());
    EXPECT_EQ(Control<wxChoice>(&medium, CRepAdvDetailsDlg::kPresetId)->GetStringSelection(), wxS("Medium"));
}

// RepeatAdvisor has details but no highlight, so Advanced is enabled and the highlight controls
// are not. SuccessRatio turns this round, except that the threshold stays disabled even with the
// highlight available.
TEST_F(OptionsSheetTest, ColorModePageEnablesByMode)
{
    COptionsPropSheet sheet(nullptr, COptionsPropSheet::kColorModePage);
    CStackFile file;
    sheet.LoadOptions(file);
    // Queued before ShowModal, which blocks until the step presses OK.
    m_script.Then([](wxDialog& dialog) {
        COptRepAdvPage* page = Sheet(dialog).GetColorModePage();
        Choose(page, COptRepAdvPage::kModeId, wxS("RepeatAdvisor"));
        EXPECT_FALSE(page->FindWindow(COptRepAdvPage::kHighlightId)->IsEnabled());
        EXPECT_FALSE(page->FindWindow(COptRepAdvPage::kThresholdId)->IsEnabled());
        EXPECT_FALSE(page->FindWindow(COptRepAdvPage::kHighlightColourId)->IsEnabled());
        EXPECT_TRUE(page->FindWindow(COptRepAdvPage::kAdvancedId)->IsEnabled());
        Choose(page, COptRepAdvPage::kModeId, wxS("SuccessRatio"));
        EXPECT_FALSE(page->FindWindow(COptRepAdvPage::kAdvancedId)->IsEnabled());
        EXPECT_TRUE(page->FindWindow(COptRepAdvPage::kHighlightId)->IsEnabled());
        EXPECT_FALSE(page->FindWindow(COptRepAdvPage::kThresholdId)->IsEnabled());
        Press(&dialog, wxID_OK);
    });
    EXPECT_EQ(sheet.ShowModal(), wxID_OK);
    // Storing is a step of its own here: no document runs the sheet, so the test itself copies the
    // result into the file, and the mode chosen last must be the one that arrives.
    sheet.StoreOptions(file);
    EXPECT_EQ(file.GetColorModeId(), CColorModeSuccessRatio::kId);
}

// Typed as a user types: letters in the match list size are refused when Enter presses OK, and the
// sheet stays open until a number from 1 to 100 stands there.
TEST_F(OptionsSheetTest, TypedBadSizeKeepsTheSheetOpen)
{
    CTessraDoc* doc = OpenSample("Sample.tsq");
    ASSERT_NE(doc, nullptr);
    bool openAfterLetters = false;
    m_script.Then([&](wxDialog& dialog) {
        COptionsPropSheet& sheet = Sheet(dialog);
        TurnTo(sheet, COptionsPropSheet::kMatchDialogPage);
        auto* field = Control<wxTextCtrl>(sheet.GetMatchPage(), COptMatchdlgPage::kListSizeId);
        // A click into the field, then each time: its text selected, the new one typed, Enter.
        const wxRect place = field->GetScreenRect();
        // Simulated keys go to whichever window has the keyboard, so the sheet must have it before
        // anything is typed. The point is the middle of the field.
        ASSERT_TRUE(ClickForKeyboard(dialog, place.GetPosition() + wxPoint(place.width / 2, place.height / 2)));
        const auto type = [&](const char* text) {
            // The field is focused and selected anew for each entry, so that "50" replaces the
            // refused "abc" and is not added to it. Typing waits until the focus has really
            // arrived.
            field->SetFocus();
            field->SelectAll();
            EXPECT_TRUE(WaitUntil([field] { return wxWindow::FindFocus() == field; }));
            wxUIActionSimulator keys;
            keys.Text(text);
            keys.Char(WXK_RETURN);
            Settle();
        };
        type("abc");
        // Enter is handled in the event loop some time after the key was sent, so the test waits
        // for the refusal's message before it looks at the sheet.
        EXPECT_TRUE(WaitUntil([this] { return !m_prompter->messages.empty(); })) << "Enter never pressed OK";
        // Noted here and checked after the sheet has closed: the refused OK must have left the
        // modal loop running.
        openAfterLetters = dialog.IsModal();
        type("50");
        EXPECT_TRUE(WaitUntil([&dialog] { return !dialog.IsModal(); })) << "Enter never pressed OK";
    });
    doc->OnFileOptions();
    EXPECT_TRUE(openAfterLetters);
    // One message for the letters and none for 50, which was accepted and stored.
    ASSERT_EQ(m_prompter->messages.size(), 1u);
    EXPECT_EQ(m_prompter->messages[0].text, "Please enter an integer between 1 and 100.");
    EXPECT_EQ(doc->GetModel()->GetMatchListSize(), 50);
    EXPECT_TRUE(doc->IsModified());
}

// A name takes in only what the file can store in its code page: pasted into the name field,
// characters that Shift-JIS lacks (한국) are left out as they come in, and the learner is told once.
// A paste that brings nothing else keeps the name it was pasted over.
TEST_F(OptionsSheetTest, NameTakesInOnlyWhatTheFileCanStore)
{
    CTessraDoc* doc = OpenSample("Sample.tsq");
    ASSERT_NE(doc, nullptr);
    const auto paste = [](const wchar_t* text) {
        {
            // The inner block closes the clipboard again before Ctrl+V is sent, since the field
            // has to open it to paste. The clipboard takes ownership of the data object, so it is
            // not deleted here.
            wxClipboardLocker lock;
            ASSERT_TRUE(!!lock);
            wxTheClipboard->SetData(new wxTextDataObject(wxString(text)));
        }
        wxUIActionSimulator keys;
        keys.Char('v', wxMOD_CONTROL);
        Settle();
    };
    wxString afterKorean;
    m_script.Then([&](wxDialog& dialog) {
        COptionsPropSheet& sheet = Sheet(dialog);
        TurnTo(sheet, COptionsPropSheet::kEntriesPage);
        auto* field = Control<wxTextCtrl>(sheet.GetGeneralPage(), COptGeneralPage::kNameId + 1);
        const wxRect place = field->GetScreenRect();
        ASSERT_TRUE(ClickForKeyboard(dialog, place.GetPosition() + wxPoint(place.width / 2, place.height / 2)));
        ASSERT_TRUE(WaitUntil([field] { return wxWindow::FindFocus() == field; }));
        // With the whole name selected, a paste would normally replace it. Both Korean characters
        // are left out, so nothing remains to put in, and "Kana" must survive.
        field->SelectAll();
        paste(L"\uD55C\uAD6D");  // 한국
        // The message tells that the paste has been handled; reading the field earlier could find
        // "Kana" simply because nothing had happened yet.
        EXPECT_TRUE(WaitUntil([this] { return m_prompter->messages.size() == 1; }));
        afterKorean = field->GetValue();
        field->SelectAll();
        // A mixed paste: the middle character is dropped and the two that Shift-JIS has replace
        // the selected name.
        paste(L"\u8AAD\uD55C\u307F");  // 読한み
        EXPECT_TRUE(WaitUntil([field] { return field->GetValue() == wxS("\u8AAD\u307F"); }));
        EXPECT_TRUE(WaitUntil([this] { return m_prompter->messages.size() == 2; }));
        Press(&sheet, wxID_OK);
    });
    doc->OnFileOptions();
    EXPECT_EQ(afterKorean, wxS("Kana"));
    // One message for each paste, even for the first, which lost two characters.
    ASSERT_EQ(m_prompter->messages.size(), 2u);
    EXPECT_EQ(m_prompter->messages[0].text, kLeftOutMessage);
    EXPECT_EQ(m_prompter->messages[1].text, kLeftOutMessage);
    EXPECT_EQ(doc->GetModel()->GetAttrName(1), Sjis(L"\u8AAD\u307F"));
    EXPECT_TRUE(doc->IsModified());
}

// Screenshots of the five pages and both details dialogs, for a person to look at.
TEST_F(OptionsSheetTest, Screenshots)
{
    const char* folder = std::getenv("TESSRA_SCREENSHOT_DIR");
    if (folder == nullptr) GTEST_SKIP() << "TESSRA_SCREENSHOT_DIR is not set";
    std::string text = SampleDocument();
    // The literals are split after \x1D because a hex escape takes in as many hex digits as
    // follow: joined to "English", it would swallow the E. The character 0x1D stands before and
    // after each name.
    const std::string names = "\x1D" "Kanji\x1D" "Kana\x1D" "English meaning\x1D" "Note\x1D";
    text.replace(text.find(names), names.size(),
                 "\x1D" + Sjis(L"\u6F22\u5B57") + "\x1D" + Sjis(L"\u8AAD\u307F\u65B9") + "\x1D" + Sjis(L"\u610F\u5473") +
                     "\x1D" + Sjis(L"\u30E1\u30E2") + "\x1D");
    const std::string path = File("\xE5\x8D\x98\xE8\xAA\x9E.tsq");  // 単語.tsq
    WriteWholeFile(path, text);
    m_prompter->QueueFile(FileAnswer{path, 1, {}});
    ASSERT_TRUE(Run(cmd::kFileOpen));
    // Paints the dialog, then has ImageMagick's import capture the whole screen. wxEXEC_SYNC waits
    // until that program has ended, and wxEXEC_NOEVENTS keeps events from being handled meanwhile,
    // so the dialog cannot change under the capture.
    const auto shoot = [&](wxDialog& shown, const char* name) {
        EXPECT_TRUE(PaintNow(shown)) << name;
        wxExecute(wxS("import -window root ") + wxString::FromUTF8(folder) + wxS("/") + wxString::FromUTF8(name),
                  wxEXEC_SYNC | wxEXEC_NOEVENTS);
    };
    m_script.Then([&](wxDialog& dialog) {
        COptionsPropSheet& sheet = Sheet(dialog);
        Choose(sheet.GetColorModePage(), COptRepAdvPage::kModeId, wxS("RefreshDate"));
        shoot(dialog, "options-colormode.png");
        // As the button opens a modal dialog, the step that takes its picture and closes it is
        // queued first. Cancel leaves the sheet's settings as they were.
        m_script.Then([&](wxDialog& details) {
            shoot(details, "options-refreshdate-details.png");
            details.EndModal(wxID_CANCEL);
        });
        Press(sheet.GetColorModePage(), COptRepAdvPage::kAdvancedId);
        Choose(sheet.GetColorModePage(), COptRepAdvPage::kModeId, wxS("RepeatAdvisor"));
        m_script.Then([&](wxDialog& details) {
            shoot(details, "options-repeatadvisor-details.png");
            details.EndModal(wxID_CANCEL);
        });
        Press(sheet.GetColorModePage(), COptRepAdvPage::kAdvancedId);
        // File names by page number. The null place belongs to the colour mode page, already
        // captured above, and the loop starts at the entries page.
        const char* pages[] = {nullptr, "options-entries.png", "options-testdialog.png", "options-learndialog.png",
                               "options-matchdialog.png"};
        for (int page = COptionsPropSheet::kEntriesPage; page < COptionsPropSheet::kPageCount; ++page) {
            TurnTo(sheet, page);
            shoot(dialog, pages[page]);
        }
        // Ends the sheet as Cancel, so the mode changes made for the pictures are not applied to
        // the document.
        dialog.EndModal(wxID_CANCEL);
    });
    // The screenshots are taken inside this call, while the sheet is open.
    ActiveDoc()->OnFileOptions();
}

}  // namespace
}  // namespace tessra::test
