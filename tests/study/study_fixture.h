#pragma once
// The stage of the study tests: a document with lessons of five grades, entries whose colour value
// is their failure count, a fixed "now" (Thursday, 5 March 2026, 12:00 local time) and a fresh
// board selection.

#include "base/clock.h"
#include "base/random.h"
#include "model/board_selection.h"
#include "model/lesson_row.h"
#include "model/level_stack.h"
#include "model/stack_entry.h"
#include "model/stack_file.h"
#include "tests/support/fake_document_host.h"
#include "tests/support/test_document.h"

#include <gtest/gtest.h>

#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace tessra::test {

constexpr Seconds kStudyNow = 1772708400;  // 2026-03-05 12:00 CET

using StudyDocument = TestDocument;

// An entry "<word>" with readings "<word>-r", "<word>-m", "<word>-c", tested 3 days ago with one
// success and `failures` failures.
inline CStackEntry* AddWord(CLevelStack* stack, const std::string& word, int failures = 0)
{
    auto* entry = new CStackEntry();
    entry->SetAttr1(word);
    entry->SetAttr2(word + "-r");
    entry->SetAttr3(word + "-m");
    entry->SetAttr4(word + "-c");
    entry->SetFailures(failures);
    entry->SetSuccesses(1);
    entry->SetRefreshDate(kStudyNow - 3 * kSecondsPerDay);
    stack->AddEntry(entry, 0);
    return entry;
}

// Fixed clock, seeded randomness and an empty board selection for each test.
class StudyTest : public ::testing::Test {
protected:
    StudyTest()
    {
        InstallClock(std::make_shared<FixedClock>(kStudyNow));
        SeedRandomSource(7);
        CBoardSelection::Instance().Reset();
    }
    ~StudyTest() override
    {
        CBoardSelection::Instance().Reset();
        InstallRandomSource(nullptr);
        InstallClock(nullptr);
    }
};

}  // namespace tessra::test
