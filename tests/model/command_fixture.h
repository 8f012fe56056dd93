#pragma once
// The stage of the command tests: documents with lessons and entries, a fixed "now" (Thursday,
// 5 March 2026, 12:00 local time), and fakes for the prompter, the clipboard and the study host.

#include "base/clock.h"
#include "base/code_page.h"
#include "base/lead_bytes.h"
#include "model/board_selection.h"
#include "japanese/language_port.h"
#include "model/lesson_row.h"
#include "model/level_stack.h"
#include "model/stack_entry.h"
#include "model/stack_file.h"
#include "tests/support/fake_clipboard.h"
#include "tests/support/fake_document_host.h"
#include "tests/support/test_document.h"
#include "tests/support/fake_prompter.h"
#include "tests/support/fake_study_host.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace tessra::test {

constexpr Seconds kNow = 1772708400;  // 2026-03-05 12:00 CET

// One open document with its host.
using Document = TestDocument;

// An entry of the stack: attributes "<word>", "<word>-r", "<word>-m", "<word>-c", failures as the
// value, tested `age` days ago with one success.
inline CStackEntry* AddWord(CLevelStack* stack, const std::string& word, int failures = 0, int age = 1)
{
    auto* entry = new CStackEntry();
    entry->SetAttr1(word);
    entry->SetAttr2(word + "-r");
    entry->SetAttr3(word + "-m");
    entry->SetAttr4(word + "-c");
    entry->SetFailures(failures);
    entry->SetSuccesses(1);
    entry->SetRefreshDate(kNow - static_cast<Seconds>(age) * kSecondsPerDay);
    stack->AddEntry(entry, 1);
    return entry;
}

// The answer of a file dialog.
inline FileAnswer Chosen(const std::string& path, int format)
{
    FileAnswer answer;
    answer.path = path;
    answer.filterIndex = format;
    return answer;
}

// Everything an entry carries through the exchange lines.
inline std::string Describe(const CStackEntry& entry)
{
    return entry.GetAttr1() + "|" + entry.GetAttr2() + "|" + entry.GetAttr3() + "|" + entry.GetAttr4() + "|" +
           std::to_string(entry.GetAgeDays()) + "|" + std::to_string(entry.GetSuccesses()) + "|" +
           std::to_string(entry.GetFailures());
}

inline std::vector<std::string> Describe(const CLevelStack* stack)
{
    std::vector<std::string> lines;
    for (const CStackEntry* entry : stack->GetEntries()) lines.push_back(Describe(*entry));
    return lines;
}

// Language services whose EUC formats convert through the program's codec, with dictionary lines
// "kanji [reading] /meaning/".
class EucLanguagePort final : public ILanguagePort {
public:
    int ExportCodePage(int format) override { return format >= 2 && format <= 4 ? kCodePageEucJp : kCodePageNone; }
    int ImportCodePage(int format) override { return format == 2 || format == 3 ? kCodePageEucJp : kCodePageNone; }
    bool RecognisesUtf8Import(int format) override { return format >= 1 && format <= 3; }
    std::string MakeEdictEntry(const std::string& kanji, const std::string& reading, const std::string& meaning) override
    {
        return kanji + " [" + reading + "] /" + meaning + "/";
    }
    void SplitEdictEntry(const std::string& line, std::string& kanji, std::string& reading, std::string& meaning) override
    {
        Split(kCodePageShiftJis, line, kanji, reading, meaning);
    }
    void SplitEdictEntryInCodePage(const std::string& line, int codePage, std::string& kanji, std::string& reading,
                                   std::string& meaning) override
    {
        Split(codePage, line, kanji, reading, meaning);
    }
    std::string BuildImportFilter() override { return "sjis|*.*|euc|*.*|edict|*.*|"; }
    std::string BuildExportFilter() override { return "sjis|*.*|jfc|*.jfc|euc|*.jfc|edict|*.*|"; }

private:
    static void Split(int codePage, const std::string& line, std::string& kanji, std::string& reading, std::string& meaning)
    {
        const std::size_t blank = FindSingleByte(codePage, line, ' ');
        kanji = line.substr(0, blank);
        const std::size_t open = FindSingleByte(codePage, line, '[');
        const std::size_t close = open == std::string::npos ? open : FindSingleByte(codePage, line, ']', open);
        reading = close == std::string::npos ? std::string() : line.substr(open + 1, close - open - 1);
        const std::size_t first = FindSingleByte(codePage, line, '/');
        const std::size_t last = line.rfind('/');
        meaning = first != std::string::npos && last > first ? line.substr(first + 1, last - first - 1) : std::string();
    }
};

class CommandTest : public testing::Test {
protected:
    CommandTest()
    {
        InstallClock(std::make_shared<FixedClock>(kNow));
        CBoardSelection::Instance().Reset();
    }
    ~CommandTest() override
    {
        CBoardSelection::Instance().Reset();
        InstallClock(nullptr);
        InstallLanguagePort(nullptr);
    }

    ScopedFakePrompter m_prompter;
    ScopedFakeClipboard m_clipboard;
    ScopedFakeStudyHost m_study;
};

}  // namespace tessra::test
