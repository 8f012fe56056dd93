#pragma once
// The program's HTML help book (resources/help): its contents and its topics, shown in the help
// viewer of wxWidgets. The book is looked up in the program's data folder (program_data.h).

#include <memory>
#include <string>

class wxHtmlHelpController;

class CHelpBook {
public:
    // The topics that the help commands open.
    static constexpr const char* kTopicJpnTools = "General/Yomalith.htm";
    static constexpr const char* kTopicTutorials = "Tutorials/tsqTutorials.htm";
    // Until the product has a web site, its two web pages are pages of the book.
    static constexpr const char* kTopicWordLists = "General/WordLists.htm";
    static constexpr const char* kTopicUpdates = "General/Updates.htm";
    // The Debian packages of the dictionary files and the Japanese font.
    static constexpr const char* kTopicDictionaryFiles = "General/DictionaryFiles.htm";

    CHelpBook();
    ~CHelpBook();
    CHelpBook(const CHelpBook&) = delete;
    CHelpBook& operator=(const CHelpBook&) = delete;

    // The project file (tessra.hhp) of the book; empty when none is found.
    static std::string FindBookFile();

    // Opens the book at its first page / at a topic; false (nothing shown) when the book cannot be
    // loaded or has no such topic.
    bool ShowContents();
    bool ShowTopic(const std::string& topic);

    // The viewer, once the book was shown (null before).
    wxHtmlHelpController* GetController() const { return m_controller.get(); }

private:
    bool Load();
    // The viewer's frame that was closed over a modal dialog is only hidden: it shows again.
    void ShowHiddenViewer();

    std::unique_ptr<wxHtmlHelpController> m_controller;
    bool m_loaded = false;
};
