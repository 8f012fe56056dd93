#include "app/tessra_view.h"

#include "app/board_rows.h"
#include "app/child_frame.h"
#include "app/main_frame.h"
#include "app/stack_canvas.h"
#include "app/tessra_doc.h"
#include "controls/command_ids.h"
#include "controls/context_menu.h"
#include "model/board_selection.h"
#include "model/header_row.h"
#include "model/lesson_row.h"
#include "model/level_stack.h"
#include "model/stack_file.h"
#include "resources/program_resources.h"

#include <wx/utils.h>
#include <wx/window.h>

#include <set>

wxIMPLEMENT_DYNAMIC_CLASS(CTessraView, wxView);

// The view's window in the child frame: the header row above, the canvas below. It passes its
// size, keys and context-menu requests to the view while the view lives.
class CTessraView::BoardWindow final : public wxWindow {
public:
    BoardWindow(wxWindow* parent, CTessraView* view) : wxWindow(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxWANTS_CHARS), m_view(view)
    {
        Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
            if (m_view != nullptr) m_view->LayoutCanvas();
            event.Skip();
        });
        Bind(wxEVT_KEY_DOWN, [this](wxKeyEvent& event) {
            if (m_view == nullptr || !m_view->HandleKey(event.GetKeyCode(), event.ShiftDown(), event.ControlDown())) event.Skip();
        });
        Bind(wxEVT_CONTEXT_MENU, [this](wxContextMenuEvent& event) {
            if (m_view == nullptr) return;
            const wxPoint point = event.GetPosition() == wxDefaultPosition ? wxGetMousePosition() : event.GetPosition();
            m_view->ShowContextMenu(point);
        });
    }

    void Detach() { m_view = nullptr; }

private:
    CTessraView* m_view;
};

CTessraView::CTessraView()
{
    CBoardSelection::Instance().AddListener(this);
}

CTessraView::~CTessraView()
{
    CBoardSelection::Instance().RemoveListener(this);
    if (m_window != nullptr) m_window->Detach();
    if (CStackFile* model = GetModel(); model != nullptr && model->GetBoardView() == this) model->SetBoardView(nullptr);
}

CTessraDoc* CTessraView::GetTessraDoc() const
{
    return wxDynamicCast(GetDocument(), CTessraDoc);
}

wxWindow* CTessraView::GetBoardWindow() const
{
    return m_window;
}

CStackFile* CTessraView::GetModel() const
{
    CTessraDoc* doc = GetTessraDoc();
    return doc != nullptr ? doc->GetModel() : nullptr;
}

CHeaderRow* CTessraView::GetHeaderRow() const
{
    CStackFile* model = GetModel();
    return model != nullptr ? model->GetHeaderRow() : nullptr;
}

bool CTessraView::OnCreate(wxDocument* doc, long flags)
{
    if (!wxView::OnCreate(doc, flags)) return false;
    CMainFrame* main = TheMainFrame();
    if (main == nullptr) return false;
    auto* frame = new CChildFrame(doc, this, main, doc->GetUserReadableName());
    SetFrame(frame);
    m_window = new BoardWindow(frame, this);

    CStackFile* model = GetModel();
    CHeaderRow* header = model->GetHeaderRow();
    header->SetDocument(model);
    m_headerWindow = CreateHeaderRowWindow(*header, *model, m_window, wxPoint(0, m_nRowGap));
    const int headerWidth = std::max(header->GetWidth(), 0);
    m_nHeaderHeight = header->GetHeight() + 2 * m_nRowGap;
    m_pCanvas = new CStackCanvas(m_window, wxPoint(0, m_nHeaderHeight), wxSize(headerWidth + 30, 300));
    m_pCanvas->Show();
    model->SetBoardView(this);

    frame->Show();
    Activate(true);
    return true;
}

void CTessraView::OnDraw(wxDC*)
{
    // Everything on the board draws itself.
}

void CTessraView::OnUpdate(wxView*, wxObject*)
{
    if (m_window == nullptr) return;
    RecalcBoardLayout();
    ScrollFocusIntoView();
    if (m_headerWindow != nullptr) m_headerWindow->Refresh();
}

bool CTessraView::OnClose(bool deleteWindow)
{
    if (!wxView::OnClose(deleteWindow)) return false;
    Activate(false);
    if (CStackFile* model = GetModel(); model != nullptr && model->GetBoardView() == this) model->SetBoardView(nullptr);
    if (deleteWindow && GetFrame() != nullptr) {
        if (m_window != nullptr) m_window->Detach();
        m_window = nullptr;
        m_pCanvas = nullptr;
        m_headerWindow = nullptr;
        m_rowWindows.clear();
        GetFrame()->Destroy();
        SetFrame(nullptr);
    }
    return true;
}

void CTessraView::OnChangeFilename()
{
    // The document's readable name carries the modified mark already.
    CTessraDoc* doc = GetTessraDoc();
    if (wxWindow* frame = GetFrame(); frame != nullptr && doc != nullptr) {
        const wxString label = doc->GetUserReadableName();
        if (frame->GetLabel() != label) frame->SetLabel(label);
    }
    if (CMainFrame* main = TheMainFrame()) main->UpdateFrameTitle();
}

void CTessraView::OnActivateView(bool activate, wxView* activeView, wxView* deactiveView)
{
    wxView::OnActivateView(activate, activeView, deactiveView);
    if (CMainFrame* main = TheMainFrame()) main->UpdateFrameTitle();
}

// ---- layout ----

void CTessraView::LayoutCanvas()
{
    if (m_window == nullptr || m_pCanvas == nullptr) return;
    const wxSize size = m_window->GetClientSize();
    m_pCanvas->SetSize(0, m_nHeaderHeight, size.x, std::max(0, size.y - m_nHeaderHeight));
    m_pCanvas->Refresh();
}

void CTessraView::SetBoardSize(const wxSize& size)
{
    m_sizeBoard = size;
    if (m_pCanvas != nullptr) m_pCanvas->SetVirtualSize(size);
}

wxWindow* CTessraView::GetRowWindow(const CLessonRow* lesson) const
{
    const auto found = m_rowWindows.find(lesson);
    return found != m_rowWindows.end() ? found->second : nullptr;
}

void CTessraView::ForgetLesson(const CLessonRow* lesson)
{
    const auto found = m_rowWindows.find(lesson);
    if (found == m_rowWindows.end()) return;
    found->second->Destroy();
    m_rowWindows.erase(found);
}

void CTessraView::DropStaleRows()
{
    std::set<const CLessonRow*> lessons;
    for (const auto& lesson : GetModel()->GetLessons()) lessons.insert(lesson.get());
    for (auto it = m_rowWindows.begin(); it != m_rowWindows.end();) {
        if (lessons.count(it->first) == 0) {
            it->second->Destroy();
            it = m_rowWindows.erase(it);
        } else {
            ++it;
        }
    }
}

void CTessraView::RecalcBoardLayout()
{
    CStackFile* model = GetModel();
    if (model == nullptr || m_pCanvas == nullptr) return;
    DropStaleRows();
    m_ptNextRow = wxPoint(0, 0);
    for (const auto& lesson : model->GetLessons()) {
        const wxPoint place = m_pCanvas->CalcScrolledPosition(m_ptNextRow);
        if (wxWindow* row = GetRowWindow(lesson.get())) row->Move(place);
        else m_rowWindows[lesson.get()] = CreateLessonRowWindow(*lesson, m_pCanvas, place);
        m_ptNextRow.y += lesson->GetHeight() + m_nRowGap;
        m_sizeBoard.x = std::max(m_sizeBoard.x, lesson->GetWidth());
    }
    // The width never shrinks while the view lives; the height follows the rows.
    m_sizeBoard.y = m_ptNextRow.y;
    SetBoardSize(m_sizeBoard);
}

void CTessraView::ScrollFocusIntoView()
{
    if (m_pCanvas == nullptr) return;
    CLevelStack* focused = CBoardSelection::Instance().GetFocused();
    if (focused == nullptr) return;
    wxWindow* row = GetRowWindow(focused->GetLesson());
    if (row == nullptr) return;
    const wxRect rect = row->GetRect();  // canvas client coordinates
    const wxSize client = m_pCanvas->GetClientSize();
    const int below = std::max(0, rect.y + rect.height - client.y);
    const int above = std::max(0, -rect.y);
    if (below == 0 && above == 0) return;
    const wxPoint scroll = m_pCanvas->GetScrollPosition();
    m_pCanvas->ScrollToPosition(wxPoint(scroll.x, scroll.y + below - above));
}

// ---- keys and context menu ----

bool CTessraView::HandleKey(int keyCode, bool shiftDown, bool controlDown)
{
    CStackFile* model = GetModel();
    if (model == nullptr) return false;
    switch (keyCode) {
    case WXK_LEFT: model->StepFocusLevel(false, shiftDown, controlDown); return true;
    case WXK_RIGHT: model->StepFocusLevel(true, shiftDown, controlDown); return true;
    case WXK_UP:
        model->StepFocusLesson(false, shiftDown, controlDown);
        ScrollFocusIntoView();
        return true;
    case WXK_DOWN:
        model->StepFocusLesson(true, shiftDown, controlDown);
        ScrollFocusIntoView();
        return true;
    default: return false;
    }
}

void CTessraView::ShowContextMenu(const wxPoint& screenPoint)
{
    CContextMenu<CTessraView> menu(this);
    menu.m_toolbarId = tessra::res::kToolbarSelectedFile;
    menu.AddItem("Insert new lesson", &CTessraView::OnInsertLesson, true, tessra::cmd::kNewLesson);
    menu.AddItem("File Options", &CTessraView::OnFileOptions, true, tessra::cmd::kFileOptions);
    menu.TrackAndDispatch(screenPoint.x, screenPoint.y);
}

void CTessraView::OnInsertLesson()
{
    if (CTessraDoc* doc = GetTessraDoc()) doc->OnNewLesson();
}

void CTessraView::OnFileOptions()
{
    if (CTessraDoc* doc = GetTessraDoc()) doc->OnFileOptions();
}

// ---- board state changes ----

void CTessraView::RefreshLesson(const CLessonRow* lesson)
{
    if (wxWindow* row = GetRowWindow(lesson)) row->Refresh();
}

void CTessraView::RefreshBoard()
{
    for (const auto& [lesson, row] : m_rowWindows) row->Refresh();
    if (m_headerWindow != nullptr) m_headerWindow->Refresh();
}

void CTessraView::SelectionItemChanged(CSelectable&)
{
    RefreshBoard();
}

void CTessraView::FocusedItemChanged(CSelectable*, CSelectable*)
{
    RefreshBoard();
}

void CTessraView::LessonCaptionChanged(CLessonRow& lesson)
{
    RefreshLesson(&lesson);
}

void CTessraView::RepaintLesson(CLessonRow& lesson)
{
    RefreshLesson(&lesson);
}

void CTessraView::StackFillChanged(CLevelStack& stack)
{
    RefreshLesson(stack.GetLesson());
}

void CTessraView::StackBandsChanged(CLevelStack& stack)
{
    RefreshLesson(stack.GetLesson());
}

void CTessraView::LegendChanged()
{
    if (m_headerWindow != nullptr) m_headerWindow->Refresh();
}

void CTessraView::FocusLegend()
{
    if (m_headerWindow != nullptr) m_headerWindow->SetFocus();
}
