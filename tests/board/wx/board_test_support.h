#pragma once
// The board on the screen for GUI tests: a frame at the screen's top-left corner holding a board
// panel over a generated document, real mouse and key input through the X server, and fakes of
// the menu platform (which answers every popup with a preset command and remembers its lines),
// the study host and the clipboard. Two clicks are two single clicks, wherever they fall, unless a
// test makes a quick pair (QuickPair, DoubleClick).

#include "board/wx/board_canvas.h"
#include "board/wx/board_panel.h"
#include "board/wx/header_row_window.h"
#include "base/clock.h"
#include "controls/drawn_menu.h"
#include "controls/menu_item_data.h"
#include "controls/menu_platform.h"
#include "controls/menu_text.h"
#include "model/board_selection.h"
#include "model/clipboard_port.h"
#include "model/stack_file.h"
#include "model/study_host.h"
#include "tests/support/board_document.h"
#include "tests/support/fake_document_host.h"
#include "tests/support/gui_input.h"
#include "tests/support/shown_window.h"
#include "tests/support/wait_until.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/frame.h>
#include <wx/uiaction.h>
#include <wx/utils.h>

#include <chrono>
#include <functional>
#include <iterator>
#include <list>
#include <optional>
#include <memory>
#include <string>
#include <vector>

namespace tessra::test {

// Answers every popup with a preset command and keeps the lines of the last one shown.
class AnsweringMenuPlatform final : public IMenuPlatform {
public:
    UINT answer = 0;
    int tracked = 0;
    wxPoint point;
    std::vector<std::string> lines;  // "text", "text [checked]", "text [grayed]"; sub-menu items indented
    std::vector<std::string> shown;  // each item's text as the menu shows it, in UTF-8

    COLORREF GetSysColor(int index) const override { return ClassicSysColor(index); }
    MenuSize GetMenuTextExtent(std::wstring_view text) const override { return {7 * static_cast<int>(text.size()), 13}; }
    int GetMenuLineHeight() const override { return 19; }
    bool IsPaletteDevice() const override { return false; }
    UINT TrackPopupMenu(MenuHandle menu, UINT, int x, int y) override
    {
        ++tracked;
        point = wxPoint(x, y);
        lines.clear();
        shown.clear();
        Describe(menu, "");
        return answer;
    }
    const std::string& Title() const
    {
        static const std::string none;
        return lines.empty() ? none : lines.front();
    }

private:
    void Describe(MenuHandle menu, const std::string& indent)
    {
        for (int i = 0; i < GetMenuItemCount(menu); ++i) {
            const UINT state = GetMenuState(menu, static_cast<UINT>(i), MF_BYPOSITION);
            if (state & MF_SEPARATOR) continue;
            const CMenuItemData* data = CDrawnMenu::ItemDataAt(menu, i);
            std::string text = data != nullptr ? data->GetText() : std::string();
            shown.push_back(data != nullptr ? WideToUtf8(data->GetWideText()) : std::string());
            while (!text.empty() && text.back() == ' ') text.pop_back();
            if (state & MF_GRAYED) text += " [grayed]";
            if (state & MF_CHECKED) text += " [checked]";
            lines.push_back(indent + text);
            if (const MenuHandle sub = GetSubMenu(menu, i)) Describe(sub, indent + "  ");
        }
    }
};

class RecordingStudyHost final : public IStudyHost {
public:
    std::vector<std::string> calls;
    void ShowStack(StudyTool tool, CLevelStack& stack) override { calls.push_back(Name(tool) + " " + stack.GetTitle()); }
    void ShowSelection(StudyTool tool, CStackFile&) override { calls.push_back(Name(tool) + " selection"); }
    void EditEntries(CLevelStack&, const std::string& title) override { calls.push_back("edit " + title); }
    void PasteIntoEditor(CLevelStack&) override {}

private:
    static std::string Name(StudyTool tool)
    {
        return tool == StudyTool::Learn ? "learn" : tool == StudyTool::Test ? "test" : "match";
    }
};

class MemoryClipboard final : public IClipboard {
public:
    std::optional<std::string> text;
    bool SetStackText(const std::string& value, const ColumnCodePages&) override
    {
        text = value;
        return true;
    }
    std::optional<ClipboardStackText> GetStackText() override
    {
        if (!text) return std::nullopt;
        return ClipboardStackText{*text, std::nullopt};
    }
    bool IsStackTextAvailable() override { return text.has_value(); }
};

class BoardTest : public testing::Test {
protected:
    static constexpr Seconds kNow = 1710327600;  // 2024-03-13 12:00 CET

    BoardTest() { Open(12); }

    ~BoardTest() override
    {
        m_panel->Destroy();
        m_frame->Destroy();
        EXPECT_TRUE(WaitUntil(NoTopLevelWindowLeft));
        Settle();
        m_file.reset();
        CBoardSelection::Instance().Reset();
        InstallMenuPlatform(nullptr);
        InstallStudyHost(nullptr);
        InstallClipboard(nullptr);
        InstallClock(nullptr);
    }

    // The board of a generated document with the lessons, in a frame of the size.
    void Open(int lessons, wxSize size = wxSize(540, 420))
    {
        CBoardSelection::Instance().Reset();
        InstallClock(std::make_shared<FixedClock>(kNow));
        InstallMenuPlatform(m_menu);
        InstallStudyHost(m_study);
        InstallClipboard(m_clipboard);
        m_file = MakeBoardDocument(lessons, kNow);
        m_file->SetDocument(&m_document);
        m_frame = new wxFrame(nullptr, wxID_ANY, wxS("Board"), wxPoint(0, 0), size);
        m_panel = new CBoardPanel(m_frame, *m_file);
        Canvas().Bind(wxEVT_MOTION, [this](wxMouseEvent& event) {
            m_lastMove = event.GetPosition();
            event.Skip();
        });
        m_frame->Show();
        m_frame->Raise();
        ASSERT_TRUE(WaitUntilMapped(Canvas()));
        ASSERT_TRUE(WaitUntilMapped(Header()));
    }

    CBoardCanvas& Canvas() const { return *m_panel->GetCanvas(); }
    CHeaderRowWindow& Header() const { return *m_panel->GetHeaderWindow(); }
    CLessonRow* Lesson(int index) const
    {
        auto it = m_file->GetLessons().begin();
        std::advance(it, index);
        return it->get();
    }
    CLevelStack* Stack(int lesson, int level) const { return Lesson(lesson)->FindStack(level); }

    // The selected stacks as "lesson.level" in selection order (lessons counted from 0).
    std::vector<std::string> Selected() const
    {
        std::list<CLevelStack*> stacks;
        CBoardSelection::Instance().GetSelectedStacks(stacks);
        std::vector<std::string> names;
        for (const CLevelStack* stack : stacks) names.push_back(Name(stack));
        return names;
    }
    std::string Focused() const { return Name(CBoardSelection::Instance().GetFocused()); }
    std::string Name(const CLevelStack* stack) const
    {
        if (stack == nullptr) return "none";
        int index = 0;
        for (const auto& lesson : m_file->GetLessons()) {
            if (lesson.get() == stack->GetLesson()) break;
            ++index;
        }
        return std::to_string(index) + "." + std::to_string(stack->GetLevel());
    }

    // Screen points: the middle of a stack's cell, of a lesson's caption cell, of a level header.
    wxPoint StackPoint(int lesson, int level) const { return CellPoint(lesson, level); }
    wxPoint CaptionPoint(int lesson) const { return CellPoint(lesson, 0); }
    wxPoint CellPoint(int lesson, int cell) const
    {
        const wxRect rect = Canvas().GetCellClientRect(lesson, cell);
        return Canvas().ClientToScreen(rect.GetPosition() + wxPoint(rect.width / 2, rect.height / 2));
    }
    wxPoint HeaderPoint(const CSelStackButton& button) const
    {
        const tessra::Rect& rect = button.GetRect();
        return Header().ClientToScreen(wxPoint((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2));
    }

    // Mouse and keys through the X server, with the modifiers held meanwhile; each returns once the
    // board has handled them.
    void Click(const wxPoint& point, int modifiers = wxMOD_NONE, int button = wxMOUSE_BTN_LEFT)
    {
        wxUIActionSimulator sim;
        sim.MouseMove(point);
        Settle();
        HoldModifiers(sim, modifiers, true);
        sim.MouseClick(button);
        HoldModifiers(sim, modifiers, false);
        Settle();
    }
    // Two clicks that GTK makes a double click: the first is taken as a single click, whatever
    // clicks came before it, and the second follows it within the double-click time.
    void QuickPair(const wxPoint& point, int modifiers = wxMOD_NONE)
    {
        Click(point, modifiers);
        const ScopedDoubleClickTime quick(60 * 1000);
        Click(point, modifiers);
    }
    void DoubleClick(const wxPoint& point) { QuickPair(point); }
    // Moves the mouse over the board (with the button held, a sweep) and returns once the board has
    // had the move. Settle cannot tell: GDK holds the last move of its queue back until another
    // event follows or its frame clock starts the next frame.
    void MoveOnBoard(wxUIActionSimulator& sim, const wxPoint& point)
    {
        sim.MouseMove(point);
        const wxPoint client = Canvas().ScreenToClient(point);
        EXPECT_TRUE(WaitUntil([this, client] { return m_lastMove == client; }));
    }
    void Press(int key, int modifiers = wxMOD_NONE)
    {
        wxUIActionSimulator sim;
        sim.Char(key, modifiers);
        Settle();
    }
    static void HoldModifiers(wxUIActionSimulator& sim, int modifiers, bool down)
    {
        for (const int key : {WXK_CONTROL, WXK_SHIFT}) {
            if (!(modifiers & (key == WXK_CONTROL ? wxMOD_CONTROL : wxMOD_SHIFT))) continue;
            if (down) sim.KeyDown(key);
            else sim.KeyUp(key);
        }
    }

    // No two clicks make a double click (GTK's test is "earlier than the double-click time after the
    // first", which 0 never is; 1 ms would still pair two clicks within the same millisecond).
    ScopedDoubleClickTime m_singleClicks{0};
    wxPoint m_lastMove = wxDefaultPosition;  // where the board last had the mouse move, in its client area
    std::shared_ptr<AnsweringMenuPlatform> m_menu = std::make_shared<AnsweringMenuPlatform>();
    std::shared_ptr<RecordingStudyHost> m_study = std::make_shared<RecordingStudyHost>();
    std::shared_ptr<MemoryClipboard> m_clipboard = std::make_shared<MemoryClipboard>();
    FakeDocumentHost m_document;
    std::unique_ptr<CStackFile> m_file;
    wxFrame* m_frame = nullptr;
    CBoardPanel* m_panel = nullptr;
};

}  // namespace tessra::test
