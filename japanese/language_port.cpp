/*
 * Holds the process-wide pointer to the language services, which is never null because a neutral
 * object replaces a null one.
 */
#include "japanese/language_port.h"

namespace {

std::shared_ptr<ILanguagePort>& InstalledPort()
{
    static std::shared_ptr<ILanguagePort> port = std::make_shared<CNeutralLanguagePort>();
    return port;
}

}  // namespace

ILanguagePort& LanguagePort()
{
    return *InstalledPort();
}

void InstallLanguagePort(std::shared_ptr<ILanguagePort> port)
{
    InstalledPort() = port ? std::move(port) : std::make_shared<CNeutralLanguagePort>();
}
