#pragma once
// The prompter port: every message box and question of the program goes through it, so that the
// windows show them and tests answer them. The GUI installs its prompter at start-up.

#include <memory>
#include <string>

namespace tessra {

enum class PromptButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class PromptIcon { None, Information, Warning, Error, Question };
enum class PromptAnswer { Ok, Cancel, Yes, No };

struct PromptRequest {
    std::string text;     // in the code page of the system (ASCII for the model's own texts)
    std::string caption;
    PromptButtons buttons = PromptButtons::Ok;
    PromptIcon icon = PromptIcon::None;
};

class IPrompter {
public:
    virtual ~IPrompter() = default;
    virtual PromptAnswer MessageBox(const PromptRequest& request) = 0;
};

// The process-wide prompter. Until one is installed, messages go to standard error and every
// question gets its first answer (Ok or Yes).
IPrompter& Prompter();
// Installs a prompter for the process; null restores the standard-error prompter.
void InstallPrompter(std::shared_ptr<IPrompter> prompter);

// Shorthand for the common case: a text, a caption, an OK button.
void ShowMessage(const std::string& text, const std::string& caption, PromptIcon icon = PromptIcon::None);

}  // namespace tessra
