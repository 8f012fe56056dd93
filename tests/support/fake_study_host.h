#pragma once
// A study host for tests: records which window or editor was opened on what.

#include "model/study_host.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace tessra::test {

class FakeStudyHost final : public IStudyHost {
public:
    struct Call {
        std::string what;  // "learn stack", "test selection", "edit", "paste" ...
        CLevelStack* stack = nullptr;
        CStackFile* file = nullptr;
        std::string title;
    };

    void ShowStack(StudyTool tool, CLevelStack& stack) override { calls.push_back({Name(tool) + " stack", &stack, nullptr, {}}); }
    void ShowSelection(StudyTool tool, CStackFile& file) override
    {
        calls.push_back({Name(tool) + " selection", nullptr, &file, {}});
    }
    void EditEntries(CLevelStack& stack, const std::string& title) override
    {
        calls.push_back({"edit", &stack, nullptr, title});
        if (whileEditing) whileEditing(stack);
    }
    void PasteIntoEditor(CLevelStack& stack) override { calls.push_back({"paste", &stack, nullptr, {}}); }

    // Runs while the editor is "open".
    std::function<void(CLevelStack&)> whileEditing;
    std::vector<Call> calls;

private:
    static std::string Name(StudyTool tool)
    {
        switch (tool) {
        case StudyTool::Learn: return "learn";
        case StudyTool::Test: return "test";
        case StudyTool::Match: return "match";
        }
        return {};
    }
};

// Installs a fake study host for the life of the object.
class ScopedFakeStudyHost {
public:
    ScopedFakeStudyHost() : m_host(std::make_shared<FakeStudyHost>()) { InstallStudyHost(m_host); }
    ~ScopedFakeStudyHost() { InstallStudyHost(nullptr); }
    ScopedFakeStudyHost(const ScopedFakeStudyHost&) = delete;
    ScopedFakeStudyHost& operator=(const ScopedFakeStudyHost&) = delete;

    FakeStudyHost* operator->() const { return m_host.get(); }

private:
    std::shared_ptr<FakeStudyHost> m_host;
};

}  // namespace tessra::test
