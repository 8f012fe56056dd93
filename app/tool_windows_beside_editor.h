#pragma once
// The tool windows beside the entry editor. The editor runs modal over the main window, and its
// fields reach the dictionary and kanji windows and the Textpad (F6 to F8, the context menu), from
// which words go into the stack that the editor edits (the editor takes the paste). While an editor
// runs, the tool windows take their keys and clicks in window groups of their own, as the lookup
// popup does; when it ends they are back in the program's group, where every other modal window
// holds them (the setup above all, whose fills share the kanji windows' reader).
//
// A modal window that runs over the editor (its "Modified entries!" question, a message, the
// target-stack dialog) holds the tool windows too, as any modal window does: for its time they
// are back in the program's group, and a tool window that the learner activates meanwhile (a
// click into it) brings that modal window to the front again, so that it never stays hidden
// behind one. A modal window that stands on a tool window (a message of its own, such as a paste
// that left characters out) is that window's own: the tool windows stay beside the editor.

#include <wx/modalhook.h>

#include <vector>

class wxActivateEvent;
class wxDialog;

class CToolWindowsBesideEditor final : private wxModalDialogHook {
public:
    CToolWindowsBesideEditor();
    ~CToolWindowsBesideEditor() override;
    CToolWindowsBesideEditor(const CToolWindowsBesideEditor&) = delete;
    CToolWindowsBesideEditor& operator=(const CToolWindowsBesideEditor&) = delete;

private:
    int Enter(wxDialog* dialog) override;
    void Exit(wxDialog* dialog) override;
    // Each free tool window in a group of its own (beside the editor) or in the program's, where
    // the modal window that runs holds it.
    void PlaceToolWindows(bool beside);
    void OnToolWindowActivated(wxActivateEvent& event);
    // The window that the ended modal window stood on (the editor, or the main window under the
    // editor) takes the keyboard again, as it had it before.
    static void GiveKeyboardBack(const wxDialog& dialog);

    int m_editors = 0;
    // The modal windows over the editor that hold the tool windows, the innermost last.
    std::vector<wxDialog*> m_holding;
};
