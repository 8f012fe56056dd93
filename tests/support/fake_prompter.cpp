/*
 * Answers prompts from scripts instead of showing dialogs. Each call first records its request,
 * then takes the next answer from the queue for its kind, so the order of scripted answers must
 * match the order of prompts.
 */
#include "tests/support/fake_prompter.h"

namespace tessra::test {

namespace {

// The next scripted answer, or nothing (cancel) once the script is used up.
template <class T>
std::optional<T> NextAnswer(std::deque<std::optional<T>>& answers)
{
    // An empty answer inside the script also means cancel, but uses up its place.
    if (answers.empty()) return std::nullopt;
    std::optional<T> answer = std::move(answers.front());
    answers.pop_front();
    return answer;
}

}  // namespace

PromptAnswer FakePrompter::MessageBox(const PromptRequest& request)
{
    messages.push_back(request);
    if (!m_answers.empty()) {
        const PromptAnswer answer = m_answers.front();
        m_answers.pop_front();
        return answer;
    }
    // An unscripted question is answered Yes, never No or Cancel; a test of a refusal has to
    // script it.
    const bool question = request.buttons == PromptButtons::YesNo || request.buttons == PromptButtons::YesNoCancel;
    return question ? PromptAnswer::Yes : PromptAnswer::Ok;
}

std::optional<std::string> FakePrompter::AskText(const TextRequest& request)
{
    textRequests.push_back(request);
    return NextAnswer(m_texts);
}

std::optional<FileAnswer> FakePrompter::AskFile(const FileRequest& request)
{
    fileRequests.push_back(request);
    return NextAnswer(m_files);
}

std::optional<LogFont> FakePrompter::AskFont(const FontRequest& request)
{
    fontRequests.push_back(request);
    return NextAnswer(m_fonts);
}

std::optional<std::uint32_t> FakePrompter::AskColour(const ColourRequest& request)
{
    colourRequests.push_back(request);
    return NextAnswer(m_colours);
}

ScopedFakePrompter::ScopedFakePrompter() : m_prompter(std::make_shared<FakePrompter>())
{
    // Shares ownership with this object, so the recorded requests stay readable through it.
    InstallPrompter(m_prompter);
}

ScopedFakePrompter::~ScopedFakePrompter()
{
    InstallPrompter(nullptr);
}

}  // namespace tessra::test
