#include "app/board_rows.h"

#include "app/wx_prompter.h"
#include "controls/wx/menu_wx_convert.h"
#include "model/color_mode.h"
#include "model/header_row.h"
#include "model/level_stack.h"
#include "model/stack_file.h"

#include <wx/dcbuffer.h>
#include <wx/settings.h>
#include <wx/window.h>

namespace {

wxRect ToRect(const BoardRect& r)
{
    return wxRect(r.left, r.top, r.right - r.left, r.bottom - r.top);
}

wxColour Face()
{
    return wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE);
}

void DrawFrame(wxDC& dc, const wxRect& rect, bool selected)
{
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    dc.SetPen(wxPen(selected ? wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHT) : wxColour(128, 128, 128), selected ? 2 : 1));
    dc.DrawRectangle(rect);
}

void DrawCentredText(wxDC& dc, const wxString& text, const wxRect& rect)
{
    dc.SetTextForeground(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNTEXT));
    dc.DrawLabel(text, rect, wxALIGN_CENTRE);
}

class RowWindowBase : public wxWindow {
public:
    RowWindowBase(wxWindow* parent, const wxPoint& position, const wxSize& size)
        : wxWindow(parent, wxID_ANY, position, size, wxFULL_REPAINT_ON_RESIZE)
    {
        SetBackgroundStyle(wxBG_STYLE_PAINT);
        Bind(wxEVT_PAINT, [this](wxPaintEvent&) {
            wxAutoBufferedPaintDC dc(this);
            dc.SetBackground(wxBrush(Face()));
            dc.Clear();
            dc.SetFont(GetFont());
            Paint(dc);
        });
        // Keys go to the board's view, as the canvas's do.
        Bind(wxEVT_KEY_DOWN, [this](wxKeyEvent& event) {
            wxKeyEvent forwarded(event);
            if (GetParent() == nullptr || !GetParent()->GetEventHandler()->ProcessEvent(forwarded)) event.Skip();
        });
    }

protected:
    virtual void Paint(wxDC& dc) = 0;
};

// A lesson: its caption in the first cell, then the five stacks with their fill.
class LessonRowWindow final : public RowWindowBase {
public:
    LessonRowWindow(CLessonRow& lesson, wxWindow* parent, const wxPoint& position)
        : RowWindowBase(parent, position, wxSize(lesson.GetWidth(), lesson.GetHeight())), m_lesson(lesson)
    {
    }

private:
    void Paint(wxDC& dc) override
    {
        BoardRect cell;
        m_lesson.GetStackRect(0, cell);
        DrawFrame(dc, ToRect(cell), m_lesson.AllStacksSelected());
        DrawCentredText(dc, PromptText(m_lesson.GetCaption()), ToRect(cell).Deflate(3));
        for (int level = 1; level <= m_lesson.GetLevelCount(); ++level) {
            m_lesson.GetStackRect(level, cell);
            const CLevelStack* stack = m_lesson.FindStack(level);
            if (stack == nullptr) continue;
            const wxRect box = ToRect(cell);
            PaintFill(dc, *stack, wxRect(box).Deflate(1));
            DrawFrame(dc, box, stack->IsSelected());
            if (stack->GetEntryCount() > 0) {
                DrawCentredText(dc, wxString::Format(wxS("%d"), stack->GetEntryCount()), box);
            }
        }
    }

    static void PaintFill(wxDC& dc, const CLevelStack& stack, const wxRect& box)
    {
        if (!stack.IsFillStateSet() || stack.GetFillState() <= 0.0) return;
        const int filled = static_cast<int>(box.height * std::min(1.0, stack.GetFillState()));
        const int bottom = box.GetBottom() + 1;
        dc.SetPen(*wxTRANSPARENT_PEN);
        if (stack.GetColorBands().empty()) {
            dc.SetBrush(wxBrush(tessra::ToWxColour(stack.GetFillColor())));
            dc.DrawRectangle(box.x, bottom - filled, box.width, filled);
            return;
        }
        for (const ColorBand& band : stack.GetColorBands()) {
            const int top = bottom - static_cast<int>(filled * band.upper);
            const int low = bottom - static_cast<int>(filled * band.lower);
            dc.SetBrush(wxBrush(tessra::ToWxColour(band.color), band.special ? wxBRUSHSTYLE_BDIAGONAL_HATCH : wxBRUSHSTYLE_SOLID));
            dc.DrawRectangle(box.x, top, box.width, std::max(1, low - top));
        }
    }

    CLessonRow& m_lesson;
};

// The header: the active colour mode across the top, "Tessra!" and the five level labels below.
class HeaderRowWindow final : public RowWindowBase {
public:
    HeaderRowWindow(CHeaderRow& header, CStackFile& file, wxWindow* parent, const wxPoint& position)
        : RowWindowBase(parent, position, wxSize(header.GetWidth(), header.GetHeight())), m_header(header), m_file(file)
    {
    }

private:
    void Paint(wxDC& dc) override
    {
        const CColorMode& mode = m_file.GetActiveColorMode();
        const wxRect legend = ToRect(m_header.GetLegendRect());
        dc.GradientFillLinear(legend, tessra::ToWxColour(mode.GetColor(CColorMode::kColOld)),
                              tessra::ToWxColour(mode.GetColor(CColorMode::kColNew)));
        DrawFrame(dc, legend, false);
        dc.SetBackgroundMode(wxBRUSHSTYLE_SOLID);
        dc.SetTextBackground(Face());
        DrawCentredText(dc, PromptText(mode.GetText(CColorMode::kDescription)), legend);
        dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);

        dc.SetFont(GetFont().Smaller());
        const wxRect main = ToRect(m_header.GetMainButtonCell());
        DrawFrame(dc, main, false);
        DrawCentredText(dc, wxString::FromUTF8(CHeaderRow::kMainButtonCaption), main);
        for (int level = 1; level <= m_header.GetLevelCount(); ++level) {
            const wxRect cell = ToRect(m_header.GetLevelHeaderRect(level));
            DrawFrame(dc, cell, m_header.GetLevelHeader(level).IsSelected());
            DrawCentredText(dc, PromptText(CHeaderRow::GetLevelLabel(level)), cell);
        }
    }

    CHeaderRow& m_header;
    CStackFile& m_file;
};

}  // namespace

wxWindow* CreateLessonRowWindow(CLessonRow& lesson, wxWindow* parent, const wxPoint& position)
{
    return new LessonRowWindow(lesson, parent, position);
}

wxWindow* CreateHeaderRowWindow(CHeaderRow& header, CStackFile& file, wxWindow* parent, const wxPoint& position)
{
    return new HeaderRowWindow(header, file, parent, position);
}
