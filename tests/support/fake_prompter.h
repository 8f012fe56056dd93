#pragma once
// A prompter for tests: records every message and answers from a script.

#include "base/prompter.h"

#include <deque>
#include <memory>
#include <vector>

namespace tessra::test {

class FakePrompter final : public IPrompter {
public:
    PromptAnswer MessageBox(const PromptRequest& request) override;

    // Answers given to the next questions, in order; then Ok or Yes.
    void QueueAnswer(PromptAnswer answer) { m_answers.push_back(answer); }

    std::vector<PromptRequest> messages;

private:
    std::deque<PromptAnswer> m_answers;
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
