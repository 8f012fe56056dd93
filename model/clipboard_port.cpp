#include "model/clipboard_port.h"

namespace {

// No clipboard at all: putting text fails, nothing can be read.
class CAbsentClipboard final : public IClipboard {
public:
    bool SetStackText(const std::string&) override { return false; }
    std::optional<std::string> GetStackText() override { return std::nullopt; }
    bool IsStackTextAvailable() override { return false; }
    std::optional<std::string> GetPlainText() override { return std::nullopt; }
};

std::shared_ptr<IClipboard>& InstalledClipboard()
{
    static std::shared_ptr<IClipboard> clipboard = std::make_shared<CAbsentClipboard>();
    return clipboard;
}

}  // namespace

IClipboard& ClipboardPort()
{
    return *InstalledClipboard();
}

void InstallClipboard(std::shared_ptr<IClipboard> clipboard)
{
    InstalledClipboard() = clipboard ? std::move(clipboard) : std::make_shared<CAbsentClipboard>();
}
