#pragma once
// CLearnFrameWnd: the learn window. A local stack of entries is listed on the left; the selected
// entry's attributes show on the right above the four arrow buttons. "put right" declares the
// selected entry known (only while it is selected for the first time), "put left" unknown, "put
// back" returns it unchanged; each draws the next entry into its place. The round "more" button
// adds entries while the local stack fills and shuffles it once full. The rules live in
// CLearnSession; the window shows the session's slots, slot k as list item k.

#include "model/color_ref.h"
#include "study/learn_session.h"
#include "study/wx/stack_tool_frame.h"
#include "study/wx/study_window_instance.h"

#include <array>
#include <string>

class CAttributesFormView;
class CButtonsFormView;
class CLocalstackFormView;
class CLockSplitterWnd;
template <class T>
class CContextMenu;
class wxActivateEvent;
class wxUpdateUIEvent;

class CLearnFrameWnd final : public CStackToolFrameWnd, public CStudyWindowInstance<CLearnFrameWnd> {
public:
    static constexpr int kInitialWidth = 500;
    static constexpr int kInitialHeight = 350;
    // Item data of an entry already seen (the list draws its text in this colour).
    static constexpr COLORREF kSeenColor = 0xFA2800;
    static constexpr COLORREF kKnowableHighlight = 0x3CA046;
    static constexpr COLORREF kSeenHighlight = 0x82825A;


    ~CLearnFrameWnd() override;

    void RestartSession() override;
    void ApplySettings();
    void RefillList();
    // The list's selection changed: the session counts it and the panes follow.
    void OnSelect();
    void ShowSelected();
    void UpdateTitle();
    void SetListAttribute(int i);
    void Reinitialise(bool gradual);

    // The buttons and the entry menu.
    void OnDeclareKnown();
    void OnDeclareUnknown();
    void OnPutBack();
    void OnMore();

    void ShowQuickInfo();
    void OnFileOptions();
    void EnterEditMode();
    void LeaveEditMode(bool keep);
    bool IsEditModified() const;
    bool IsInEditMode() const { return m_editMode; }

    bool RunCommand(UINT command);
    bool IsCommandEnabled(UINT command) const;
    bool IsCommandChecked(UINT command) const;
    void FillWindowMenu(CContextMenu<CLearnFrameWnd>& menu);
    void FillEntryMenu(CContextMenu<CLearnFrameWnd>& menu);

    const CLearnSession& GetSession() const { return m_session; }
    int GetListAttribute() const { return m_listAttribute; }
    CAttributesFormView* GetAttributesView() const { return m_attributes; }
    CButtonsFormView* GetButtonsView() const { return m_buttons; }
    CLocalstackFormView* GetLocalStackView() const { return m_localStack; }

private:
    friend class CStudyWindowInstance<CLearnFrameWnd>;
    CLearnFrameWnd();
    void OnCreateClient() override;
    void DetachSource() override;
    bool PrepareClose(bool shuttingDown) override;
    bool IsCheckCommand(UINT command) const override;

    // After a verdict or "put back": the panes follow the session; with no entry left the run is
    // over and the window closes.
    void AfterChange();
    void ShowEntryMenu(int screenX, int screenY);
    void OnSize(wxSizeEvent& event);
    void OnActivate(wxActivateEvent& event);
    void OnToolCommand(wxCommandEvent& event);
    void OnUpdateTool(wxUpdateUIEvent& event);
    std::array<std::string, 4> FieldTexts() const;

    CLearnSession m_session;
    CLockSplitterWnd* m_outer = nullptr;
    CLockSplitterWnd* m_inner = nullptr;
    bool m_created = false;
    int m_listAttribute = 0;
    CButtonsFormView* m_buttons = nullptr;
    CAttributesFormView* m_attributes = nullptr;
    CLocalstackFormView* m_localStack = nullptr;
    CStackEntry* m_displayed = nullptr;
    bool m_editMode = false;
};
