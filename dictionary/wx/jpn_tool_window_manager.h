#pragma once
// CJpnToolWindowManager: the tool-window manager that owns real windows. It makes the tool
// windows once (CreateAll), shows, hides and toggles them by index, hands them the requests of
// the language support and the other windows, updates their controls on idle and destroys them
// (DestroyAll, also when it goes). Undocked, the windows are free top-level windows of their own
// (each one minimises alone), hidden until shown; docked, each one sits in a sizing bar, a pane of
// the main frame.
//
// The dictionary window, the kanji windows and the Textpad are made here.

#include "dictionary/tool_window_manager.h"

#include <wx/weakref.h>

class CDictLookupPopupWnd;
class CKanjiInfoDialog;
class CKanjiSelectionDialog;
class CListCreator;
class CSizingDialogBar;
class CTextPadDialog;
class CToolbarDialog;
class wxWindow;

// The add-to-stack feedback: an outline that moves from one screen rectangle to the other in ten
// steps of 10 ms.
void AnimateZoomRect(const tessra::Rect& to, const tessra::Rect& from);

class CJpnToolWindowManager : public CToolWindowManager {
public:
    explicit CJpnToolWindowManager(bool docked);
    ~CJpnToolWindowManager() override;

    // The main frame: the parent of docked windows, whose dock manager (a CDockManager) holds
    // their bars. Set before CreateAll.
    void SetMainFrame(wxWindow* frame) { m_mainFrame = frame; }
    bool IsDocked() const { return m_docked; }

    // Makes the windows: dictionary window, kanji information, kanji selection, Textpad, and the
    // lookup popup (hidden; it installs itself as the fields' popup).
    void CreateAll() override;
    // Destroys the bars, the kanji information, kanji selection, dictionary and Textpad windows,
    // then its lookup popup (a popup that a newer manager made stays).
    void DestroyAll();

    void ShowToolWindow(int index, bool show) override;
    bool IsToolWindowVisible(int index) override;
    // The kanji information window shows the kanji of the text, is shown and comes to the front.
    void ShowKanjiInfo(const std::string& text) override;
    // The kanji selection window is shown; a text that is not empty becomes its query.
    void ShowKanjiSelection(const std::string& text) override;
    void ClearKanjiInfo() override;
    void SetTextpadText(const std::string& text) override;
    void AppendTextpadText(const std::string& text) override;
    // Shows the dictionary window and searches the text there (Shift-JIS), or analyses it.
    void ShowListCreator(const std::string& text, int analyze) override;
    void ActivateListCreator() override;
    void ActivateKanjiInfo() override;
    void ActivateKanjiSelection() override;
    void OnIdleUpdateCmdUI() override;

    // The window of an index, or null (not made, or gone); the bar that holds it when docked.
    CToolbarDialog* GetToolWindow(int index) const;
    CSizingDialogBar* GetToolBar(int index) const;
    CTextPadDialog* GetTextpad() const;
    CListCreator* GetListCreator() const;
    // The kanji windows, or null (not made, gone, or another window in their place).
    CKanjiInfoDialog* GetKanjiInfo() const;
    CKanjiSelectionDialog* GetKanjiSelection() const;

protected:
    // Each makes its window (parent: the main frame when docked, none otherwise) and answers it,
    // or null when it cannot be made.
    virtual CToolbarDialog* CreateListCreator();
    virtual CToolbarDialog* CreateKanjiInfo();
    virtual CToolbarDialog* CreateKanjiSelection();
    virtual CTextPadDialog* CreateTextpad();
    // The parent of a new tool window.
    wxWindow* WindowParent() const { return m_docked ? m_mainFrame : nullptr; }
    // Docked: puts the new window into a bar of the main frame (null, and the window gone, when
    // the bar cannot be made); undocked: the window as it is.
    CToolbarDialog* Place(int index, CToolbarDialog* window);

private:
    // Shows the window, brings it to the front and lets it take the clipboard's text; false when
    // the window is not there.
    bool Activate(int index);
    // Shows the window and brings it to the front (docked: its bar).
    void Present(int index);
    void DestroyBar(int index);

    wxWindow* m_mainFrame = nullptr;
    bool m_docked;
    wxWeakRef<CToolbarDialog> m_windows[4];
    wxWeakRef<CSizingDialogBar> m_bars[4];
    wxWeakRef<CDictLookupPopupWnd> m_popup;
};
