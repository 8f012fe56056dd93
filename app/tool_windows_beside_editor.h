#pragma once
// The tool windows beside the entry editor. The editor runs modal over the main window, and its
// fields reach the dictionary and kanji windows and the Textpad (F6 to F8, the context menu), from
// which words go into the stack that the editor edits (the editor takes the paste). While an editor
// runs, the tool windows take their keys and clicks in window groups of their own, as the lookup
// popup does; when it ends they are back in the program's group, where every other modal window
// holds them (the setup above all, whose fills share the kanji windows' reader).

#include <wx/modalhook.h>

class CToolWindowsBesideEditor final : private wxModalDialogHook {
public:
    CToolWindowsBesideEditor();
    ~CToolWindowsBesideEditor() override;
    CToolWindowsBesideEditor(const CToolWindowsBesideEditor&) = delete;
    CToolWindowsBesideEditor& operator=(const CToolWindowsBesideEditor&) = delete;

private:
    int Enter(wxDialog* dialog) override;
    void Exit(wxDialog* dialog) override;
    // Each free tool window in a group of its own (beside) or in the program's.
    static void PlaceToolWindows(bool beside);
};
