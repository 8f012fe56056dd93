// Convert to Kanji (F5) in a cell of the entry editor while the lookup takes its time (a large
// dictionary without an index, whose words read ほん come last), on a desktop (openbox) with real
// keys: the popup shows at once over the modal editor while the cell keeps its edit and the
// keyboard; the learner's Escape closes the popup and ends the lookup, and the cell is still in
// edit with its text, as it was.

#include "base/code_page.h"
#include "dictionary/edict_file.h"
#include "dictionary/kanji_cache.h"
#include "dictionary/wx/dict_lookup_popup_wnd.h"
#include "japanese/romaji_table.h"
#include "japanese/wx/in_place_edit.h"
#include "japanese/wx/owner_drawn_list_box.h"
#include "study/wx/entry_edit_dlg.h"
#include "tests/app/desktop_app_fixture.h"
#include "tests/app/entry_editor_fixture.h"
#include "tests/controls/wx/act_in_first_pump.h"
#include "tests/support/gui_input.h"
#include "tests/support/shown_window.h"
#include "tests/support/wait_until.h"

#include <wx/uiaction.h>

#include <string>

namespace tessra::test {
namespace {

std::string Sjis(const char* utf8)
{
    return Utf8ToCodePage(kCodePageShiftJis, utf8);
}

class EntryEditorSlowLookupTest : public EntryEditorFixtureOn<DesktopAppTest> {
protected:
    void SetUp() override
    {
        EntryEditorFixtureOn<DesktopAppTest>::SetUp();
        if (IsSkipped()) return;
        CacheClear();
        std::string lines;
        for (int i = 0; i < 30000; ++i) lines += "本当 [ほんとう] /(n) truth/\n";
        lines += "本 [ほん] /(n) book/\n";
        WriteWholeFile(File("edict"), Utf8ToCodePage(kCodePageEucJp, lines));
        m_profile->WriteProfileInt("DictFiles", "EdictCount", 1);
        m_profile->WriteProfileString("DictFiles", "Edict1", "+|Slow|" + File("edict") + "||30001");
    }

    void TearDown() override
    {
        EntryEditorFixtureOn<DesktopAppTest>::TearDown();
        CacheClear();
    }

    static CDictLookupPopupWnd* Popup() { return dynamic_cast<CDictLookupPopupWnd*>(CDictLookupPopup::GetInstance()); }

    void Key(int key, int modifiers = wxMOD_NONE)
    {
        m_sim.Char(key, modifiers);
        Settle();
    }

    wxUIActionSimulator m_sim;
};

TEST_F(EntryEditorSlowLookupTest, EscapeDuringTheLookupClosesThePopupAndTheCellStaysInEdit)
{
    ASSERT_TRUE(Start(kDemoDocument));
    ASSERT_NE(SelectStackHolding(1), nullptr);
    Edit([&](CEntryEditDlg& dialog) {
        // A new row, romaji typing (F2), "hon", Shift+Home: ほん is selected in its cell.
        CRomajiTable::GetInstance().SetRomajiMode(0);
        Key(WXK_INSERT);
        ASSERT_TRUE(WaitUntil([&dialog] { return dialog.GetInPlaceEdit() != nullptr; }));
        CInPlaceEdit* cell = dialog.GetInPlaceEdit();
        ASSERT_TRUE(WaitUntil([cell] { return wxWindow::FindFocus() == cell; }));
        Key(WXK_F2);
        m_sim.Text("hon");
        Key(WXK_HOME, wxMOD_SHIFT);
        ASSERT_EQ(cell->GetText(), Sjis("ほん"));

        bool shownWhileLooking = false;
        bool cellKeptTheKeyboard = false;
        // The process-wide reader takes the progress that acts in its first pump.
        GetProcessEdictFile().SetProgress(nullptr);
        ActInFirstPump escape([&] {
            shownWhileLooking = WaitUntil([] { return Popup()->IsLookupRunning() && IsMapped(*Popup()); });
            Pump(300);  // what a desktop would do with the focus, it has done
            cellKeptTheKeyboard = HasKeyboard(dialog) && wxWindow::FindFocus() == cell && dialog.GetInPlaceEdit() == cell;
            Key(WXK_ESCAPE);
        });
        // F5's action, run here, so that the events run in the lookup's pumps.
        cell->ConvertToKanji();
        EXPECT_TRUE(escape.Acted()) << "the lookup never let the events run";
        EXPECT_TRUE(shownWhileLooking) << "the popup did not show during the lookup";
        EXPECT_TRUE(cellKeptTheKeyboard) << "the cell lost the keyboard or its edit while the popup looked up";
        EXPECT_TRUE(escape.AnsweredStopped()) << "the lookup went on after Escape";
        EXPECT_FALSE(Popup()->IsShown());
        EXPECT_EQ(Popup()->GetList()->GetCount(), 0) << "the lookup read on to the word";
        ASSERT_EQ(dialog.GetInPlaceEdit(), cell) << "Escape ended the cell's edit";
        EXPECT_TRUE(WaitUntil([&] { return HasKeyboard(dialog) && wxWindow::FindFocus() == cell; }));
        EXPECT_EQ(cell->GetText(), Sjis("ほん"));

        // The next Escape is the cell's own: its edit ends, and the new row goes with it.
        Key(WXK_ESCAPE);
        EXPECT_TRUE(WaitUntil([&dialog] { return dialog.GetInPlaceEdit() == nullptr; }));
        m_prompter->QueueAnswer(PromptAnswer::No);
        Press(&dialog, wxID_CANCEL);
    });
}

}  // namespace
}  // namespace tessra::test
