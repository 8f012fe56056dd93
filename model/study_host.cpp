/*
 * Holds the one study host of the process, starting with a host whose methods do nothing.
 */
#include "model/study_host.h"

namespace {

class CAbsentStudyHost final : public IStudyHost {
public:
    void ShowStack(StudyTool, CLevelStack&) override {}
    void ShowSelection(StudyTool, CStackFile&) override {}
    void EditEntries(CLevelStack&, const std::string&) override {}
    void PasteIntoEditor(CLevelStack&) override {}
};

std::shared_ptr<IStudyHost>& InstalledHost()
{
    static std::shared_ptr<IStudyHost> host = std::make_shared<CAbsentStudyHost>();
    return host;
}

}  // namespace

IStudyHost& StudyHost()
{
    return *InstalledHost();
}

void InstallStudyHost(std::shared_ptr<IStudyHost> host)
{
    // Null is turned into a do-nothing host, so StudyHost can dereference the pointer without a
    // check. References obtained earlier may dangle once the host is replaced.
    InstalledHost() = host ? std::move(host) : std::make_shared<CAbsentStudyHost>();
}
