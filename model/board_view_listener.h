#pragma once
// The board view listener: the view that shows a file's board of lesson rows observes the file
// through it. The lessons and stacks hold the state that their buttons show (caption, fill value,
// fill colour, colour bands); they tell the listener when it changed.

class CLessonRow;
class CLevelStack;

class IBoardViewListener {
public:
    virtual ~IBoardViewListener() = default;

    // The lesson's caption (name and entry count) changed: its button takes the new text.
    virtual void LessonCaptionChanged(CLessonRow& lesson) = 0;
    // The lesson's button and its stack buttons paint themselves anew.
    virtual void RepaintLesson(CLessonRow& lesson) = 0;
    // The stack's fill state or fill colour changed: its button lays out and paints anew.
    virtual void StackFillChanged(CLevelStack& stack) = 0;
    // The stack's colour bands were rebuilt.
    virtual void StackBandsChanged(CLevelStack& stack) = 0;
    // The colour-mode legend shows the active mode anew.
    virtual void LegendChanged() = 0;
    // The colour-mode legend takes the keyboard focus.
    virtual void FocusLegend() = 0;
};
