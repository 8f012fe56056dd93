#pragma once
// A prompter for tests: records every message and answers from a script.

#include "base/prompter.h"

#include <deque>
#include <memory>
#include <optional>
#include <vector>

namespace tessra::test {

class FakePrompter final : public IPrompter {
public:
    PromptAnswer MessageBox(const PromptRequest& request) override;
    std::optional<std::string> AskText(const TextRequest& request) override;
    std::optional<FileAnswer> AskFile(const FileRequest& request) override;
    std::optional<LogFont> AskFont(const FontRequest& request) override;
    std::optional<std::uint32_t> AskColour(const ColourRequest& request) override;

    // Answers given to the next questions, in order; then Ok or Yes.
    void QueueAnswer(PromptAnswer answer) { m_answers.push_back(answer); }
    // Answers to the next text requests, in order (nothing = cancel); then cancel.
    void QueueText(std::optional<std::string> text) { m_texts.push_back(std::move(text)); }
    // Answers to the next file requests, in order (nothing = cancel); then cancel.
    void QueueFile(std::optional<FileAnswer> file) { m_files.push_back(std::move(file)); }
    // Answers to the next font and colour requests, in order (nothing = cancel); then cancel.
    void QueueFont(std::optional<LogFont> font) { m_fonts.push_back(std::move(font)); }
    void QueueColour(std::optional<std::uint32_t> colour) { m_colours.push_back(colour); }

    std::vector<PromptRequest> messages;
    std::vector<TextRequest> textRequests;
    std::vector<FileRequest> fileRequests;
    std::vector<FontRequest> fontRequests;
    std::vector<ColourRequest> colourRequests;

private:
    std::deque<PromptAnswer> m_answers;
    std::deque<std::optional<std::string>> m_texts;
    std::deque<std::optional<FileAnswer>> m_files;
    std::deque<std::optional<LogFont>> m_fonts;
    std::deque<std::optional<std::uint32_t>> m_colours;
};

// Installs a fake prompter for the life of the object and restores the default afterwards.
class ScopedFakePrompter {
public:
    ScopedFakePrompter();
    ~ScopedFakePrompter();
    ScopedFakePrompter(const ScopedFakePrompter&) = delete;
    ScopedFakePrompter& operator=(const ScopedFakePrompter&) = delete;

    FakePrompter* operator->() { return m_prompter.get(); }
    FakePrompter& operator*() { return *m_prompter; }

private:
    std::shared_ptr<FakePrompter> m_prompter;
};

}  // namespace tessra::test
