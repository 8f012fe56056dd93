#pragma once
// CDocToolWindowManager: the tool-window manager that knows the documents. The tool windows hand
// it what they found: a list of entries becomes a new document, and the entries that a tool window
// put on the clipboard are pasted into the one stack selected on the board, with an outline
// zooming from the tool window to the stack's button.

#include "dictionary/wx/jpn_tool_window_manager.h"

#include <optional>

class CLevelStack;

class CDocToolWindowManager : public CJpnToolWindowManager {
public:
    explicit CDocToolWindowManager(bool docked);

    // "A new file containing the list will be created.", then a new document whose first lesson is
    // named after the date and time and whose level-3 stack takes the entries, sorted.
    bool GenerateList(std::vector<std::unique_ptr<CStackEntry>> entries) override;
    // Pastes the clipboard's entries into the one selected stack and zooms from `from` to its
    // button (or to the screen's bottom-right corner when the button lies off the screen).
    bool AddToStack(const tessra::Rect& from) override;

    // The screen rectangle of a stack's button on the board that shows it; nothing when no board
    // shows the stack.
    static std::optional<tessra::Rect> StackButtonOnScreen(const CLevelStack& stack);
};

// Makes the document-side manager (docked or not) for the main window, lets it make its windows
// and installs it as the process-wide manager in place of the previous one, whose windows go.
void InstallDocToolWindowManager(bool docked);
