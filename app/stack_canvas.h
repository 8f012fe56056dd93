#pragma once
// CStackCanvas: the vertically scrolling area of a document's board on which the lesson rows lie.
// It draws nothing itself (the rows do) and hands its keys to the document view.

#include <wx/scrolwin.h>

class CStackCanvas : public wxScrolledWindow {
public:
    // The scroll area before the first layout.
    static constexpr int kInitialScrollSize = 800;

    CStackCanvas(wxWindow* parent, const wxPoint& position, const wxSize& size);

    // The scroll position in pixels.
    wxPoint GetScrollPosition() const;
    // Scrolls so that the pixel position is at the top left (limited to the scroll area).
    void ScrollToPosition(const wxPoint& position);

private:
    void OnMouseWheel(wxMouseEvent& event);
    void ForwardKey(wxKeyEvent& event);
};
