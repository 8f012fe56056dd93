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

ScopedFakePrompter::ScopedFakePrompter() : m_prompter(std::make_shared<FakePrompter>())
{
    InstallPrompter(m_prompter);
}

ScopedFakePrompter::~ScopedFakePrompter()
{
    InstallPrompter(nullptr);
}

}  // namespace tessra::test
