#pragma once
// CFlashFrameWnd: the test window. It shows the entries of a study run as flash cards: the
// attributes of the current card appear step by step in the file's test order ("more"), then the
// user moves the card right (known), left (unknown) or passes over it (put back); the verdicts
// reach the card model through the entry source. The arrow keys press the buttons. Above the
// attributes a toolbar offers the quick info, the file's test options and the edit mode in which
// the current entry's texts can be corrected.

#include "study/test_session.h"
#include "study/wx/stack_tool_frame.h"
#include "study/wx/study_window_instance.h"

#include <array>
#include <string>

class CAttributesFormView;
class CButtonsFormView;
class CLockSplitterWnd;
template <class T>
class CContextMenu;
class wxActivateEvent;
class wxUpdateUIEvent;

class CFlashFrameWnd final : public CStackToolFrameWnd, public CStudyWindowInstance<CFlashFrameWnd>, private ITestSessionView {
public:
    static constexpr int kInitialWidth = 340;
    static constexpr int kInitialHeight = 360;


    ~CFlashFrameWnd() override;

    void RestartSession() override;
    bool RevealNextAttribute();
    bool NextCard();
    bool MoveCardLeft();
    bool MoveCardRight();
    void UpdateTitle() override;
    void ShowQuickInfo();
    void OnFileOptions();
    void EnterEditMode();
    void LeaveEditMode(bool keep);
    bool IsEditModified() const;
    bool IsInEditMode() const { return m_editMode; }
    // The edit command: leaves edit mode keeping the texts, or enters it.
    void OnEditEntry();

    // Runs a toolbar or menu command; false for a command that is not the window's or is disabled.
    bool RunCommand(UINT command);
    bool IsCommandEnabled(UINT command) const;
    bool IsCommandChecked(UINT command) const;

    // The window menu: instructions, options, a separator, "Toggle ToolBar".
    void FillWindowMenu(CContextMenu<CFlashFrameWnd>& menu);
    void ShowWindowMenu(int screenX, int screenY);

    const CTestSession& GetSession() const { return m_session; }
    CAttributesFormView* GetAttributesView() const { return m_attributes; }
    CButtonsFormView* GetButtonsView() const { return m_buttons; }
    CLockSplitterWnd* GetSplitter() const { return m_splitter; }

private:
    friend class CStudyWindowInstance<CFlashFrameWnd>;
    CFlashFrameWnd();
    void OnCreateClient() override;
    void DetachSource() override;
    bool PrepareClose(bool shuttingDown) override;
    bool IsCheckCommand(UINT command) const override;

    // The test session's view.
    void ClearFields() override;
    void ShowEntryState(CStackEntry* entry) override;
    void ShowAttribute(CStackEntry* entry, int attribute) override;
    void RunEnded() override;

    void ApplyAttributeFonts();
    void ApplyFileSettings();
    void OnSize(wxSizeEvent& event);
    void OnActivate(wxActivateEvent& event);
    void OnToolCommand(wxCommandEvent& event);
    void OnUpdateTool(wxUpdateUIEvent& event);
    std::array<std::string, CTestSession::kAttributeCount> FieldTexts() const;

    CTestSession m_session{*this};
    CLockSplitterWnd* m_splitter = nullptr;
    bool m_created = false;
    CButtonsFormView* m_buttons = nullptr;
    CAttributesFormView* m_attributes = nullptr;
    bool m_editMode = false;
};
