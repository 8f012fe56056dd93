/*
 * Keeps the process's one print host in a function-local static and falls back to a printerless
 * host while that pointer is empty.
 */
#include "model/print_host.h"

#include <utility>

namespace {

class CNoPrinterHost final : public IPrintHost {
public:
    PrintOutcome Print(IPrintDocument&) override { return PrintOutcome::NoDevice; }
};

std::shared_ptr<IPrintHost>& InstalledHost()
{
    static std::shared_ptr<IPrintHost> host;
    return host;
}

}  // namespace

IPrintHost& PrintHost()
{
    static CNoPrinterHost noPrinter;
    const std::shared_ptr<IPrintHost>& host = InstalledHost();
    // The reference carries no ownership, so a later install may end its host.
    return host ? *host : noPrinter;
}

void InstallPrintHost(std::shared_ptr<IPrintHost> host)
{
    InstalledHost() = std::move(host);
}
