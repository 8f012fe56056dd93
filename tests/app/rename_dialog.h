#pragma once
// A lesson's Rename in the application tests: the program's own input dialog (which the test's
// prompter shows for the program's text requests) runs modal, and the test acts in its name field.

#include "controls/wx/input_dialog.h"
#include "model/lesson_row.h"
#include "tests/support/modal_script.h"
#include "tests/support/shown_window.h"
#include "tests/support/wait_until.h"

#include <gtest/gtest.h>
#include <wx/textctrl.h>

#include <functional>

namespace tessra::test {

// Renames the lesson as its menu item does; `act` gets the dialog and its name field once the field
// has the keyboard (a click beside the buttons) and ends the dialog. A dialog left open is
// cancelled.
inline void RenameWith(CLessonRow& lesson, const std::function<void(wxDialog&, wxTextCtrl&)>& act)
{
    ModalScript script;
    script.Then([&](wxDialog& dialog) {
        auto* input = dynamic_cast<CInputDialog*>(&dialog);
        ASSERT_NE(input, nullptr);
        wxTextCtrl* edit = input->GetEdit();
        const wxRect ok = dialog.FindWindow(wxID_OK)->GetScreenRect();
        ASSERT_TRUE(ClickForKeyboard(dialog, wxPoint(ok.GetLeft() - 4, ok.GetBottom() + 10)));
        ASSERT_TRUE(WaitUntil([edit] { return wxWindow::FindFocus() == edit; }));
        act(dialog, *edit);
    });
    lesson.Rename();
}

}  // namespace tessra::test
