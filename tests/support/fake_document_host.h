#pragma once
// A document host for tests: records what the model asks of its document.

#include "model/document_host.h"

#include <string>
#include <vector>

namespace tessra::test {

class FakeDocumentHost final : public IDocumentHost {
public:
    void SetModifiedFlag(bool flag) override
    {
        modified = flag;
        ++modifiedCalls;
    }
    std::string GetPathName() const override { return path; }
    void UpdateAllViews() override { ++viewUpdates; }
    void PostCommand(int commandId) override { postedCommands.push_back(commandId); }

    bool modified = false;
    int modifiedCalls = 0;
    int viewUpdates = 0;
    std::string path = "/home/user/Words.tsq";
    std::vector<int> postedCommands;
};

}  // namespace tessra::test
