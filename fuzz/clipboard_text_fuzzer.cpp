// Pastes arbitrary bytes as the clipboard's stack exchange text into a stack. The paste takes the
// text whole or not at all: either an entry for every non-blank line and no message, or no entry
// and one message. What was pasted, copied and pasted again, gives the same entries; pasted from a
// document whose columns have other code pages, it still gives an entry for every line.

#include "base/clock.h"
#include "base/code_page.h"
#include "fuzz/counting_prompter.h"
#include "model/clipboard_port.h"
#include "model/exchange_text.h"
#include "model/lesson_row.h"
#include "model/level_stack.h"
#include "model/stack_entry.h"
#include "model/stack_file.h"
#include "tests/support/fake_clipboard.h"
#include "tests/support/fake_document_host.h"

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

void Check(bool condition)
{
    if (!condition) std::abort();
}

int NonBlankLines(const std::string& text)
{
    int count = 0;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t end = text.find('\n', start);
        const std::string line = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        count += IsBlankExchangeLine(line) ? 0 : 1;
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return count;
}

std::vector<std::string> Contents(const CLevelStack& stack)
{
    std::vector<std::string> contents;
    for (const CStackEntry* entry : stack.GetEntries()) {
        contents.push_back(entry->GetAttr1() + '\x01' + entry->GetAttr2() + '\x01' + entry->GetAttr3() + '\x01' +
                           entry->GetAttr4() + '\x01' + std::to_string(entry->GetSuccesses()) + '\x01' +
                           std::to_string(entry->GetFailures()));
    }
    return contents;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static std::shared_ptr<CountingPrompter> prompter = std::make_shared<CountingPrompter>();
    static std::shared_ptr<tessra::test::FakeClipboard> clipboard = std::make_shared<tessra::test::FakeClipboard>();
    static const bool installed = [] {
        tessra::InstallClock(std::make_shared<tessra::FixedClock>(1711879200));
        tessra::InstallPrompter(prompter);
        InstallClipboard(clipboard);
        return true;
    }();
    (void)installed;
    const std::string text(reinterpret_cast<const char*>(data), size);

    tessra::test::FakeDocumentHost host;
    CStackFile file;
    file.SetDocument(&host);
    auto lesson = std::make_unique<CLessonRow>();
    lesson->SetName("Fuzz", false);
    lesson->CompleteStacks();
    CLessonRow* row = file.AddLesson(std::move(lesson));
    CLevelStack* first = row->FindStack(1);
    CLevelStack* second = row->FindStack(2);

    prompter->messages = 0;
    clipboard->stackText = text;
    clipboard->columnsGiven = false;
    first->PasteCommand();
    const int lines = NonBlankLines(text);
    if (first->GetEntryCount() == 0) {
        Check(prompter->messages == (lines > 0 ? 1 : 0));
        Check(!host.modified);
        return 0;
    }
    Check(first->GetEntryCount() == lines);
    Check(prompter->messages == 0);
    Check(host.modified);

    Check(first->CopyEntriesToClipboard());
    second->PasteCommand();
    Check(prompter->messages == 0);
    Check(Contents(*second) == Contents(*first));

    // The same text from a document whose meaning column is Western: every line still brings its
    // entry, and what its column here cannot hold is told once at most.
    clipboard->stackText = text;
    clipboard->columns = {tessra::kCodePageShiftJis, tessra::kCodePageShiftJis, tessra::kCodePageWestern,
                          tessra::kCodePageShiftJis};
    clipboard->columnsGiven = true;
    CLevelStack* third = row->FindStack(3);
    third->PasteCommand();
    Check(third->GetEntryCount() == lines);
    Check(prompter->messages <= 1);
    return 0;
}
