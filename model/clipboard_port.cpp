/*
 * Keeps the one clipboard the process works with and fetches paste text from it. ClipboardPort and
 * InstallClipboard share a single slot that starts with the absent clipboard and is never null, so
 * callers can use the port before anything is installed.
 */
#include "model/clipboard_port.h"

#include "base/prompter.h"
#include "model/exchange_text.h"

namespace {

// No clipboard at all: putting text fails, nothing can be read.
class CAbsentClipboard final : public IClipboard {
public:
    bool SetStackText(const std::string&, const ColumnCodePages&) override { return false; }
    std::optional<ClipboardStackText> GetStackText() override { return std::nullopt; }
    bool IsStackTextAvailable() override { return false; }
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
    // A reference from ClipboardPort must not be kept across this call, because the slot gives up
    // its share of the previous clipboard here.
    InstalledClipboard() = clipboard ? std::move(clipboard) : std::make_shared<CAbsentClipboard>();
}

std::optional<ClipboardStackText> StackTextToPaste()
{
    std::optional<ClipboardStackText> text = ClipboardPort().GetStackText();
    if (!text) return std::nullopt;
    // The size is tested first, so an oversized text is refused without its lines being scanned.
    if (text->text.size() > kMaxExchangeTextBytes || CountForeignLines(text->text, kStackExchangeImport) > 0) {
        tessra::ShowMessage("The clipboard does not hold entries of a stack. Nothing was pasted.", "Error",
                            tessra::PromptIcon::Error);
        return std::nullopt;
    }
    return text;
}
