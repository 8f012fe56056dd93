#pragma once
// What a key pressed in an edit field does: the commands of the code-page edit strategy and of the
// kana-typing strategy, by virtual key and modifier state. Keys without a command are left to the
// field (they arrive as typed characters, or the dialog around uses them).

enum class EditCommand {
    None,
    MoveUp,
    MoveDown,
    MoveHome,
    MoveEnd,
    MoveLeft,
    MoveRight,
    MoveTextStart,  // Ctrl+Home
    MoveTextEnd,    // Ctrl+End
    Backspace,
    Delete,
    Cut,
    LineBreak,
    Redraw,  // Caps Lock: the pending romaji change case; the key itself goes on
    SelectAll,
    Copy,
    Paste,
    ToggleRomajiMode,
    RemovePendingRomaji,
};

// A key of the code-page edit strategy.
EditCommand MapEditKey(int virtualKey, bool ctrl, bool shift);
// The caret keys, which collapse or start a selection before they move.
bool IsCaretKey(EditCommand command);
// True when the command consumes the key (it is not passed on to the field).
bool ConsumesKey(EditCommand command);
// True when the kana typing ends before the command runs. Pending romaji wait at the caret where
// they were typed, so a key that moves the caret, makes a selection or puts other text in at the
// caret settles them there first (a pending N becomes ん in its own place instead of replacing what
// the key selects). Cut, copy and the deleting keys leave them waiting: they do not move the caret
// away from the pending letters, and Backspace and Delete take back pending romaji before the text.
bool EndsTyping(EditCommand command);

// A key of the kana-typing strategy, looked at before MapEditKey: F2 toggles romaji mode (also in
// a read-only field), Ctrl+Space in an editable one; Backspace and Delete take back pending romaji.
EditCommand MapKanaKey(int virtualKey, bool ctrl, bool readOnly, bool romajiPending);
