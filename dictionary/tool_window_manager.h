#pragma once
// The tool-window manager: the process-wide owner of the four tool windows (dictionary window, kanji
// information, kanji selection, Textpad) through which the language support and the charset
// supports reach them. This base has no windows: every request that would show one answers "This
// feature is not supported here." ("Not available"); the program installs the manager that owns the
// real windows.

#include "base/rect.h"

#include <memory>
#include <string>
#include <vector>

class CStackEntry;

class CToolWindowManager {
public:
    // Window indexes.
    enum : int { kListCreator = 0, kKanjiInfo = 1, kKanjiSelection = 2, kTextpad = 3 };

    virtual ~CToolWindowManager() = default;

    // The installed manager; a base manager is made on first use.
    static std::shared_ptr<CToolWindowManager> GetInstance();
    // Installs a manager (null: the next GetInstance makes a base one again).
    static void SetInstance(std::shared_ptr<CToolWindowManager> manager);
    static void Release();

    // Makes the tool windows; the base has none.
    virtual void CreateAll() {}

    // Shows (show true) or hides the window of the index; an index outside 0 to 3 does nothing.
    virtual void ShowToolWindow(int index, bool show);
    virtual bool IsToolWindowVisible(int index);
    void ToggleToolWindow(int index);

    // The dictionary window for the text: analyze non-zero analyses it as an inflected word.
    virtual void ShowListCreator(const std::string& text, int analyze);
    virtual void ShowKanjiSelection(const std::string& text);
    virtual void ShowKanjiInfo(const std::string& text);
    // Empties the kanji information window.
    virtual void ClearKanjiInfo() {}
    // The Textpad: its selection replaced by the text, or the text appended as a line.
    virtual void SetTextpadText(const std::string& /*text*/) {}
    virtual void AppendTextpadText(const std::string& /*text*/) {}
    // Bring the window to the front and hand it the clipboard's text.
    virtual void ActivateListCreator();
    virtual void ActivateKanjiInfo();
    virtual void ActivateKanjiSelection();
    // Idle update of the windows' controls.
    virtual void OnIdleUpdateCmdUI() {}

    // The documents' side. A new document whose level-3 stack takes the entries (they belong to it
    // then; entries that find no document are deleted); false when no document took them.
    virtual bool GenerateList(std::vector<std::unique_ptr<CStackEntry>> entries);
    // Pastes the stack exchange text on the clipboard into the one selected stack, with a zoom
    // from the asking window's screen rectangle; false when nothing was pasted.
    virtual bool AddToStack(const tessra::Rect& from);
    // What a tool window does to add entries to the selected stack: puts them on the clipboard,
    // then AddToStack. A refused clipboard is reported, and nothing is pasted.
    bool AddEntriesToStack(const std::vector<CStackEntry*>& entries, const tessra::Rect& from);

    // The message of a request that cannot be served here: "This feature is not supported here."
    static void ReportNotSupported();
};
