#pragma once
// The prompter of the fuzz targets: counts the messages, answers every question with its first
// answer and cancels text, file, font and colour requests.

#include "base/prompter.h"

class CountingPrompter final : public tessra::IPrompter {
public:
    tessra::PromptAnswer MessageBox(const tessra::PromptRequest& request) override
    {
        ++messages;
        const bool question = request.buttons == tessra::PromptButtons::YesNo ||
                              request.buttons == tessra::PromptButtons::YesNoCancel;
        return question ? tessra::PromptAnswer::Yes : tessra::PromptAnswer::Ok;
    }
    std::optional<std::string> AskText(const tessra::TextRequest&) override { return std::nullopt; }
    std::optional<tessra::FileAnswer> AskFile(const tessra::FileRequest&) override { return std::nullopt; }
    std::optional<tessra::LogFont> AskFont(const tessra::FontRequest&) override { return std::nullopt; }
    std::optional<std::uint32_t> AskColour(const tessra::ColourRequest&) override { return std::nullopt; }

    int messages = 0;
};
