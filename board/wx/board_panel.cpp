/*
 * Joins the header window and the canvas into one board and passes on what the model and the
 * selection report. Model notifications go straight to the child that shows the changed part. The
 * board selection is a single shared object, so its notifications can concern other files, and the
 * helpers here first check that an item belongs to this panel's file. Registration happens in the
 * constructor and is undone in the destructor, which still uses the file.
 */
#include "board/wx/board_panel.h"

#include "board/wx/board_canvas.h"
#include "board/wx/header_row_window.h"
#include "model/header_row.h"
#include "model/lesson_row.h"
#include "model/level_stack.h"
#include "model/stack_file.h"

CBoardPanel::CBoardPanel(wxWindow* parent, CStackFile& file, wxWindowID id, const wxPoint& position, const wxSize& size)
    : wxWindow(parent, id, position, size, wxBORDER_NONE, wxS("board")), m_file(file)
{
    // Asked of the class, because the header window that needs this height does not exist yet.
    const int headerHeight = CHeaderRowWindow::GetHeaderHeight();
    const wxSize client = GetClientSize();
    m_header = new CHeaderRowWindow(this, file, wxPoint(0, 0), wxSize(client.x, headerHeight));
    // The canvas keeps a height of at least 1 even when the panel is lower than the header: a
    // client height of 20 under a header of 60 gives 1, not -40.
    m_canvas = new CBoardCanvas(this, file, wxPoint(0, headerHeight), wxSize(client.x, std::max(client.y - headerHeight, 1)));
    // Keys pressed while the header has the focus are handled by the canvas. The lambda reads
    // m_canvas when it is called, and its result tells the header whether the key was used.
    m_header->SetKeyHandler([this](int key, bool shift, bool control) { return m_canvas->HandleKey(key, shift, control); });

    file.GetHeaderRow()->SetDocument(&file);
    // Both children exist by now, which the notifications rely on: the handlers use m_header and
    // m_canvas without a null check.
    file.SetBoardView(this);
    CBoardSelection::Instance().AddListener(this);
    Bind(wxEVT_SIZE, &CBoardPanel::OnSize, this);
    m_canvas->RecalcBoardLayout();
}

CBoardPanel::~CBoardPanel()
{
    CBoardSelection::Instance().RemoveListener(this);
    // The file may meanwhile have been given another board view; that one must stay registered.
    if (m_file.GetBoardView() == this) m_file.SetBoardView(nullptr);
}

int CBoardPanel::GetHeaderHeight() const
{
    return m_header->GetSize().y;
}

void CBoardPanel::RecalcBoardLayout()
{
    m_canvas->RecalcBoardLayout();
}

void CBoardPanel::ScrollFocusIntoView()
{
    m_canvas->ScrollFocusIntoView();
}

void CBoardPanel::SetBackgroundMenuHandler(std::function<void(const wxPoint&)> handler)
{
    // The header gets a copy and the canvas the original. The order matters, since a handler that
    // was already moved from could no longer be copied to the header.
    m_header->SetBackgroundMenuHandler(handler);
    m_canvas->SetBackgroundMenuHandler(std::move(handler));
}

void CBoardPanel::OnSize(wxSizeEvent& event)
{
    const wxSize client = GetClientSize();
    // The header keeps its present height and only follows the panel's width; the canvas takes the
    // rest.
    const int headerHeight = GetHeaderHeight();
    m_header->SetSize(0, 0, client.x, headerHeight);
    m_canvas->SetSize(0, headerHeight, client.x, std::max(client.y - headerHeight, 1));
    event.Skip();
}

// ---- the model's board view ----

void CBoardPanel::LessonCaptionChanged(CLessonRow& lesson)
{
    m_canvas->RefreshCaption(lesson);
}

void CBoardPanel::RepaintLesson(CLessonRow& lesson)
{
    m_canvas->RefreshLesson(lesson);
}

void CBoardPanel::StackFillChanged(CLevelStack& stack)
{
    m_canvas->RefreshStack(stack);
}

void CBoardPanel::StackBandsChanged(CLevelStack& stack)
{
    m_canvas->RefreshStack(stack);
}

void CBoardPanel::LegendChanged()
{
    m_header->RefreshLegend();
}

void CBoardPanel::FocusLegend()
{
    FocusWindow(m_header);
}

// ---- the board selection ----

int CBoardPanel::LevelHeaderOf(const CSelectable& item) const
{
    // The group test rules out other kinds of item cheaply; after that the item is identified by
    // its address, so an equal level header of another file gives 0.
    if (!item.HasOwner(CSelectable::kGroupLevelHeader)) return 0;
    const CHeaderRow& header = *m_file.GetHeaderRow();
    for (int level = 1; level <= CLessonRow::kLevels; ++level) {
        if (&header.GetLevelHeader(level) == &item) return level;
    }
    return 0;
}

CLevelStack* CBoardPanel::StackOf(CSelectable* item) const
{
    // Accepts null, so callers can pass the previous or current focus item unchecked. A stack of
    // another file also gives null.
    CLevelStack* stack = item != nullptr ? item->GetStack() : nullptr;
    return stack != nullptr && stack->GetFile() == &m_file ? stack : nullptr;
}

void CBoardPanel::SelectionItemChanged(CSelectable& item)
{
    switch (item.GetGroup()) {
    case CSelectable::kGroupStack:
        if (const CLevelStack* stack = StackOf(&item)) m_canvas->RefreshStack(*stack);
        break;
    case CSelectable::kGroupLesson: {
        // The lesson button shows its selection in its caption.
        const int row = m_canvas->FindRowOfCell(&item);
        if (row >= 0) m_canvas->RefreshRect(m_canvas->GetCellClientRect(row, 0), false);
        break;
    }
    // For a header of another file LevelHeaderOf gives 0, which RefreshLevelHeader ignores.
    case CSelectable::kGroupLevelHeader: m_header->RefreshLevelHeader(LevelHeaderOf(item)); break;
    default: break;  // the file button and the legend show no selection
    }
}

void CBoardPanel::FocusedItemChanged(CSelectable* previous, CSelectable* current)
{
    // Two cells change their look: the one that loses the focus and the one that gains it. Either
    // can be null or lie on another board.
    if (const CLevelStack* stack = StackOf(previous)) m_canvas->RefreshStack(*stack);
    if (const CLevelStack* stack = StackOf(current)) m_canvas->RefreshStack(*stack);
}

// Each case checks that the item is on this board before taking the focus; otherwise every open
// panel would grab it for an item that only one of them shows.
void CBoardPanel::KeyboardFocusRequested(CSelectable& item)
{
    switch (item.GetGroup()) {
    case CSelectable::kGroupStack:
        if (StackOf(&item) != nullptr) FocusWindow(m_canvas);
        break;
    case CSelectable::kGroupLesson:
        if (m_canvas->FindRowOfCell(&item) >= 0) FocusWindow(m_canvas);
        break;
    case CSelectable::kGroupLevelHeader:
        if (LevelHeaderOf(item) != 0) FocusWindow(m_header);
        break;
    case CSelectable::kGroupFile:
        if (&m_file.GetHeaderRow()->GetCell() == &item) FocusWindow(m_header);
        break;
    default: break;
    }
}

void CBoardPanel::FocusWindow(wxWindow* window)
{
    // Setting the focus again on the window that has it would be needless, so it is left alone.
    if (wxWindow::FindFocus() != window) window->SetFocus();
}
