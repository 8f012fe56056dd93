/*
 * Holds the shared language support in a function-local static, makes a plain CLanguageSupport at
 * the first request when none is set, and passes each change, a reset as null, on to
 * InstallLanguagePort.
 */
#include "japanese/wx/language_support.h"

namespace {

std::shared_ptr<CLanguageSupport>& Installed()
{
    static std::shared_ptr<CLanguageSupport> support;
    return support;
}

}  // namespace

std::shared_ptr<CLanguageSupport> GetLanguageSupport()
{
    if (!Installed()) SetLanguageSupport(std::make_shared<CLanguageSupport>());
    return Installed();
}

void SetLanguageSupport(std::shared_ptr<CLanguageSupport> support)
{
    Installed() = support;
    InstallLanguagePort(std::move(support));
}

void ResetLanguageSupport()
{
    Installed().reset();
    InstallLanguagePort(nullptr);
}
