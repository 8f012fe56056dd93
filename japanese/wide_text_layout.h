#pragma once
// The line work of the text painters: a UTF-16 text is split into paragraphs at LF and each
// paragraph into lines that fit a rectangle's width, wrapped after a blank where there is one and
// cut where a word is too long. When the rectangle has no room for a further line, the last line
// ends in "…". Lines may be centred. Instead of producing the lines to draw, the layout can measure
// the text's extent, or hit-test a point. Widths come from a measure of the font in use.

#include "japanese/edit_text_model.h"

#include <string>
#include <vector>

// One line to draw: its text (the ellipsis included) at a point, and the selection's pixel span.
struct CWideLine {
    std::u16string text;
    int x = 0;
    int y = 0;
    int width = 0;
    int selectionLeft = 0;   // absolute x; left == right: no selection on this line
    int selectionRight = 0;
};

class CWideTextLayout {
public:
    // The most UTF-16 units drawn of one text, and of one paragraph.
    static constexpr std::size_t kMaxUnits = 1024;
    static constexpr std::size_t kMaxParagraph = 1023;

    explicit CWideTextLayout(IEditTextMeasure& measure) : m_measure(measure) {}

    // Lays the text out in the rectangle from the line firstLine on; mode 0 draws from the left,
    // modes 1 and 2 centre each line. The lines to draw go to lines (nothing while measuring or hit
    // testing). Answers the height used.
    int Layout(const tessra::Rect& rect, std::u16string text, int mode, int firstLine, std::vector<CWideLine>& lines);

    // Measuring: lines are laid out without limit of height and nothing is drawn; EndMeasure gives
    // the widest line and the total height.
    void BeginMeasure();
    void EndMeasure(int& width, int& height);

    int selectionStart = 0;  // character indexes of the selection, [start, end)
    int selectionEnd = 0;
    int caretIndex = -1;     // the character whose position becomes caretPoint
    CTextPoint caretPoint;   // output of the caret search, input of the hit test
    bool caretFound = false;
    bool hitTest = false;    // search caretPoint in the lines instead of drawing
    int hitIndex = -1;
    bool useEllipsis = true;

private:
    int LayoutParagraph(const tessra::Rect& rect, int top, const std::u16string& paragraph, int mode, int& skip,
                        std::vector<CWideLine>& lines);

    IEditTextMeasure& m_measure;
    bool m_measuring = false;
    int m_measuredWidth = 0;
    int m_measuredHeight = 0;
    int m_indexBase = 0;
    int m_lineHeight = 1;
};
