// Imports arbitrary bytes as a file of each import format into a stack. The first byte chooses the
// format (1 to 4, or another number, which must change nothing). Nothing may crash, every line of
// the format must give an entry (from a UTF-8 or EUC file perhaps without characters that a column's
// code page cannot hold), and an import that adds nothing must leave the stack and the file's modified
// flag alone.

#include "base/clock.h"
#include "base/code_page.h"
#include "base/windows_text.h"
#include "fuzz/counting_prompter.h"
#include "japanese/exchange_formats.h"
#include "model/exchange_text.h"
#include "japanese/language_port.h"
#include "model/lesson_row.h"
#include "model/level_stack.h"
#include "model/stack_entry.h"
#include "model/stack_file.h"
#include "tests/support/fake_document_host.h"

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>

namespace {

void Check(bool condition)
{
    if (!condition) std::abort();
}

// The Japanese formats' code pages, and a dictionary line split at its blank, brackets and slashes.
class FuzzLanguagePort final : public ILanguagePort {
public:
    int ExportCodePage(int format) override { return JapaneseExportCodePage(format); }
    int ImportCodePage(int format) override { return JapaneseImportCodePage(format); }
    bool RecognisesUtf8Import(int format) override { return IsJapaneseCodePageImport(format); }
    std::string MakeEdictEntry(const std::string& k, const std::string& r, const std::string& m) override
    {
        return k + " [" + r + "] /" + m + "/";
    }
    void SplitEdictEntry(const std::string& line, std::string& k, std::string& r, std::string& m) override
    {
        k = line.substr(0, line.find(' '));
        const std::size_t open = line.find('[');
        const std::size_t close = open == std::string::npos ? open : line.find(']', open);
        r = close == std::string::npos ? std::string() : line.substr(open + 1, close - open - 1);
        const std::size_t slash = line.find('/');
        m = slash == std::string::npos ? std::string() : line.substr(slash + 1);
    }
    // The delimiters are ASCII, which no byte of a UTF-8 or EUC-JP character is.
    void SplitEdictEntryInCodePage(const std::string& line, int, std::string& k, std::string& r, std::string& m) override
    {
        SplitEdictEntry(line, k, r, m);
    }
};

int GoodLines(const std::string& text, int format)
{
    int good = 0;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) good += !IsBlankExchangeLine(line) && IsImportLine(line, format) ? 1 : 0;
    return good;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const bool installed = [] {
        tessra::InstallClock(std::make_shared<tessra::FixedClock>(1711879200));
        tessra::InstallPrompter(std::make_shared<CountingPrompter>());
        InstallLanguagePort(std::make_shared<FuzzLanguagePort>());
        return true;
    }();
    (void)installed;
    if (size == 0) return 0;
    const int format = data[0] % 6;
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);

    tessra::test::FakeDocumentHost host;
    CStackFile file;
    file.SetDocument(&host);
    auto lesson = std::make_unique<CLessonRow>();
    lesson->SetName("Fuzz", false);
    lesson->CompleteStacks();
    CLessonRow* row = file.AddLesson(std::move(lesson));
    CLevelStack* stack = row->FindStack(2);

    const CLevelStack::ImportResult result = stack->ReadFileEntries(text, format);
    Check(stack->GetEntryCount() == result.added);
    Check(result.added >= 0 && result.skipped >= 0 && result.leftOut >= 0 && result.leftOut <= result.added);
    // The lines as a text-mode stream reads them; a UTF-8 file loses its byte order mark.
    std::string lines = tessra::FromWindowsLineEnds(text);
    const bool utf8 = IsJapaneseCodePageImport(format) && tessra::IsNonAsciiUtf8(lines);
    if (utf8 && lines.starts_with("\xEF\xBB\xBF")) lines.erase(0, 3);
    if (!utf8 && JapaneseImportCodePage(format) == tessra::kCodePageNone) Check(result.leftOut == 0);
    if (format >= 1 && format <= 4) Check(result.added == GoodLines(lines, format));
    else Check(result.added == 0 && result.skipped == 0);
    Check(host.modified == (result.added > 0));
    for (const CStackEntry* entry : stack->GetEntries()) Check(entry->GetOwner() == stack);
    Check(row->GetEntryCount() == result.added);
    return 0;
}
