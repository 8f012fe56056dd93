/*
 * Sends prompts to the installed IPrompter, or else to one that prints message boxes to standard
 * error and answers without waiting for a user. Code that asks a question therefore runs on
 * without a window, along its Yes branch.
 */
#include "base/prompter.h"

#include "base/code_page.h"

#include <cstdio>

namespace tessra {
namespace {

class StderrPrompter final : public IPrompter {
public:
    PromptAnswer MessageBox(const PromptRequest& request) override
    {
        std::fprintf(stderr, "[%s] %s\n", request.caption.c_str(), request.text.c_str());
        switch (request.buttons) {
        case PromptButtons::YesNo:
        // Yes rather than Ok, because Ok is not among the buttons of these boxes; OkCancel takes
        // the default case.
        case PromptButtons::YesNoCancel: return PromptAnswer::Yes;
        default: return PromptAnswer::Ok;
        }
    }
    std::optional<std::string> AskText(const TextRequest&) override { return std::nullopt; }
    std::optional<FileAnswer> AskFile(const FileRequest&) override { return std::nullopt; }
    std::optional<LogFont> AskFont(const FontRequest&) override { return std::nullopt; }
    std::optional<std::uint32_t> AskColour(const ColourRequest&) override { return std::nullopt; }
};

std::shared_ptr<IPrompter>& InstalledPrompter()
{
    static std::shared_ptr<IPrompter> prompter = std::make_shared<StderrPrompter>();
    return prompter;
}

}  // namespace

IPrompter& Prompter()
{
    return *InstalledPrompter();
}

void InstallPrompter(std::shared_ptr<IPrompter> prompter)
{
    InstalledPrompter() = prompter ? std::move(prompter) : std::make_shared<StderrPrompter>();
}

std::string ToPromptText(std::string_view utf8)
{
    // Characters that Shift-JIS lacks become "?", so the result is for display; a path converted
    // here may no longer name its file.
    return Utf8ToCodePage(kCodePageShiftJis, utf8);
}

void ShowMessage(const std::string& text, const std::string& caption, PromptIcon icon)
{
    // The answer is dropped, since a box with one button decides nothing.
    Prompter().MessageBox({text, caption, PromptButtons::Ok, icon});
}

}  // namespace tessra
