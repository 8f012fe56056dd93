/*
 * Covers the two steps of keeping controls in place when a dialog is resized: MeasureAnchor
 * records a control's relation to the dialog's edges once, and PlaceAnchored computes the new
 * rectangle from that record, the control's current rectangle and the new dialog size. AnchorTable
 * holds such records by control id and applies them in one pass through Reposition, asking a
 * callback for each control's current rectangle.
 */
#include "controls/control_anchor_rules.h"

#include <gtest/gtest.h>

#include <map>

namespace tessra {
namespace {

const Rect kDialog{0, 0, 400, 300};
const Rect kWider{0, 0, 600, 300};
const Rect kBigger{0, 0, 600, 500};

// One control registered in the 400 x 300 dialog, then placed after the dialog changed size.
TEST(ControlAnchor, ControlsFollowTheDialogByTheirFlags)
{
    struct Case {
        const char* what;
        UINT flags;
        Rect control;
        Rect resized;
        Rect expected;
    };
    // The first case keeps 400 - 380 = 20 to the right edge: in a 600 wide dialog the right is 580
    // and, with the width of 80, the left is 500. The proportional cases keep a fraction: 200 /
    // 400 is one half, and half of 600 is 300, while the opposite edge keeps its own rule, here
    // 600 - 10 = 590.
    const Case cases[] = {
        {"1|4 keeps its size and its distance to the right edge", kAnchorMove | kAnchorHorizontal, {300, 20, 380, 40},
         kWider, {500, 20, 580, 40}},
        {"1|8 moves down only", kAnchorMove | kAnchorVertical, {300, 250, 380, 280}, kBigger, {300, 450, 380, 480}},
        {"2|4|8 grows both ways", kAnchorSize | kAnchorHorizontal | kAnchorVertical, {10, 10, 390, 280}, kBigger,
         {10, 10, 590, 480}},
        {"2 alone stays", kAnchorSize, {10, 10, 100, 100}, kBigger, {10, 10, 100, 100}},
        {"16|32 left edge at the middle stays at the middle", kAnchorProportional | kAnchorPropLeft,
         {200, 10, 390, 40}, kWider, {300, 10, 590, 40}},
        {"16|64 right edge at the middle stays at the middle", kAnchorProportional | kAnchorPropRight,
         {10, 10, 200, 40}, kWider, {10, 10, 300, 40}},
        {"16|128 top edge at the middle", kAnchorProportional | kAnchorPropTop, {10, 150, 50, 290},
         {0, 0, 400, 600}, {10, 300, 50, 590}},
        {"16|256 bottom edge at the middle", kAnchorProportional | kAnchorPropBottom, {10, 10, 50, 150},
         {0, 0, 400, 600}, {10, 10, 50, 300}},
        {"no flags stay put", 0, {10, 10, 50, 50}, kBigger, {10, 10, 50, 50}},
    };
    for (const Case& c : cases) {
        const AnchorRecord record = MeasureAnchor(c.flags, c.control, kDialog);
        EXPECT_EQ(PlaceAnchored(record, c.control, c.resized), c.expected) << c.what;
        EXPECT_EQ(PlaceAnchored(record, c.control, kDialog), c.control) << c.what << ", unchanged dialog";
    }
}

// A dialog made smaller than the distances its controls keep: a control that follows an edge
// shrinks to nothing, never to a negative size, and grows back as before when the dialog does.
TEST(ControlAnchor, ADialogSmallerThanItsControlsLeavesThemEmptyNeverNegative)
{
    const Rect tiny{0, 0, 15, 15};
    struct Case {
        const char* what;
        UINT flags;
        Rect control;
        Rect expected;
    };
    // The growing control's right edge would be 15 - 10 = 5, left of its left edge 10, so it is
    // held at 10. Half of 15 is cut to 7, and an edge that falls before its partner is raised to
    // it.
    const Case cases[] = {
        {"2|4|8 grows both ways", kAnchorSize | kAnchorHorizontal | kAnchorVertical, {10, 10, 390, 280}, {10, 10, 10, 10}},
        {"16|32 left edge at the middle", kAnchorProportional | kAnchorPropLeft, {200, 10, 390, 40}, {7, 10, 7, 40}},
        {"16|64 right edge at the middle", kAnchorProportional | kAnchorPropRight, {10, 10, 200, 40}, {10, 10, 10, 40}},
        {"16|128 top edge at the middle", kAnchorProportional | kAnchorPropTop, {10, 150, 50, 290}, {10, 7, 50, 7}},
        {"16|256 bottom edge at the middle", kAnchorProportional | kAnchorPropBottom, {10, 10, 50, 150}, {10, 10, 50, 10}},
    };
    for (const Case& c : cases) {
        const AnchorRecord record = MeasureAnchor(c.flags, c.control, kDialog);
        const Rect shrunk = PlaceAnchored(record, c.control, tiny);
        EXPECT_EQ(shrunk, c.expected) << c.what;
        // The shrunk rectangle has lost its size, so the record has to supply what is needed to
        // grow back.
        EXPECT_EQ(PlaceAnchored(record, shrunk, kBigger), PlaceAnchored(record, c.control, kBigger)) << c.what << ", grown again";
    }
}

TEST(ControlAnchor, ACollapsedDialogStoresNoFraction)
{
    // This dialog has width 0, so taking the left edge as a fraction of it would divide by zero.
    const AnchorRecord record =
        MeasureAnchor(kAnchorProportional | kAnchorPropLeft, {0, 0, 10, 10}, {0, 0, 0, 300});
    EXPECT_EQ(record.b, 0);
}

TEST(ControlAnchor, TableKeepsTheLastRecordOfAnIdAndStopsAtAMissingControl)
{
    AnchorTable table;
    table.Add(10, kAnchorMove | kAnchorHorizontal, {300, 0, 380, 20}, kDialog);
    // Had the first record won, the result below would be {500, 0, 580, 20} instead of a control
    // widened from left 300.
    table.Add(10, kAnchorSize | kAnchorHorizontal, {300, 0, 380, 20}, kDialog);
    ASSERT_NE(table.Find(10), nullptr);
    EXPECT_EQ(table.Find(10)->flags, kAnchorSize | kAnchorHorizontal);
    table.Add(20, kAnchorMove | kAnchorVertical, {0, 250, 50, 280}, kDialog);
    table.Add(30, kAnchorMove | kAnchorVertical, {0, 250, 50, 280}, kDialog);

    std::map<int, Rect> controls{{10, {300, 0, 380, 20}}, {30, {0, 250, 50, 280}}};
    const auto find = [&](int id) -> std::optional<Rect> {
        const auto found = controls.find(id);
        if (found == controls.end()) return std::nullopt;
        return found->second;
    };
    // The callback returns nullopt for 20, and the pass ends there, although 30 has both a record
    // and a control.
    const auto placed = table.Reposition(find, kBigger);
    ASSERT_EQ(placed.size(), 1u) << "control 20 is missing: 30 is not placed";
    EXPECT_EQ(placed[0].first, 10);
    EXPECT_EQ(placed[0].second, (Rect{300, 0, 580, 20}));
}

}  // namespace
}  // namespace tessra
