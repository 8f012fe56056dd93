/*
 * Breaks a UTF-16 text into lines to draw, or runs the same line breaking to measure it, to find a
 * caret or to hit-test a point. Layout cuts the text at LF and hands the paragraphs in turn to
 * LayoutParagraph, which fills one line after another. Both share the running character index, the
 * line height and the number of lines still to skip. Caret and hit-test results come back in the
 * public fields, which the caller sets up before Layout.
 */
#include "japanese/wide_text_layout.h"

#include <algorithm>
#include <cstdlib>

namespace {

constexpr char16_t kBlank = u' ';

}  // namespace

// Several Layout calls may stand between this and EndMeasure: their heights add up, while the
// width is that of the widest line among them.
void CWideTextLayout::BeginMeasure()
{
    m_measuring = true;
    m_measuredWidth = 0;
    m_measuredHeight = 0;
}

void CWideTextLayout::EndMeasure(int& width, int& height)
{
    width = m_measuredWidth;
    height = m_measuredHeight;
    m_measuring = false;
    m_measuredWidth = 0;
    m_measuredHeight = 0;
}

int CWideTextLayout::Layout(const tessra::Rect& rect, std::u16string text, int mode, int firstLine,
                            std::vector<CWideLine>& lines)
{
    if (text.size() > kMaxUnits) text.resize(kMaxUnits);
    // At least 1, because LayoutParagraph divides by it.
    m_lineHeight = std::max(1, m_measure.LineHeight());
    m_indexBase = 0;
    caretFound = false;
    if (hitTest) hitIndex = -1;

    int top = rect.top;
    int skip = firstLine;
    std::size_t start = 0;
    bool first = true;
    for (;;) {
        std::size_t lf = text.find(u'\n', start);
        const bool last = lf == std::u16string::npos;
        std::size_t end = last ? text.size() : lf;
        if (end > start && text[end - 1] == u'\r' && !last) --end;
        // The first paragraph is laid out even in a rectangle lower than one line; a later one
        // needs room for a whole line. Paragraphs dropped here add no ellipsis to the line before
        // them.
        if (!first && !m_measuring && top + m_lineHeight > rect.bottom) break;
        std::u16string paragraph = text.substr(start, end - start);
        if (paragraph.size() > kMaxParagraph) paragraph.resize(kMaxParagraph);
        top += LayoutParagraph(rect, top, paragraph, mode, skip, lines);
        first = false;
        if (last) break;
        // A break counts as two characters whether it is LF or CRLF: in "ab", LF, "cd" the c has
        // index 4. Selection and caret indexes must be counted the same way.
        m_indexBase += 2;  // the paragraph break
        start = lf + 1;
    }
    if (m_measuring) m_measuredHeight += top - rect.top;
    return top - rect.top;
}

int CWideTextLayout::LayoutParagraph(const tessra::Rect& rect, int top, const std::u16string& p, int mode, int& skip,
                                     std::vector<CWideLine>& lines)
{
    const int width = rect.Width();
    const int room = std::abs(rect.bottom - top) / m_lineHeight;
    const std::size_t n = p.size();
    int taken = 0;
    int height = 0;
    std::size_t start = 0;
    bool mayFollow = false;
    // The body runs at least once, so an empty paragraph still takes up one line.
    do {
        ++taken;
        mayFollow = m_measuring || taken - std::max(0, skip) < room;

        // Characters while they fit (one at least, so that a too-wide character still moves on).
        int x = 0;
        std::size_t i = start;
        std::ptrdiff_t lastSpace = -1;
        int lastSpaceX = 0;
        std::vector<int> lefts;
        while (i < n && i - start < kMaxUnits) {
            const int w = m_measure.CharWidth(p[i]);
            if (x + w > width && i > start) break;
            if (p[i] == kBlank && i > start) {
                lastSpace = static_cast<std::ptrdiff_t>(i);
                lastSpaceX = x;
            }
            lefts.push_back(x);
            x += w;
            ++i;
        }
        std::size_t lineEnd = i;
        std::size_t next = i;
        int lineWidth = x;
        // With characters 10 wide and a width of 45, "ab cdef" stops before the d. The line goes
        // back to the blank: it takes "ab " but counts only 20 as its width, and the next line
        // starts at the c. The last line with room is not taken back but filled up to the width.
        if (mayFollow && i < n && lastSpace >= 0) {
            lineEnd = static_cast<std::size_t>(lastSpace) + 1;
            next = lineEnd;
            lineWidth = lastSpaceX;
        }
        std::u16string shown = p.substr(start, lineEnd - start);
        if (i < n && !mayFollow && useEllipsis) {
            const int ellipsisWidth = m_measure.CharWidth(CEditTextModel::kEllipsis);
            // A character gives way only when a third of the ellipsis or less would fit. With a 12
            // wide ellipsis and 10 wide characters, a line of 40 in a width of 43 loses one and
            // ends at 42.
            if (shown.size() > 1 && width - lineWidth <= ellipsisWidth / 3) {
                lineWidth -= m_measure.CharWidth(shown.back());
                shown.pop_back();
            }
            shown += CEditTextModel::kEllipsis;
            lineWidth += ellipsisWidth;
        }
        const int offset = mode == 1 || mode == 2 ? (width - lineWidth) / 2 : 0;
        const int left = rect.left + offset;
        const int firstIndex = m_indexBase;
        // Counts the source characters of the line, not those shown, so indexes stay right when
        // the ellipsis replaces one.
        const int count = static_cast<int>(lineEnd - start);

        if (hitTest) {
            if (skip <= 0 && caretPoint.y >= top && caretPoint.y < top + m_lineHeight && caretPoint.x >= rect.left &&
                caretPoint.x < rect.right) {
                int found = -1;
                for (int k = 0; k < count; ++k) {
                    const int cx = left + lefts[static_cast<std::size_t>(k)];
                    const int w = m_measure.CharWidth(p[start + static_cast<std::size_t>(k)]);
                    // The point goes to the nearest left edge of a character, so the right half of
                    // a character already means the next index. The ranges overlap a little and
                    // the first match wins.
                    if (caretPoint.x >= cx - w / 2 - 1 && caretPoint.x <= cx + w / 2 + 1) {
                        found = firstIndex + k;
                        break;
                    }
                }
                if (found < 0) {
                    const bool right = caretPoint.x > rect.left + width / 2;
                    found = mode == 0 || right ? firstIndex + count : 0;
                }
                hitIndex = found;
            }
        } else if (skip <= 0 && caretIndex >= firstIndex && caretIndex <= firstIndex + count && !caretFound) {
            // The end of a wrapped line and the start of the next share one index. The first line
            // that matches keeps the caret, at its right end.
            const int k = caretIndex - firstIndex;
            const int cx = k < count ? lefts[static_cast<std::size_t>(k)] : lineWidth;
            caretPoint = {left + cx, top};
            caretFound = true;
        }

        if (!m_measuring && !hitTest && skip <= 0) {
            CWideLine line;
            line.text = shown;
            line.x = left;
            line.y = top;
            line.width = lineWidth;
            for (int k = 0; k < count; ++k) {
                const int index = firstIndex + k;
                if (index < selectionStart || index >= selectionEnd) continue;
                const int cx = lefts[static_cast<std::size_t>(k)];
                // Capped at the line's width, so the blank at which a line wrapped adds nothing to
                // the selection span.
                const int right = std::min(cx + m_measure.CharWidth(p[start + static_cast<std::size_t>(k)]), lineWidth);
                if (line.selectionLeft == line.selectionRight) line.selectionLeft = left + cx;
                line.selectionRight = std::max(line.selectionRight, left + right);
            }
            lines.push_back(std::move(line));
        }
        if (m_measuring) m_measuredWidth = std::max(m_measuredWidth, lineWidth);
        // Skipped lines take no height, so the first line shown stands at the top of the
        // rectangle.
        if (skip <= 0) {
            top += m_lineHeight;
            height += m_lineHeight;
        }
        --skip;
        m_indexBase += static_cast<int>(next - start);
        start = next;
    } while (mayFollow && start < n);
    return height;
}
