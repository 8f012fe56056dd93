#pragma once
// CTessraView: the one view of a document, inside its child frame. It shows the document's board:
// the header row at the top and below it a vertically scrolling canvas that holds one row per
// lesson. It lays the rows out one under the other, keeps the canvas sized to the window, moves
// the stack focus with the arrow keys and offers a small context menu. It observes the model's
// board state and has the row windows repaint themselves when it changes.

#include "model/board_selection.h"
#include "model/board_view_listener.h"

#include <wx/docview.h>

#include <map>

class CChildFrame;
class CStackCanvas;
class CStackFile;
class CHeaderRow;
class CTessraDoc;
class wxKeyEvent;
class wxWindow;

class CTessraView : public wxView, public IBoardViewListener, public ISelectionListener {
public:
    // Pixels between lesson rows, and the header row's margin.
    static constexpr int kRowGap = 5;

    CTessraView();
    ~CTessraView() override;

    bool OnCreate(wxDocument* doc, long flags) override;
    void OnDraw(wxDC* dc) override;
    void OnUpdate(wxView* sender, wxObject* hint = nullptr) override;
    bool OnClose(bool deleteWindow = true) override;
    void OnChangeFilename() override;
    void OnActivateView(bool activate, wxView* activeView, wxView* deactiveView) override;

    CTessraDoc* GetTessraDoc() const;
    CStackFile* GetModel() const;
    CHeaderRow* GetHeaderRow() const;
    // The window that holds the header and the canvas, the canvas, the window of a lesson's row.
    wxWindow* GetBoardWindow() const;
    CStackCanvas* GetCanvas() const { return m_pCanvas; }
    wxWindow* GetRowWindow(const CLessonRow* lesson) const;
    int GetHeaderHeight() const { return m_nHeaderHeight; }
    wxSize GetBoardSize() const { return m_sizeBoard; }

    // Stores the board size and makes it the canvas's scroll area.
    void SetBoardSize(const wxSize& size);
    // Places every lesson row: one under the other from the canvas's top, kRowGap apart.
    void RecalcBoardLayout();
    // Scrolls the canvas just far enough to show the focused stack's row whole.
    void ScrollFocusIntoView();
    // The lesson leaves the model: its row window goes.
    void ForgetLesson(const CLessonRow* lesson);

    // The arrow keys move the stack focus; true when the key was one of them.
    bool HandleKey(int keyCode, bool shiftDown, bool controlDown);
    // The context menu at a screen point: "Insert new lesson", "File Options".
    void ShowContextMenu(const wxPoint& screenPoint);
    void OnInsertLesson();
    void OnFileOptions();

    // IBoardViewListener
    void LessonCaptionChanged(CLessonRow& lesson) override;
    void RepaintLesson(CLessonRow& lesson) override;
    void StackFillChanged(CLevelStack& stack) override;
    void StackBandsChanged(CLevelStack& stack) override;
    void LegendChanged() override;
    void FocusLegend() override;

    // ISelectionListener: the row windows show the selection.
    void SelectionItemChanged(CSelectable& item) override;
    void FocusedItemChanged(CSelectable* previous, CSelectable* current) override;
    void KeyboardFocusRequested(CSelectable&) override {}

private:
    class BoardWindow;

    void LayoutCanvas();
    void RefreshLesson(const CLessonRow* lesson);
    void RefreshBoard();
    void DropStaleRows();

    wxSize m_sizeBoard{10, 10};
    wxPoint m_ptNextRow{0, 0};
    int m_nRowGap = kRowGap;
    CStackCanvas* m_pCanvas = nullptr;
    int m_nHeaderHeight = 0;
    BoardWindow* m_window = nullptr;
    wxWindow* m_headerWindow = nullptr;
    std::map<const CLessonRow*, wxWindow*> m_rowWindows;

    wxDECLARE_DYNAMIC_CLASS(CTessraView);
};
