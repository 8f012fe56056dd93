#pragma once
// The running program with the entry editor: the stack's Edit command opens the editor as the menu
// does, and the test acts in it while it runs modal. The program runs as the fixture App runs it
// (AppTest, or DesktopAppTest on a desktop).

#include "study/wx/entry_edit_dlg.h"
#include "tests/app/app_fixture.h"
#include "tests/support/modal_script.h"
#include "tests/support/shown_window.h"

#include <gtest/gtest.h>

#include <functional>

namespace tessra::test {

template <class App>
class EntryEditorFixtureOn : public App {
protected:
    // Runs the editor through the stack's Edit command on the selected stacks; act runs once it is
    // up and has the keyboard (a click beside its buttons), and closes it.
    void Edit(const std::function<void(CEntryEditDlg&)>& act)
    {
        bool acted = false;
        this->Frame()->CallAfter([&] {
            CEntryEditDlg* dialog = FindOpen<CEntryEditDlg>();
            ASSERT_NE(dialog, nullptr);
            const CancelIfLeftOpen guard(*dialog);
            const wxRect ok = dialog->FindWindow(wxID_OK)->GetScreenRect();
            const wxPoint besideTheButtons(dialog->GetScreenRect().GetLeft() + 20, ok.GetTop() + ok.GetHeight() / 2);
            ASSERT_TRUE(ClickForKeyboard(*dialog, besideTheButtons));
            acted = true;
            act(*dialog);
        });
        ASSERT_TRUE(this->Run(cmd::kEdit));
        EXPECT_TRUE(acted);
    }
};

using EntryEditorFixture = EntryEditorFixtureOn<AppTest>;

}  // namespace tessra::test
