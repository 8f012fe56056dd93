#include "app/tessra_view.h"

#include "board/wx/board_panel.h"
#include "app/child_frame.h"
#include "app/main_frame.h"
#include "app/tessra_doc.h"
#include "controls/command_ids.h"
#include "controls/context_menu.h"
#include "model/stack_file.h"
#include "resources/program_resources.h"

#include <wx/sizer.h>

wxIMPLEMENT_DYNAMIC_CLASS(CTessraView, wxView);

CTessraView::~CTessraView()
{
    DestroyBoard();
}

CTessraDoc* CTessraView::GetTessraDoc() const
{
    return dynamic_cast<CTessraDoc*>(GetDocument());
}

CStackFile* CTessraView::GetModel() const
{
    CTessraDoc* doc = GetTessraDoc();
    return doc != nullptr ? doc->GetModel() : nullptr;
}

bool CTessraView::OnCreate(wxDocument* doc, long flags)
{
    if (!wxView::OnCreate(doc, flags)) return false;
    CMainFrame* main = TheMainFrame();
    CStackFile* model = GetModel();
    if (main == nullptr || model == nullptr) return false;
    auto* frame = new CChildFrame(doc, this, main, doc->GetUserReadableName());
    SetFrame(frame);
    // The frame's only child, kept sized to the frame's client area (the frame has its size
    // before the board exists, so it would not lay the board out by itself).
    m_board = new CBoardPanel(frame, *model);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(m_board, 1, wxEXPAND);
    frame->SetSizer(sizer);
    frame->Layout();
    m_board->SetBackgroundMenuHandler([this](const wxPoint& point) { ShowContextMenu(point); });
    // Should the frame take the board with it first, the view forgets it.
    m_board->Bind(wxEVT_DESTROY, [this](wxWindowDestroyEvent& event) {
        if (event.GetEventObject() == m_board) m_board = nullptr;
        event.Skip();
    });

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
    if (m_board == nullptr) return;
    m_board->RecalcBoardLayout();
    m_board->ScrollFocusIntoView();
}

bool CTessraView::OnClose(bool deleteWindow)
{
    if (!wxView::OnClose(deleteWindow)) return false;
    Activate(false);
    // The board watches the file: it goes now, before the frame and the document.
    DestroyBoard();
    if (deleteWindow && GetFrame() != nullptr) {
        GetFrame()->Destroy();
        SetFrame(nullptr);
    }
    return true;
}

void CTessraView::DestroyBoard()
{
    if (m_board == nullptr) return;
    m_board->Destroy();
    m_board = nullptr;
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

// ---- context menu ----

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
