// Convert to Kanji (F5) in the entry editor's cell, on a desktop (openbox), with real keys and
// clicks: the editor is modal, and the lookup popup that F5 opens over it takes the keys and the
// clicks meant for it. The learner inserts a row, switches to romaji typing (F2), types "hon" (ほん),
// selects it (Shift+Home) and presses F5: the line of 本 chosen by the arrow keys and Return, by a
// click and Return, or by a double click replaces ほん in the cell, which stays in edit; F5 opens
// the popup again there, and Escape hides it with the cell as it was. The question that closing
// the modified editor asks stands in front, on the editor. The dictionary that F6 opens beside the
// editor takes the learner's clicks and keys too.

#include "app/wx_prompter.h"
#include "base/code_page.h"
#include "dictionary/kanji_cache.h"
#include "dictionary/popup_lookup.h"
#include "dictionary/wx/dict_lookup_popup_wnd.h"
#include "dictionary/wx/jpn_tool_window_manager.h"
#include "dictionary/wx/list_creator.h"
#include "japanese/wx/grid_list_ctrl.h"
#include "japanese/romaji_table.h"
#include "japanese/wx/in_place_edit.h"
#include "japanese/wx/jpn_edit.h"
#include "japanese/wx/owner_drawn_list_box.h"
#include "study/wx/color_mode_grid_ctrl.h"
#include "study/wx/entry_edit_dlg.h"
#include "study/wx/find_entries_dlg.h"
#include "tests/app/desktop_app_fixture.h"
#include "tests/app/entry_editor_fixture.h"
#include "tests/support/dialog_steps.h"
#include "tests/support/gtk_dialogs.h"
#include "tests/support/gui_input.h"
#include "tests/support/shown_window.h"
#include "tests/support/wait_until.h"
#include "tests/support/window_manager.h"

#include <wx/uiaction.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>

namespace tessra::test {
namespace {

std::string Sjis(const char* utf8)
{
    return Utf8ToCodePage(kCodePageShiftJis, utf8);
}

// The words read ほん, listed in this order: 本 is neither the first nor the last line.
const char* const kWordsReadHon[] = {"品", "本", "誉"};
constexpr int kLines = static_cast<int>(std::size(kWordsReadHon));
constexpr int kLineOfHon = 1;

class EntryEditorLookupPopupTest : public EntryEditorFixtureOn<DesktopAppTest> {
protected:
    void SetUp() override
    {
        EntryEditorFixtureOn<DesktopAppTest>::SetUp();
        if (IsSkipped()) return;
        CacheClear();
        WriteWholeFile(File("edict"), Utf8ToCodePage(kCodePageEucJp, "品 [ほん] /(ctr) rank of a prince/\n"
                                                                      "本 [ほん] /(n) book/\n"
                                                                      "誉 [ほん] /(n) honour (rare)/\n"
                                                                      "本当 [ほんとう] /(n) truth/\n"));
        m_profile->WriteProfileInt("DictFiles", "EdictCount", 1);
        m_profile->WriteProfileString("DictFiles", "Edict1", "+|Small|" + File("edict") + "||4");
        WriteWholeFile(File("kanjidic"), Utf8ToCodePage(kCodePageEucJp, "日 467C ニチ ジツ ひ {day} {sun}\n"));
        m_profile->WriteProfileString("DictFiles", "Kanjidic", File("kanjidic"));
    }

    void TearDown() override
    {
        EntryEditorFixtureOn<DesktopAppTest>::TearDown();
        CacheClear();
    }

    static CDictLookupPopupWnd* Popup() { return dynamic_cast<CDictLookupPopupWnd*>(CDictLookupPopup::GetInstance()); }

    // The popup shows its lines and has the keyboard.
    static bool PopupIsUp()
    {
        CDictLookupPopupWnd* popup = Popup();
        return popup != nullptr && popup->IsShown() && popup->GetList()->GetCount() == kLines &&
               HasKeyboard(*popup) && wxWindow::FindFocus() == popup->GetList();
    }

    // The popup went, and the cell's editor has the keys again.
    static bool BackInTheCell(CEntryEditDlg& dialog)
    {
        CInPlaceEdit* cell = dialog.GetInPlaceEdit();
        return !Popup()->IsShown() && cell != nullptr && wxWindow::FindFocus() == cell && HasKeyboard(dialog);
    }

    void Key(int key, int modifiers = wxMOD_NONE)
    {
        m_sim.Char(key, modifiers);
        Settle();
    }

    // Insert, F2 (romaji typing), the romaji, Shift+Home: the kana are selected in the new row's
    // cell.
    void SelectInANewRow(CEntryEditDlg& dialog, const char* romaji, const char* kana)
    {
        CRomajiTable::GetInstance().SetRomajiMode(0);
        Key(WXK_INSERT);
        ASSERT_TRUE(WaitUntil([&dialog] { return dialog.GetInPlaceEdit() != nullptr; }));
        CInPlaceEdit* cell = dialog.GetInPlaceEdit();
        ASSERT_TRUE(WaitUntil([cell] { return wxWindow::FindFocus() == cell; }));
        ASSERT_TRUE(cell->CanTypeKana());
        Key(WXK_F2);
        m_sim.Text(romaji);
        Key(WXK_HOME, wxMOD_SHIFT);
        ASSERT_EQ(cell->GetText(), Sjis(kana));
    }

    // ... and F5: the popup lists the words read ほん.
    void LookUpHonInANewRow(CEntryEditDlg& dialog)
    {
        ASSERT_NO_FATAL_FAILURE(SelectInANewRow(dialog, "hon", "ほん"));
        CInPlaceEdit* cell = dialog.GetInPlaceEdit();
        Key(WXK_F5);
        ASSERT_TRUE(WaitUntil(PopupIsUp, 5000)) << "the popup did not come with the keyboard";
        ASSERT_EQ(dialog.GetInPlaceEdit(), cell) << "the cell's edit ended as the popup came";
        for (int line = 0; line < kLines; ++line) {
            EXPECT_EQ(PopupChoiceText(Popup()->GetList()->GetString(line)), Sjis(kWordsReadHon[line])) << line;
        }
    }

    // The key brings a message box of the program: it comes in front of the editor with the focus,
    // on the editor (its owner), and a click on the button of the response answers it.
    void AnswerTheBoxThatTheKeyBrings(CEntryEditDlg& dialog, int key, GtkResponseType response)
    {
        const auto box = [] { return ShownGtkDialog(GTK_TYPE_MESSAGE_DIALOG); };
        GtkWindow* owner = nullptr;
        DialogSteps steps;
        steps.Then("the box is in front of the editor and has the focus",
                   [&] {
                       GtkWidget* shown = box();
                       if (shown == nullptr || gtk_widget_get_window(shown) == nullptr) return false;
                       const Window id = GDK_WINDOW_XID(gtk_widget_get_window(shown));
                       const std::vector<Window> stack = WindowStack();
                       const auto boxAt = std::find(stack.begin(), stack.end(), id);
                       const auto editorAt = std::find(stack.begin(), stack.end(), XWindowOf(dialog));
                       return boxAt != stack.end() && editorAt < boxAt && ActiveWindow() == id;
                   },
                   [&] {
                       owner = gtk_window_get_transient_for(GTK_WINDOW(box()));
                       ClickGtkWidget(gtk_dialog_get_widget_for_response(GTK_DIALOG(box()), response));
                   });
        steps.Then("the box went", [&] { return box() == nullptr; });
        m_sim.Char(key);  // the box comes while the steps wait
        EXPECT_TRUE(WaitUntil([&] { return steps.Done(); }, 20000));
        EXPECT_EQ(owner, GTK_WINDOW(dialog.GetHandle())) << "the box stands on another window than the editor";
    }

    // A point of a line of the popup's list on the screen, at the line's third from the left (1)
    // or from the right (2). A click and a double click land apart: GTK takes a click close to the
    // last one within the double-click time for the second of a pair.
    static wxPoint LineOnScreen(int line, int third)
    {
        COwnerDrawListBox* list = Popup()->GetList();
        const wxRect rect = list->GetItemRect(line);
        return list->ClientToScreen(rect.GetPosition() + wxPoint(rect.width * third / 3, rect.height / 2));
    }

    void MoveTo(const wxPoint& screen)
    {
        m_sim.MouseMove(screen);
        Settle();
    }

    wxUIActionSimulator m_sim;
};

TEST_F(EntryEditorLookupPopupTest, TheLineChosenReplacesTheSelectionInTheCellAndF5WorksAgain)
{
    ASSERT_TRUE(Start(kDemoDocument));
    ASSERT_NE(SelectStackHolding(1), nullptr);
    struct Case {
        const char* name;
        std::function<void()> choose;  // chooses the line of 本 in the popup that is up
    };
    const Case cases[] = {
        {"Down to the last line, Up, Return",
         [this] {
             for (int i = 1; i < kLines; ++i) Key(WXK_DOWN);
             EXPECT_EQ(Popup()->GetList()->GetSelection(), kLines - 1);
             for (int i = kLineOfHon + 1; i < kLines; ++i) Key(WXK_UP);
             EXPECT_EQ(Popup()->GetList()->GetSelection(), kLineOfHon);
             Key(WXK_RETURN);
         }},
        {"a click on the line, Return",
         [this] {
             const ScopedDoubleClickTime single(0);
             MoveTo(LineOnScreen(kLineOfHon, 1));
             m_sim.MouseClick();
             Settle();
             EXPECT_TRUE(WaitUntil([] { return Popup()->GetList()->GetSelection() == kLineOfHon; }));
             Key(WXK_RETURN);
         }},
        {"a double click on the line",
         [this] {
             const ScopedDoubleClickTime pair(2000);
             MoveTo(LineOnScreen(kLineOfHon, 2));
             m_sim.MouseDblClick();
             Settle();
         }},
    };
    Edit([&](CEntryEditDlg& dialog) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            ASSERT_NO_FATAL_FAILURE(LookUpHonInANewRow(dialog));
            CInPlaceEdit* cell = dialog.GetInPlaceEdit();
            const int row = cell->GetRow();
            const int column = cell->GetColumn();
            c.choose();
            ASSERT_TRUE(WaitUntil([&dialog] { return BackInTheCell(dialog); }, 5000)) << "the popup stayed, or the cell did not";
            ASSERT_EQ(dialog.GetInPlaceEdit(), cell) << "the cell's edit ended";
            EXPECT_EQ(cell->GetText(), Sjis("本"));

            // F5 again in the same cell, on ほん typed after 本; Escape leaves the cell as it was.
            m_sim.Text("hon");
            Key(WXK_LEFT, wxMOD_SHIFT);
            Key(WXK_LEFT, wxMOD_SHIFT);
            Key(WXK_F5);
            ASSERT_TRUE(WaitUntil(PopupIsUp, 5000)) << "a second F5 showed no popup";
            Key(WXK_ESCAPE);
            ASSERT_TRUE(WaitUntil([&dialog] { return BackInTheCell(dialog); }, 5000));
            EXPECT_EQ(cell->GetText(), Sjis("本ほん"));

            Key(WXK_RETURN);
            ASSERT_TRUE(WaitUntil([&dialog] { return dialog.GetInPlaceEdit() == nullptr; }));
            EXPECT_EQ(std::string(dialog.GetGrid()->GetItemText(row, column)), Sjis("本ほん"));
        }
        m_prompter->QueueAnswer(PromptAnswer::No);
        Press(&dialog, wxID_CANCEL);
    });
}

// F5 on a word that no dictionary holds: no popup comes, and the cell keeps its edit and the keys
// (a popup that came and went empty would take the focus for a moment, which ends a cell's edit).
TEST_F(EntryEditorLookupPopupTest, NothingFoundLeavesTheCellInEdit)
{
    ASSERT_TRUE(Start(kDemoDocument));
    ASSERT_NE(SelectStackHolding(1), nullptr);
    Edit([&](CEntryEditDlg& dialog) {
        ASSERT_NO_FATAL_FAILURE(SelectInANewRow(dialog, "zezeze", "ぜぜぜ"));
        CInPlaceEdit* cell = dialog.GetInPlaceEdit();
        Key(WXK_F5);
        // Whether the popup shows tells something only once the lookup that F5 asked for the cell
        // has ended.
        const auto* asking = dynamic_cast<const CJpnEdit*>(cell->GetStrategy());
        ASSERT_NE(asking, nullptr);
        ASSERT_TRUE(WaitUntil([&] { return Popup()->GetTargetEdit() == asking && !Popup()->IsLookupRunning() && !cell->IsConverting(); }, 5000))
            << "F5 asked for no lookup, or it did not end";
        EXPECT_FALSE(Popup()->IsShown());
        Key(WXK_END);
        m_sim.Text("ka");
        EXPECT_TRUE(WaitUntil([cell] { return cell->GetText() == Sjis("ぜぜぜか"); }, 5000)) << "the keys went elsewhere";
        EXPECT_EQ(dialog.GetInPlaceEdit(), cell) << "the cell's edit ended";
        m_prompter->QueueAnswer(PromptAnswer::No);
        Press(&dialog, wxID_CANCEL);
    });
}

// After the popup was used and hidden, Escape closes the modified editor: the question "Modified
// entries!" stands in front of the editor, on the editor; a click on No answers it, and the
// document stays as it was.
TEST_F(EntryEditorLookupPopupTest, TheQuestionAfterThePopupStandsInFrontOnTheEditor)
{
    m_windowsPrompter = true;
    ASSERT_TRUE(Start(kDemoDocument));
    ASSERT_NE(SelectStackHolding(1), nullptr);
    const int entries = ActiveDoc()->GetModel()->GetLessons().front()->GetEntryCount();
    Edit([&](CEntryEditDlg& dialog) {
        ASSERT_NO_FATAL_FAILURE(LookUpHonInANewRow(dialog));
        Key(WXK_ESCAPE);
        ASSERT_TRUE(WaitUntil([&dialog] { return BackInTheCell(dialog); }, 5000));
        Key(WXK_RETURN);
        ASSERT_TRUE(WaitUntil([&dialog] { return dialog.GetInPlaceEdit() == nullptr; }));
        AnswerTheBoxThatTheKeyBrings(dialog, WXK_ESCAPE, GTK_RESPONSE_NO);
        EXPECT_TRUE(WaitUntil([&dialog] { return !dialog.IsModal(); }));
    });
    EXPECT_EQ(ActiveDoc()->GetModel()->GetLessons().front()->GetEntryCount(), entries);
    EXPECT_FALSE(ActiveDoc()->IsModified());
}

// A dictionary file that cannot be opened is reported while the popup looks up: the message stands
// in front of the editor, on the editor, not on the popup. Nothing found, the popup goes and the
// cell keeps its edit, with the keyboard.
TEST_F(EntryEditorLookupPopupTest, AMessageDuringTheLookupStandsOnTheEditor)
{
    m_windowsPrompter = true;
    m_profile->WriteProfileString("DictFiles", "Edict1", "+|Gone|" + File("gone") + "||4");
    ASSERT_TRUE(Start(kDemoDocument));
    ASSERT_NE(SelectStackHolding(1), nullptr);
    Edit([&](CEntryEditDlg& dialog) {
        ASSERT_NO_FATAL_FAILURE(SelectInANewRow(dialog, "hon", "ほん"));
        CInPlaceEdit* cell = dialog.GetInPlaceEdit();
        AnswerTheBoxThatTheKeyBrings(dialog, WXK_F5, GTK_RESPONSE_OK);
        ASSERT_TRUE(WaitUntil([&dialog] { return BackInTheCell(dialog); }, 5000));
        EXPECT_EQ(dialog.GetInPlaceEdit(), cell);
        EXPECT_EQ(cell->GetText(), Sjis("ほん"));
        Key(WXK_RETURN);
        ASSERT_TRUE(WaitUntil([&dialog] { return dialog.GetInPlaceEdit() == nullptr; }));
        AnswerTheBoxThatTheKeyBrings(dialog, WXK_ESCAPE, GTK_RESPONSE_NO);
        EXPECT_TRUE(WaitUntil([&dialog] { return !dialog.IsModal(); }));
    });
}

// F6 in a cell opens the dictionary on the cell's word while the editor runs modal: the learner's
// click chooses a row there, and INS adds it to the stack, which the editor takes as a new row.
// Once the editor has ended, a modal window holds the dictionary again: under the find dialog a
// click on another of its rows chooses nothing.
TEST_F(EntryEditorLookupPopupTest, TheDictionaryThatF6OpensTakesTheLearnersClicksBesideTheEditor)
{
    ASSERT_TRUE(Start(kDemoDocument));
    ASSERT_NE(SelectStackHolding(1), nullptr);
    const auto tools = std::dynamic_pointer_cast<CJpnToolWindowManager>(CToolWindowManager::GetInstance());
    ASSERT_NE(tools, nullptr);
    CListCreator* dictionary = tools->GetListCreator();
    ASSERT_NE(dictionary, nullptr);
    Edit([&](CEntryEditDlg& dialog) {
        ASSERT_NO_FATAL_FAILURE(SelectInANewRow(dialog, "hon", "ほん"));
        Key(WXK_F6);
        CGridListCtrl* list = dictionary->GetResultList();
        ASSERT_TRUE(WaitUntil([&] { return dictionary->IsShownOnScreen() && !dictionary->IsBusy() && list->GetItemCount() > 1; }, 5000))
            << "F6 showed no words read ほん";
        const wxRect row = list->GetCellRect(1, 0);
        MoveTo(list->ClientToScreen(row.GetPosition() + wxPoint(row.width / 2, row.height / 2)));
        {
            const ScopedDoubleClickTime single(0);
            m_sim.MouseClick();
            Settle();
        }
        ASSERT_TRUE(WaitUntil([list] { return list->GetFirstSelected() == 1; })) << "the click did not reach the dictionary";
        const int rows = dialog.GetGrid()->GetItemCount();
        Key(WXK_INSERT);
        EXPECT_TRUE(WaitUntil([&] { return dialog.GetGrid()->GetItemCount() == rows + 1; }, 5000)) << "the key did not reach the dictionary";
        m_prompter->QueueAnswer(PromptAnswer::No);
        Press(&dialog, wxID_CANCEL);
    });

    CGridListCtrl* list = dictionary->GetResultList();
    const long chosen = list->GetFirstSelected();
    ASSERT_NE(chosen, -1);
    const long other = chosen == 0 ? 1 : 0;
    bool clicked = false;
    Frame()->CallAfter([&] {
        CFindEntriesDlg* find = FindOpen<CFindEntriesDlg>();
        ASSERT_NE(find, nullptr);
        const CancelIfLeftOpen guard(*find);
        ASSERT_TRUE(WaitUntilMapped(*find));
        ASSERT_TRUE(ScopedWindowManager::Sync());
        const wxRect row = list->GetCellRect(other, 0);
        MoveTo(list->ClientToScreen(row.GetPosition() + wxPoint(row.width / 2, row.height / 2)));
        ASSERT_TRUE(PointerIsOver(*dictionary)) << "the find dialog covers the dictionary's row";
        {
            const ScopedDoubleClickTime single(0);
            m_sim.MouseClick();
            Settle();
        }
        ASSERT_TRUE(ScopedWindowManager::Sync());
        clicked = true;
        EXPECT_EQ(list->GetFirstSelected(), chosen) << "the dictionary took a click under the modal find dialog";
        find->EndModal(wxID_CANCEL);
    });
    ASSERT_TRUE(Run(cmd::kListEntries));
    EXPECT_TRUE(clicked);
}

}  // namespace
}  // namespace tessra::test
