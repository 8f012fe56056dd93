#pragma once
// CMatchFrameWnd: the match window. Three columns list attribute 1, 2 and 3 of several entries,
// each column in its own random order; the user selects the items that belong to the same entry
// and then declares it known (all items hit at the first attempt), unknown, or puts it back. The
// rules live in CMatchSession; the window shows the session's columns item for item.

#include "model/color_ref.h"
#include "study/match_session.h"
#include "study/wx/stack_tool_frame.h"
#include "study/wx/study_window_instance.h"

#include <array>

class CButtonsFormView;
class CLocalstackFormView;
class CLockSplitterWnd;
template <class T>
class CContextMenu;
class wxUpdateUIEvent;

class CMatchFrameWnd final : public CStackToolFrameWnd, public CStudyWindowInstance<CMatchFrameWnd> {
public:
    static constexpr int kInitialWidth = 500;
    static constexpr int kInitialHeight = 350;
    static constexpr COLORREF kSeenColor = 0xFA2800;
    static constexpr COLORREF kFirstAttemptColor = 0x3CA046;
    static constexpr COLORREF kMatchColor = 0x82825A;
    static constexpr COLORREF kNoMatchColor = 0x0000DF;


    ~CMatchFrameWnd() override;

    void RestartSession() override;
    // The user selected item `index` in column c.
    void PickItem(int c, int index);
    void Resolve(int c);
    void OnDeclareKnown();
    void OnDeclareUnknown();
    void OnPutBack();
    void OnShuffle();
    void ToggleConsidered(int c);
    void ShowQuickInfo();
    void OnFileOptions();
    void UpdateTitle();

    bool RunCommand(UINT command);
    bool IsCommandEnabled(UINT command) const;
    bool IsCommandChecked(UINT command) const;
    void FillWindowMenu(CContextMenu<CMatchFrameWnd>& menu);
    void FillItemMenu(CContextMenu<CMatchFrameWnd>& menu, int column);

    const CMatchSession& GetSession() const { return m_session; }
    CButtonsFormView* GetButtonsView() const { return m_buttons; }
    CLocalstackFormView* GetColumnView(int c) const { return m_views[static_cast<std::size_t>(c)]; }
    COLORREF GetHighlightColor() const;

private:
    friend class CStudyWindowInstance<CMatchFrameWnd>;
    CMatchFrameWnd();
    void OnCreateClient() override;
    void DetachSource() override;
    bool IsCheckCommand(UINT command) const override;

    // The lists show the session's columns: items, marks, selections, enabled state and colour.
    void ShowColumns();
    void ApplyFonts();
    void AfterTakeOut();
    void ResolveMenuColumn() { Resolve(m_menuColumn); }
    void OnSize(wxSizeEvent& event);
    void OnToolCommand(wxCommandEvent& event);
    void OnUpdateTool(wxUpdateUIEvent& event);

    CMatchSession m_session;
    CLockSplitterWnd* m_outer = nullptr;
    CLockSplitterWnd* m_inner = nullptr;
    bool m_created = false;
    int m_menuColumn = 0;
    CButtonsFormView* m_buttons = nullptr;
    std::array<CLocalstackFormView*, 3> m_views{};
};
