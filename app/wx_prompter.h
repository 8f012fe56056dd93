#pragma once
// The prompter of the windows: message boxes, the one-line input dialog and the file dialogs. The
// program installs it at start-up; every message box and question of the program goes through it
// (tests install their own and answer in its place).

#include "base/prompter.h"

#include <functional>
#include <string>

class wxString;

class CWxPrompter final : public tessra::IPrompter {
public:
    tessra::PromptAnswer MessageBox(const tessra::PromptRequest& request) override;
    std::optional<std::string> AskText(const tessra::TextRequest& request) override;
    std::optional<tessra::FileAnswer> AskFile(const tessra::FileRequest& request) override;
    // GTK's chooser cannot limit the sizes: the caller checks them.
    std::optional<tessra::LogFont> AskFont(const tessra::FontRequest& request) override;
    std::optional<std::uint32_t> AskColour(const tessra::ColourRequest& request) override;
};

// A file-dialog filter "description|pattern|description|pattern|" as wxWidgets takes it.
wxString FileDialogWildcard(const std::string& filter);
