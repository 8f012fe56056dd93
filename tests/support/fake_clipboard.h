#pragma once
// A clipboard for tests: holds the stack text in memory, and can be told to refuse it. Text that a
// test puts into stackText itself comes without the code pages of its columns, as from an older
// version of the program.

#include "model/clipboard_port.h"

#include <memory>

namespace tessra::test {

class FakeClipboard final : public IClipboard {
public:
    bool SetStackText(const std::string& text, const ColumnCodePages& codePages) override
    {
        ++setCalls;
        if (failSet) return false;
        stackText = text;
        columns = codePages;
        columnsGiven = true;
        return true;
    }
    std::optional<ClipboardStackText> GetStackText() override
    {
        if (!stackText) return std::nullopt;
        return ClipboardStackText{*stackText, columnsGiven ? std::optional(columns) : std::nullopt};
    }
    bool IsStackTextAvailable() override { return stackText.has_value(); }
    bool IsTextAvailable() override { return stackText.has_value() || plainText.has_value(); }

    bool failSet = false;
    int setCalls = 0;
    std::optional<std::string> stackText;
    ColumnCodePages columns{};  // the code pages the text was put there with
    bool columnsGiven = false;
    std::optional<std::string> plainText;
};

// Installs a fake clipboard for the life of the object.
class ScopedFakeClipboard {
public:
    ScopedFakeClipboard() : m_clipboard(std::make_shared<FakeClipboard>()) { InstallClipboard(m_clipboard); }
    ~ScopedFakeClipboard() { InstallClipboard(nullptr); }
    ScopedFakeClipboard(const ScopedFakeClipboard&) = delete;
    ScopedFakeClipboard& operator=(const ScopedFakeClipboard&) = delete;

    FakeClipboard* operator->() const { return m_clipboard.get(); }

private:
    std::shared_ptr<FakeClipboard> m_clipboard;
};

}  // namespace tessra::test
