#pragma once
// The stage of the study windows' GUI tests: a plain main window, the Japanese language support,
// a fixed clock and random seed, a fake prompter, the study windows installed as the study host,
// and a document in memory with Japanese entries; every window the test opened is gone after it.
// Screenshots land in "screenshots" beside the test program.

#include "base/clock.h"
#include "base/code_page.h"
#include "base/random.h"
#include "dictionary/wx/japanese_support.h"
#include "japanese/wx/owner_drawn_list_box.h"
#include "model/board_selection.h"
#include "model/lesson_row.h"
#include "model/level_stack.h"
#include "model/stack_entry.h"
#include "model/stack_file.h"
#include "study/wx/attributes_form_view.h"
#include "study/wx/flash_frame.h"
#include "study/wx/study_windows.h"
#include "tests/support/fake_document_host.h"
#include "tests/support/fake_prompter.h"
#include "tests/support/gui_input.h"
#include "tests/support/shown_window.h"
#include "tests/support/gui_screenshot.h"
#include "tests/support/test_document.h"
#include "tests/support/wait_until.h"

#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <wx/app.h>
#include <wx/filename.h>
#include <wx/frame.h>
#include <wx/image.h>
#include <wx/stdpaths.h>
#include <wx/toplevel.h>
#include <wx/uiaction.h>
#include <wx/utils.h>

#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace tessra::test {

constexpr Seconds kGuiNow = 1772708400;  // 2026-03-05 12:00 CET

// How long a window may take to come up, be mapped and get the focus: a few milliseconds on a quiet
// machine, far more under the sanitizers on a loaded one.
constexpr int kWindowWaitMs = 10 * 1000;

inline std::string Sjis(const wchar_t* text)
{
    const std::string utf8 = wxString(text).ToStdString(wxConvUTF8);
    return Utf8ToCodePage(kCodePageShiftJis, utf8);
}

// A document of two lessons whose entries carry Japanese texts; the colour value of an entry is
// its failure count.
struct GuiDocument : TestDocument {
    CStackEntry* AddWord(int lesson, int level, const wchar_t* word, const wchar_t* reading, const char* meaning,
                         int failures)
    {
        auto* entry = new CStackEntry();
        entry->SetAttr1(Sjis(word));
        entry->SetAttr2(Sjis(reading));
        entry->SetAttr3(meaning);
        entry->SetAttr4("");
        entry->SetSuccesses(1);
        entry->SetFailures(failures);
        entry->SetRefreshDate(kGuiNow - 4 * kSecondsPerDay);
        Stack(lesson, level)->AddEntry(entry, 0);
        return entry;
    }

    // A lesson "Verbs" of four verbs at grade 2.
    void AddFourVerbs()
    {
        AddLesson("Verbs");
        AddWord(0, 2, L"食べる", L"たべる", "to eat", 0);
        AddWord(0, 2, L"飲む", L"のむ", "to drink", 0);
        AddWord(0, 2, L"見る", L"みる", "to see", 0);
        AddWord(0, 2, L"行く", L"いく", "to go", 0);
    }
};

// GTK has given the window the size that the program set, and the window has had its size event:
// what it lays out on a resize stands where the new size puts it.
inline bool IsLaidOut(const wxWindow* window)
{
    GtkAllocation allocation{};
    gtk_widget_get_allocation(window->GetHandle(), &allocation);
    return wxSize(allocation.width, allocation.height) == window->GetSize();
}

// The user clicks into a window at a place where a click does nothing (a point of the control, in
// its client coordinates); the window then has the keyboard focus, so real keys go to it. Without
// a window manager the pointer gives the focus; where an earlier window took the focus for good,
// the window asks for it.
inline ::testing::AssertionResult ClickInto(wxWindow* control, const wxPoint& point)
{
    auto* top = dynamic_cast<wxTopLevelWindow*>(wxGetTopLevelParent(control));
    if (top == nullptr) return ::testing::AssertionFailure() << "no top-level window";
    return ClickForKeyboard(*top, control->ClientToScreen(point), kWindowWaitMs);
}

// The user picks item k of a list: it is selected and the list tells its window, as a click does.
inline void PickListItem(COwnerDrawListBox* list, int k)
{
    list->SetSelection(k);
    wxCommandEvent event(wxEVT_LISTBOX, list->GetId());
    event.SetEventObject(list);
    event.SetInt(k);
    list->GetEventHandler()->ProcessEvent(event);
}

// The user picks the item with this text.
inline void PickListItem(COwnerDrawListBox* list, const std::string& text)
{
    const int k = list->FindStringExact(0, text);
    ASSERT_GE(k, 0) << text;
    PickListItem(list, k);
}

class StudyWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG)) wxInitAllImageHandlers();
        CJapaneseSupport::Create();
        InstallClock(std::make_shared<FixedClock>(kGuiNow));
        SeedRandomSource(11);
        CBoardSelection::Instance().Reset();
        main = new wxFrame(nullptr, wxID_ANY, wxS("Tessra"), wxPoint(20, 20), wxSize(640, 480));
        main->Show();
        InstallStudyWindows(main, [this](wxWindow*, CStackFile& file, int page) {
            optionsPages.push_back(page);
            if (onOptions) return onOptions(file);
            return false;
        });
        ASSERT_TRUE(WaitUntil([this] { return IsMapped(*main); }, kWindowWaitMs));
        Settle();
    }

    void TearDown() override
    {
        ReleaseStudyWindows();
        CBoardSelection::Instance().Reset();
        main->Destroy();
        EXPECT_TRUE(WaitUntil([] {
            wxTheApp->ProcessIdle();
            return wxTopLevelWindows.IsEmpty();
        }, kWindowWaitMs)) << "left open: " << wxTopLevelWindows.GetFirst()->GetData()->GetLabel().utf8_string();
        InstallRandomSource(nullptr);
        InstallClock(nullptr);
        ResetLanguageSupport();
    }

    // The study window of the type once it is on the screen and what its coming brought (the
    // pointer's focus) has been handled; null when none is open.
    template <class Window>
    static Window* ShownWindow()
    {
        WaitUntil(
            [] {
                const Window* window = Window::PeekInstance();
                return window != nullptr && IsMapped(*window);
            },
            kWindowWaitMs);
        Settle();
        Window* window = Window::PeekInstance();
        return window != nullptr && window->IsShown() ? window : nullptr;
    }

    // The test window after Stack/Test on the selection of the document's board.
    CFlashFrameWnd* TestSelection(CStackFile& file)
    {
        file.OpenTest();
        return ShownWindow<CFlashFrameWnd>();
    }

    static std::string Field(CFlashFrameWnd* window, int i)
    {
        std::string text;
        window->GetAttributesView()->GetFieldText(i, text);
        return text;
    }

    wxFrame* main = nullptr;
    ScopedFakePrompter prompter;
    std::vector<int> optionsPages;
    std::function<bool(CStackFile&)> onOptions;
};

}  // namespace tessra::test
