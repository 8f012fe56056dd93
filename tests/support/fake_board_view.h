/*
 * Both listeners append what they are told to public vectors in order of arrival, so a test can
 * run model code and then check which notifications came, and how often. Nothing is passed on or
 * answered.
 */
#pragma once
// Listeners for tests: a board view and a selection observer that record what they are told.

#include "model/board_selection.h"
#include "model/board_view_listener.h"

#include <string>
#include <vector>

namespace tessra::test {

// Keeps one fixed word for each notification and drops the lesson or stack it was about. It does
// not register itself.
class FakeBoardView final : public IBoardViewListener {
public:
    void LessonCaptionChanged(CLessonRow&) override { events.push_back("caption"); }
    void RepaintLesson(CLessonRow&) override { events.push_back("repaint lesson"); }
    void StackFillChanged(CLevelStack&) override { events.push_back("fill"); }
    void StackBandsChanged(CLevelStack&) override { events.push_back("bands"); }
    void LegendChanged() override { events.push_back("legend"); }
    void FocusLegend() override { events.push_back("focus legend"); }

    // Compares whole words, so a misspelt name simply counts as 0.
    int Count(const std::string& event) const
    {
        int count = 0;
        for (const std::string& e : events) count += e == event ? 1 : 0;
        return count;
    }

    std::vector<std::string> events;
};

// Installs itself on the board selection for its lifetime.
class FakeSelectionListener final : public ISelectionListener {
public:
    // The selection is given this object's address, which is why copying is ruled out.
    FakeSelectionListener() { CBoardSelection::Instance().AddListener(this); }
    ~FakeSelectionListener() override { CBoardSelection::Instance().RemoveListener(this); }
    FakeSelectionListener(const FakeSelectionListener&) = delete;
    FakeSelectionListener& operator=(const FakeSelectionListener&) = delete;

    void SelectionItemChanged(CSelectable& item) override { changed.push_back(&item); }
    // Only the new focus is kept; a null pointer is recorded like any other.
    void FocusedItemChanged(CSelectable*, CSelectable* current) override { focused.push_back(current); }
    void KeyboardFocusRequested(CSelectable& item) override { keyboardFocus.push_back(&item); }

    // The pointers are not owned and are usable only while the items live.
    std::vector<CSelectable*> changed;
    std::vector<CSelectable*> focused;
    std::vector<CSelectable*> keyboardFocus;
};

}  // namespace tessra::test
