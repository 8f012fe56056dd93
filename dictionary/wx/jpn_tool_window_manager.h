#pragma once
// CJpnToolWindowManager: the tool-window manager that owns real windows. It makes the tool
// windows once (CreateAll), shows, hides and toggles them by index, hands them the requests of
// the language support and the other windows, updates their controls on idle and destroys them
// (DestroyAll, also when it goes). Undocked, the windows are free top-level windows, hidden until
// shown; docked, each one sits in a pane of the main frame.
//
// The dictionary window and the Textpad are made here; for the kanji windows the create operations
// make nothing, and their requests keep the base's "not supported" answer.

#include "dictionary/tool_window_manager.h"

#include <wx/weakref.h>

class CCommonDialogBase;
class CListCreator;
class CTextPadDialog;
class wxWindow;

// The add-to-stack feedback: an outline that moves from one screen rectangle to the other in ten
// steps of 10 ms.
void AnimateZoomRect(const tessra::Rect& to, const tessra::Rect& from);

class CJpnToolWindowManager : public CToolWindowManager {
public:
    explicit CJpnToolWindowManager(bool docked);
    ~CJpnToolWindowManager() override;

    // The main frame: the parent of docked windows. Set before CreateAll.
    void SetMainFrame(wxWindow* frame) { m_mainFrame = frame; }
    bool IsDocked() const { return m_docked; }

    // Makes the windows: dictionary window, kanji information, kanji selection, Textpad.
    void CreateAll() override;
    // Destroys the kanji information, kanji selection, dictionary and Textpad windows, then the
    // lookup popup.
    void DestroyAll();

    void ShowToolWindow(int index, bool show) override;
    bool IsToolWindowVisible(int index) override;
    void SetTextpadText(const std::string& text) override;
    void AppendTextpadText(const std::string& text) override;
    // Shows the dictionary window and searches the text there (Shift-JIS), or analyses it.
    void ShowListCreator(const std::string& text, int analyze) override;
    // Shows the dictionary window and analyses the clipboard's text there.
    void ActivateListCreator() override;
    void OnIdleUpdateCmdUI() override;

    // The window of an index, or null (not made, or gone).
    CCommonDialogBase* GetToolWindow(int index) const;
    CTextPadDialog* GetTextpad() const;
    CListCreator* GetListCreator() const;

protected:
    // Each makes its window (parent: the main frame when docked, none otherwise) and answers it,
    // or null when it cannot be made.
    virtual CCommonDialogBase* CreateListCreator();
    virtual CCommonDialogBase* CreateKanjiInfo() { return nullptr; }
    virtual CCommonDialogBase* CreateKanjiSelection() { return nullptr; }
    virtual CTextPadDialog* CreateTextpad();

private:
    wxWindow* m_mainFrame = nullptr;
    bool m_docked;
    wxWeakRef<CCommonDialogBase> m_windows[4];
};
