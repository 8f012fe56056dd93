#pragma once
// CHeaderRowWindow: the fixed area above a document's board that shows the file's header row: the
// colour-mode legend across its top, the five level headers below it and the "Tessra!" button of
// the file menu at the left. The file button fills the row and draws nothing; the legend and the
// level headers are drawn by this window and take the mouse through it, as the board canvas hands
// the mouse to its buttons (the second click of a quick pair is the button's double click); the
// "Tessra!" button is a window of its own.

#include "board/wx/color_mode_button.h"
#include "board/wx/lesson_button.h"
#include "board/wx/level_header_button.h"

#include <wx/window.h>

#include <array>
#include <functional>
#include <memory>

class CArrowBitmapButton;
class CStackFile;

class CHeaderRowWindow : public wxWindow {
public:
    CHeaderRowWindow(wxWindow* parent, CStackFile& file, const wxPoint& position = wxDefaultPosition,
                     const wxSize& size = wxDefaultSize);

    // The header row with its margin above and below.
    static int GetHeaderHeight();

    CFileMenuButton& GetFileButton() { return m_fileButton; }
    CLevelHeaderButton& GetLevelHeader(int level) { return *m_levelHeaders.at(static_cast<std::size_t>(level - 1)); }
    CColorModeButton& GetLegend() { return m_legend; }
    CArrowBitmapButton* GetMainButton() const { return m_mainButton; }

    void RefreshLegend() { m_legend.Invalidate(); }
    void RefreshLevelHeader(int level);
    // The button under a point of the client area: the legend, a level header or the file button;
    // null outside the header row.
    CSelStackButton* ButtonAt(const wxPoint& point);

    // The arrow keys go to this handler (the board's); true when it used the key.
    void SetKeyHandler(std::function<bool(int, bool, bool)> handler) { m_keyHandler = std::move(handler); }
    // The menu outside the header row's buttons, at a screen point.
    void SetBackgroundMenuHandler(std::function<void(const wxPoint&)> handler) { m_backgroundMenu = std::move(handler); }

    bool AcceptsFocus() const override { return true; }

private:
    // The keys held at the last right-button press, for the context menu that follows it.
    struct Modifiers {
        bool control = false;
        bool shift = false;
    };

    void OnPaint(wxPaintEvent& event);
    void OnLeftDown(wxMouseEvent& event);
    void OnLeftDClick(wxMouseEvent& event);
    void OnContextMenu(wxContextMenuEvent& event);
    void OnKeyDown(wxKeyEvent& event);
    void OnMainButton(wxCommandEvent& event);

    CFileMenuButton m_fileButton;
    std::array<std::unique_ptr<CLevelHeaderButton>, 5> m_levelHeaders;
    CColorModeButton m_legend;
    CArrowBitmapButton* m_mainButton = nullptr;
    std::function<bool(int, bool, bool)> m_keyHandler;
    std::function<void(const wxPoint&)> m_backgroundMenu;
    Modifiers m_rightDown;
};
