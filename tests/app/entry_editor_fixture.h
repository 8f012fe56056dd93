#pragma once
// The running program with the entry editor: the stack's Edit command opens the editor as the menu
// does, and the test acts in it while it runs modal. The program runs as the fixture App runs it
// (AppTest, or DesktopAppTest on a desktop). A document of one entry gives each of its cells a text
// and a font of the test's choice.

#include "model/stack_entry.h"
#include "study/wx/entry_edit_dlg.h"
#include "tests/app/app_fixture.h"
#include "tests/support/modal_script.h"
#include "tests/support/shown_window.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <sstream>
#include <string>

namespace tessra::test {

// An attribute's font: the face at 16 pixels in the character set.
inline LogFont AttributeFont(int charset, const char* face)
{
    LogFont font;
    font.height = -16;
    font.weight = kFontWeightNormal;
    font.charset = static_cast<unsigned char>(charset);
    font.faceName = face;
    return font;
}

// The file text of a document whose one lesson, "Lesson 1", holds one entry in its first stack:
// the four attribute texts (model text), each attribute in its font.
inline std::string OneEntryDocument(const std::array<std::string, 4>& texts, const std::array<LogFont, 4>& fonts)
{
    CStackFile file;
    auto lesson = std::make_unique<CLessonRow>();
    lesson->SetName("Lesson 1", false);
    lesson->CompleteStacks();
    CLessonRow* row = file.AddLesson(std::move(lesson));
    auto* entry = new CStackEntry();
    entry->SetAttr1(texts[0]);
    entry->SetAttr2(texts[1]);
    entry->SetAttr3(texts[2]);
    entry->SetAttr4(texts[3]);
    row->FindStack(1)->AddEntry(entry, 1);
    file.SetAttrFonts(fonts);
    std::ostringstream text;
    file.Write(text);
    return text.str();
}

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
