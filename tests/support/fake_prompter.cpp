#include "tests/support/fake_prompter.h"

namespace tessra::test {

PromptAnswer FakePrompter::MessageBox(const PromptRequest& request)
{
    messages.push_back(request);
    if (!m_answers.empty()) {
        const PromptAnswer answer = m_answers.front();
        m_answers.pop_front();
        return answer;
    }
    const bool question = request.buttons == PromptButtons::YesNo || request.buttons == PromptButtons::YesNoCancel;
    return question ? PromptAnswer::Yes : PromptAnswer::Ok;
}

std::optional<std::string> FakePrompter::AskText(const TextRequest& request)
{
    textRequests.push_back(request);
    if (m_texts.empty()) return std::nullopt;
    std::optional<std::string> text = std::move(m_texts.front());
    m_texts.pop_front();
    return text;
}

std::optional<FileAnswer> FakePrompter::AskFile(const FileRequest& request)
{
    fileRequests.push_back(request);
    if (m_files.empty()) return std::nullopt;
    std::optional<FileAnswer> file = std::move(m_files.front());
    m_files.pop_front();
    return file;
}

ScopedFakePrompter::ScopedFakePrompter() : m_prompter(std::make_shared<FakePrompter>())
{
    InstallPrompter(m_prompter);
}

ScopedFakePrompter::~ScopedFakePrompter()
{
    InstallPrompter(nullptr);
}

}  // namespace tessra::test
