/*
 * Checks in tables how a key code with its Ctrl and Shift states becomes an edit command, and what
 * is then decided from that command. MapEditKey comes first; ConsumesKey, IsCaretKey and
 * EndsTyping take its result and not the key, so two keys that give the same command are treated
 * alike. MapKanaKey is a mapping of its own for kana input, which also depends on whether the text
 * is read-only and whether romaji are pending.
 */
#include "japanese/edit_keys.h"

#include "japanese/edit_styles.h"

#include <gtest/gtest.h>

using namespace edit;

namespace {

TEST(EditKeysTest, CodePageStrategyKeys)
{
    struct Case {
        int key;
        bool ctrl;
        bool shift;
        EditCommand command;
        // Not the same as having a command: Caps Lock gives Redraw and is still not consumed.
        bool consumed;
    };
    // The modifiers choose among commands of one key. End goes to the line's end, Ctrl+End to the
    // text's, and Shift changes neither movement. Insert copies with Ctrl, pastes with Shift and
    // does nothing alone.
    const Case cases[] = {
        {kVkUp, false, true, EditCommand::MoveUp, true},
        {kVkEnd, false, false, EditCommand::MoveEnd, true},
        {kVkHome, true, false, EditCommand::MoveTextStart, true},
        {kVkEnd, true, true, EditCommand::MoveTextEnd, true},
        {kVkBack, false, false, EditCommand::Backspace, true},
        {kVkDelete, false, false, EditCommand::Delete, true},
        {kVkDelete, false, true, EditCommand::Cut, true},
        {kVkReturn, false, false, EditCommand::None, false},
        {kVkReturn, true, false, EditCommand::LineBreak, true},
        {kVkCapital, false, false, EditCommand::Redraw, false},
        {'A', true, false, EditCommand::SelectAll, true},
        {'A', false, false, EditCommand::None, false},
        {'C', true, false, EditCommand::Copy, true},
        {kVkInsert, true, false, EditCommand::Copy, true},
        {'X', true, false, EditCommand::Cut, true},
        {'V', true, false, EditCommand::Paste, true},
        {kVkInsert, false, true, EditCommand::Paste, true},
        {kVkInsert, false, false, EditCommand::None, false},
        {kVkF5, false, false, EditCommand::None, false},
    };
    for (const Case& c : cases) {
        const EditCommand command = MapEditKey(c.key, c.ctrl, c.shift);
        EXPECT_EQ(command, c.command) << c.key;
        EXPECT_EQ(ConsumesKey(command), c.consumed) << c.key;
    }
    EXPECT_TRUE(IsCaretKey(EditCommand::MoveLeft));
    EXPECT_TRUE(IsCaretKey(EditCommand::MoveTextEnd));
    // Backspace moves the caret too, but by changing the text, so it does not count as a caret
    // key.
    EXPECT_FALSE(IsCaretKey(EditCommand::Backspace));
}

// Pending romaji are settled where they were typed before a key takes the caret elsewhere, makes a
// selection or puts other text in; the keys that leave the caret where it is keep them waiting.
TEST(EditKeysTest, KeysThatEndTheKanaTyping)
{
    struct Case {
        int key;
        bool ctrl;
        bool shift;
        bool ends;
    };
    const Case cases[] = {
        // The caret moves, with or without a selection.
        {kVkHome, false, true, true},
        {kVkHome, false, false, true},
        {kVkEnd, false, true, true},
        {kVkLeft, false, false, true},
        {kVkRight, false, true, true},
        {kVkUp, false, false, true},
        {kVkDown, false, true, true},
        // Select all; other text comes in at the caret.
        {'A', true, false, true},
        {'V', true, false, true},
        {kVkInsert, false, true, true},
        {kVkReturn, true, false, true},
        // The caret stays where the letters wait.
        {'C', true, false, false},
        {'X', true, false, false},
        {kVkDelete, false, true, false},
        {kVkBack, false, false, false},
        {kVkDelete, false, false, false},
        {kVkCapital, false, false, false},
        {'A', false, false, false},
    };
    for (const Case& c : cases) {
        // The same key stands in several rows, so the message adds the modifiers to its number.
        EXPECT_EQ(EndsTyping(MapEditKey(c.key, c.ctrl, c.shift)), c.ends)
            << c.key << (c.ctrl ? " with Ctrl" : "") << (c.shift ? " with Shift" : "");
    }
}

TEST(EditKeysTest, KanaStrategyKeys)
{
    // The three flags are Ctrl, read-only and pending romaji, in this order.
    EXPECT_EQ(MapKanaKey(kVkF2, false, false, false), EditCommand::ToggleRomajiMode);
    EXPECT_EQ(MapKanaKey(kVkF2, false, true, false), EditCommand::ToggleRomajiMode) << "F2 also when read-only";
    EXPECT_EQ(MapKanaKey(kVkSpace, true, false, false), EditCommand::ToggleRomajiMode);
    EXPECT_EQ(MapKanaKey(kVkSpace, true, true, false), EditCommand::None) << "not Ctrl+Space when read-only";
    EXPECT_EQ(MapKanaKey(kVkSpace, false, false, false), EditCommand::None);
    // Backspace and Delete belong to the kana mapping while romaji are pending; with none pending,
    // Backspace gives None here, though MapEditKey has a command for it.
    EXPECT_EQ(MapKanaKey(kVkBack, false, false, true), EditCommand::RemovePendingRomaji);
    EXPECT_EQ(MapKanaKey(kVkDelete, false, false, true), EditCommand::RemovePendingRomaji);
    EXPECT_EQ(MapKanaKey(kVkBack, false, false, false), EditCommand::None);
}

}  // namespace
