#pragma once
// CBoardPanel: a document's whole board in one window: the fixed header row at the top and below
// it the scrolling canvas of the lesson rows, sized to the panel. It is the file's board view (the
// model tells it what to paint anew) and watches the board selection, so that exactly the buttons
// whose state changed are painted again and the keyboard focus goes where the selection put it.
//
// The document view makes one per document and calls RecalcBoardLayout and ScrollFocusIntoView
// whenever the document's views update. The panel must go before the file it shows.

#include "model/board_selection.h"
#include "model/board_view_listener.h"

#include <wx/window.h>

#include <functional>

class CBoardCanvas;
class CHeaderRowWindow;
class CStackFile;

class CBoardPanel : public wxWindow, public IBoardViewListener, public ISelectionListener {
public:
    // Registers itself as the file's board view and as a listener of the board selection.
    CBoardPanel(wxWindow* parent, CStackFile& file, wxWindowID id = wxID_ANY, const wxPoint& position = wxDefaultPosition,
                const wxSize& size = wxDefaultSize);
    ~CBoardPanel() override;

    CStackFile& GetFile() const { return m_file; }
    CHeaderRowWindow* GetHeaderWindow() const { return m_header; }
    CBoardCanvas* GetCanvas() const { return m_canvas; }
    int GetHeaderHeight() const;

    // Lays the lesson rows out as the file now holds them (after lessons came, went or moved).
    void RecalcBoardLayout();
    // Scrolls the canvas just far enough to show the focused stack's row whole.
    void ScrollFocusIntoView();
    // The menu of the board outside its buttons ("Insert new lesson", "File Options"), at a screen
    // point; the view supplies it.
    void SetBackgroundMenuHandler(std::function<void(const wxPoint&)> handler);

    // IBoardViewListener
    void LessonCaptionChanged(CLessonRow& lesson) override;
    void RepaintLesson(CLessonRow& lesson) override;
    void StackFillChanged(CLevelStack& stack) override;
    void StackBandsChanged(CLevelStack& stack) override;
    void LegendChanged() override;
    void FocusLegend() override;

    // ISelectionListener
    void SelectionItemChanged(CSelectable& item) override;
    void FocusedItemChanged(CSelectable* previous, CSelectable* current) override;
    void KeyboardFocusRequested(CSelectable& item) override;

private:
    void OnSize(wxSizeEvent& event);
    // The level (1 to 5) whose header the item is, 0 when it is none of this file's.
    int LevelHeaderOf(const CSelectable& item) const;
    // The stack of a stack cell of this file, else null.
    CLevelStack* StackOf(CSelectable* item) const;
    void FocusWindow(wxWindow* window);

    CStackFile& m_file;
    CHeaderRowWindow* m_header = nullptr;
    CBoardCanvas* m_canvas = nullptr;
};
