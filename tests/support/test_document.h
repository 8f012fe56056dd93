#pragma once
// An open document for model-level tests: a stack file with a fake document host, lessons added by
// name with their five stacks, and the entries' colour value being their failure count.

#include "model/lesson_row.h"
#include "model/level_stack.h"
#include "model/stack_entry.h"
#include "model/stack_file.h"
#include "tests/support/fake_document_host.h"

#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace tessra::test {

struct TestDocument {
    TestDocument()
    {
        file.SetDocument(&host);
        file.SetColorMode(103, false);  // failure count: an entry's value is its failures
    }
    CLessonRow* AddLesson(const std::string& name)
    {
        auto lesson = std::make_unique<CLessonRow>();
        lesson->SetName(name, false);
        lesson->CompleteStacks();
        return file.AddLesson(std::move(lesson));
    }
    CLevelStack* Stack(int lesson, int level) const
    {
        auto it = file.GetLessons().begin();
        std::advance(it, lesson);
        return (*it)->FindStack(level);
    }

    FakeDocumentHost host;
    CStackFile file;
};

// The first attributes of the stack's entries, in stack order.
inline std::vector<std::string> Words(const CLevelStack* stack)
{
    std::vector<std::string> words;
    for (const CStackEntry* entry : stack->GetEntries()) words.push_back(entry->GetAttr1());
    return words;
}

}  // namespace tessra::test
