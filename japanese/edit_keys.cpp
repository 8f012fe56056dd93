/*
 * Turns key presses into edit commands and sorts those commands for the caller, without touching
 * any text or keeping state. MapEditKey and MapKanaKey each yield a command, with None for a key
 * they have no use for. The three predicates then work on the command rather than the key, so a
 * new command must be considered in each of them.
 */
#include "japanese/edit_keys.h"

#include "japanese/edit_styles.h"

using namespace edit;

EditCommand MapEditKey(int virtualKey, bool ctrl, bool shift)
{
    switch (virtualKey) {
    case kVkUp: return EditCommand::MoveUp;
    case kVkDown: return EditCommand::MoveDown;
    case kVkHome: return ctrl ? EditCommand::MoveTextStart : EditCommand::MoveHome;
    case kVkEnd: return ctrl ? EditCommand::MoveTextEnd : EditCommand::MoveEnd;
    case kVkLeft: return EditCommand::MoveLeft;
    case kVkRight: return EditCommand::MoveRight;
    case kVkBack: return EditCommand::Backspace;
    case kVkDelete: return shift ? EditCommand::Cut : EditCommand::Delete;
    case kVkReturn: return ctrl ? EditCommand::LineBreak : EditCommand::None;
    case kVkCapital: return EditCommand::Redraw;
    case kVkInsert:
        // Ctrl is tested before Shift, so Ctrl+Shift+Insert copies.
        if (ctrl) return EditCommand::Copy;
        return shift ? EditCommand::Paste : EditCommand::None;
    // Letter keys have the codes of the capital letters; without Ctrl they give None and remain
    // ordinary typing.
    case 'A': return ctrl ? EditCommand::SelectAll : EditCommand::None;
    case 'C': return ctrl ? EditCommand::Copy : EditCommand::None;
    case 'X': return ctrl ? EditCommand::Cut : EditCommand::None;
    case 'V': return ctrl ? EditCommand::Paste : EditCommand::None;
    default: return EditCommand::None;
    }
}

bool IsCaretKey(EditCommand command)
{
    switch (command) {
    case EditCommand::MoveUp:
    case EditCommand::MoveDown:
    case EditCommand::MoveHome:
    case EditCommand::MoveEnd:
    case EditCommand::MoveLeft:
    case EditCommand::MoveRight:
    case EditCommand::MoveTextStart:
    case EditCommand::MoveTextEnd: return true;
    default: return false;
    }
}

bool ConsumesKey(EditCommand command)
{
    // Redraw is carried out but the key is not used up, so Caps Lock keeps its normal effect.
    return command != EditCommand::None && command != EditCommand::Redraw;
}

bool EndsTyping(EditCommand command)
{
    switch (command) {
    case EditCommand::SelectAll:
    case EditCommand::Paste:
    case EditCommand::LineBreak: return true;
    // Backspace, Delete, Cut and Copy end up here and answer false.
    default: return IsCaretKey(command);
    }
}

EditCommand MapKanaKey(int virtualKey, bool ctrl, bool readOnly, bool romajiPending)
{
    // F2 switches even in a read-only field, Ctrl+Space only in a writable one.
    if (virtualKey == kVkF2 || (virtualKey == kVkSpace && ctrl && !readOnly)) return EditCommand::ToggleRomajiMode;
    if ((virtualKey == kVkBack || virtualKey == kVkDelete) && romajiPending) return EditCommand::RemovePendingRomaji;
    return EditCommand::None;
}
