/*
 * Holds the text as code-page bytes and derives the rest from them: RebuildRecords cuts the bytes
 * into character records, Measure gives the records widths, and Layout copies them into lines that
 * each end in a sentinel. Each step needs the one before it, so the edits change m_text and then
 * run the three in that order. Caret and selection are positions over the laid-out lines; they are
 * turned into byte offsets before an edit, and the caret is found again from its offset
 * afterwards. Mouse, caret movement and Draw read the finished lines and change no text.
 */
#include "japanese/edit_text_model.h"

#include "base/code_page.h"
#include "base/lead_bytes.h"

#include <algorithm>
#include <cstddef>
#include <cstdlib>

using namespace edit;

namespace {

constexpr int kLf = '\n';
constexpr int kCr = '\r';
constexpr int kBlank = ' ';

// The first code point of a UTF-8 text.
char32_t FirstCodePoint(const std::string& utf8)
{
    // Text that is empty, cut short or begins with an invalid lead byte yields U+FFFD, so the
    // caller gets a character to show in every case.
    if (utf8.empty()) return 0xFFFD;
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(utf8[i]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80) return lead;
    std::size_t length = 0;
    char32_t value = 0;
    if ((lead & 0xE0) == 0xC0) {
        length = 2;
        value = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        value = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        value = lead & 0x07;
    } else {
        return 0xFFFD;
    }
    if (utf8.size() < length) return 0xFFFD;
    // Each continuation byte adds its low six bits. For あ, E3 81 82: the lead leaves 3, then 3 <<
    // 6 | 1 = 0xC1, then 0xC1 << 6 | 2 = 0x3042.
    for (std::size_t i = 1; i < length; ++i) value = (value << 6) | (byte(i) & 0x3F);
    return value;
}

}  // namespace

// Converts by way of UTF-8. A record holds a single UTF-16 unit, so a character above U+FFFF,
// which would need a surrogate pair, becomes U+FFFD.
char16_t CodePageCharToUtf16(int codePage, const std::string& bytes)
{
    const char32_t value = FirstCodePoint(tessra::CodePageToUtf8(codePage, bytes));
    return value > 0xFFFF ? char16_t{0xFFFD} : static_cast<char16_t>(value);
}

std::string UnicodeCharToCodePage(int codePage, char32_t ch)
{
    // Surrogate halves and values above U+10FFFF have no UTF-8 form, so they end here with the
    // empty result that also stands for an unmappable character.
    if (ch > 0x10FFFF || (ch >= 0xD800 && ch <= 0xDFFF)) return {};
    std::string utf8;
    if (ch < 0x80) {
        utf8 += static_cast<char>(ch);
    } else if (ch < 0x800) {
        utf8 += static_cast<char>(0xC0 | (ch >> 6));
        utf8 += static_cast<char>(0x80 | (ch & 0x3F));
    } else if (ch < 0x10000) {
        // Three-byte form, for example U+3042: 0x3042 >> 12 = 3 gives E3, the middle six bits are
        // 1 and give 81, the low six are 2 and give 82.
        utf8 += static_cast<char>(0xE0 | (ch >> 12));
        utf8 += static_cast<char>(0x80 | ((ch >> 6) & 0x3F));
        utf8 += static_cast<char>(0x80 | (ch & 0x3F));
    } else {
        utf8 += static_cast<char>(0xF0 | (ch >> 18));
        utf8 += static_cast<char>(0x80 | ((ch >> 12) & 0x3F));
        utf8 += static_cast<char>(0x80 | ((ch >> 6) & 0x3F));
        utf8 += static_cast<char>(0x80 | (ch & 0x3F));
    }
    bool leftOut = false;
    return tessra::Utf8ToCodePageLeavingOut(codePage, utf8, leftOut);
}

bool IsPrintableChar(char32_t ch)
{
    if (ch < 0x20 || ch == 0x7F) return false;
    if (ch >= 0x80 && ch < 0xA0) return false;
    return ch < 0xD800 || (ch > 0xDFFF && ch <= 0x10FFFF);
}

CEditTextModel::CEditTextModel(int codePage, unsigned style, std::shared_ptr<IEditTextMeasure> measure)
    : m_codePage(codePage), m_measure(std::move(measure)), m_style(style)
{
    // Even before the first Layout there is one line holding one sentinel. Code such as
    // m_lines.back().back() and records[0] relies on there being at least one line and on no line
    // being empty.
    m_lines.push_back({CCharRecord{}});
}

void CEditTextModel::SetText(const std::string& text)
{
    m_text = text;
    // Only the records are new at this point: m_lines still describes the previous text and the
    // new widths are 0. Measure and then Layout have to follow before positions, drawing or edits
    // fit the new text.
    RebuildRecords();
}

void CEditTextModel::RebuildRecords()
{
    // The selection is held as positions in the old layout, which mean nothing once the records
    // change. An edit that needs it must therefore read its byte offsets beforehand.
    ClearSelection();
    m_chars.clear();
    std::size_t pos = 0;
    while (pos < m_text.size()) {
        // A CR gets no record, but its byte stays in m_text and still counts in the offsets.
        // "a\r\nb" gives a at offset 0, LF at 2 and b at 3; Layout finds the CR again when it
        // builds the sentinel.
        if (m_text[pos] == kCr) {
            ++pos;
            continue;
        }
        const std::size_t length = tessra::CharLength(m_codePage, m_text, pos);
        CCharRecord record;
        const std::string bytes = m_text.substr(pos, length);
        record.ch = bytes == "\n" ? kLf : CodePageCharToUtf16(m_codePage, bytes);
        record.byteLength = static_cast<int>(length);
        record.byteOffset = static_cast<int>(pos);
        m_chars.push_back(record);
        pos += length;
    }
}

void CEditTextModel::Measure(std::shared_ptr<IEditTextMeasure> measure)
{
    if (measure) m_measure = std::move(measure);
    // Without a measure the widths stay 0 and the line height keeps its default, so Layout finds
    // nothing too wide and breaks at line feeds only.
    if (!m_measure) return;
    for (CCharRecord& record : m_chars) {
        record.width = record.ch == kLf || record.ch == kCr ? 0 : m_measure->CharWidth(static_cast<char16_t>(record.ch));
    }
    // At least 1, because PositionAt, WholeLinesIn, LastVisibleLine and Draw divide by the line
    // height.
    m_lineHeight = std::max(1, m_measure->LineHeight());
}

// Works in two passes: the first finds the index range of each line, the second copies the records
// and adds the sentinels. With width 50 and characters of 10, "abc defg" overflows at e; the line
// is cut at the blank, index 3, the next starts at d, and x restarts at 10 for the d already
// passed.
void CEditTextModel::Layout(int width)
{
    m_layoutWidth = width;
    m_lines.clear();
    m_overflow = false;
    const bool wrap = (m_style & kEsMultiline) != 0;
    const bool scroll = (m_style & kEsAutoHScroll) != 0;

    struct Range {
        std::size_t begin;
        std::size_t end;
        int startOffset;  // where the line begins in the text, also when it is empty
    };
    std::vector<Range> ranges;
    std::size_t lineStart = 0;
    int lineStartOffset = 0;
    std::ptrdiff_t lastSpace = -1;
    int x = 0;
    for (std::size_t i = 0; i < m_chars.size(); ++i) {
        const CCharRecord& r = m_chars[i];
        // Noted before the width test, so that a blank which itself overflows is the place where
        // the line breaks.
        if (r.ch == kBlank) lastSpace = static_cast<std::ptrdiff_t>(i);
        if (r.ch != kLf && x + r.width > width && !scroll) {
            // A blank before lineStart belongs to an earlier line and can't serve as a break in
            // this one.
            if (wrap && lastSpace >= static_cast<std::ptrdiff_t>(lineStart)) {
                const auto space = static_cast<std::size_t>(lastSpace);
                ranges.push_back({lineStart, space, lineStartOffset});
                lineStart = space + 1;
                lineStartOffset = m_chars[space].byteOffset + m_chars[space].byteLength;
                lastSpace = -1;
                // The blank belongs to no line: the new line holds what came after it.
                x = 0;
                for (std::size_t k = space + 1; k < i; ++k) x += m_chars[k].width;
                // The overflowing character was the blank itself, which the break has used up.
                // Going on would add its width to a new line that starts after it.
                if (space == i) continue;
            } else if (wrap) {
                // No blank in this line: it is cut before character i, which opens the next line.
                // No byte is consumed, so the next line starts at the offset where this one ends.
                ranges.push_back({lineStart, i, lineStartOffset});
                lineStart = i;
                lineStartOffset = r.byteOffset;
                x = 0;
            } else {
                // A single line is not cut here. The flag makes Draw stop early and put an
                // ellipsis in place of the rest.
                m_overflow = true;
            }
        }
        // A line feed ends the line whatever the style, and the LF record itself goes into no
        // line; the sentinel stands for it.
        if (r.ch == kLf) {
            ranges.push_back({lineStart, i, lineStartOffset});
            lineStart = i + 1;
            lineStartOffset = r.byteOffset + r.byteLength;
            lastSpace = -1;
            x = 0;
            continue;
        }
        x += r.width;
    }
    // Added even when it is empty, so an empty text has one line and a text ending in a line feed
    // has an empty last line for the caret.
    ranges.push_back({lineStart, m_chars.size(), lineStartOffset});

    for (const Range& range : ranges) {
        std::vector<CCharRecord> line(m_chars.begin() + static_cast<std::ptrdiff_t>(range.begin),
                                      m_chars.begin() + static_cast<std::ptrdiff_t>(range.end));
        CCharRecord sentinel;
        // The sentinel sits right behind the line's last character. An empty line has no character
        // to count from, hence the start offset kept in the range.
        sentinel.byteOffset = line.empty() ? range.startOffset : line.back().byteOffset + line.back().byteLength;
        const auto at = static_cast<std::size_t>(sentinel.byteOffset);
        // CR LF is tested first so that the pair counts as one step of two bytes. At the end of
        // the text, compare sees an empty remainder and does not match.
        if (m_text.compare(at, 2, "\r\n") == 0) sentinel.byteLength = 2;
        else if (at < m_text.size() && (m_text[at] == kLf || m_text[at] == kBlank)) sentinel.byteLength = 1;
        else sentinel.byteLength = 0;  // a wrap inside a word, or the end of the text
        line.push_back(sentinel);
        m_lines.push_back(std::move(line));
    }
    // A shorter text or a wider layout can leave fewer positions than before, so the old caret is
    // brought back onto the last one.
    if (m_caret >= PositionCount()) m_caret = PositionCount() - 1;
    if (m_caret < 0) m_caret = 0;
}

// Sentinels count as positions too: "ab\r\nc" has 3 in its first line and 2 in its second, 5 in
// all, and the last valid position is 4.
int CEditTextModel::PositionCount() const
{
    int count = 0;
    for (const auto& line : m_lines) count += static_cast<int>(line.size());
    return count;
}

int CEditTextModel::FirstPositionOfLine(int line) const
{
    int position = 0;
    for (int i = 0; i < line && i < LineCount(); ++i) position += static_cast<int>(m_lines[static_cast<std::size_t>(i)].size());
    return position;
}

bool CEditTextModel::Locate(int position, int& line, int& index) const
{
    if (position < 0) return false;
    int first = 0;
    for (int i = 0; i < LineCount(); ++i) {
        const int count = static_cast<int>(m_lines[static_cast<std::size_t>(i)].size());
        if (position < first + count) {
            line = i;
            index = position - first;
            return true;
        }
        first += count;
    }
    return false;
}

int CEditTextModel::ByteOffsetAt(int position) const
{
    if (position < 1) return 0;
    int line = 0;
    int index = 0;
    // A position beyond the last line counts as the end of the text, whose offset the last
    // sentinel holds.
    if (!Locate(position, line, index)) return m_lines.back().back().byteOffset;
    const int offset = m_lines[static_cast<std::size_t>(line)][static_cast<std::size_t>(index)].byteOffset;
    return offset < 0 ? 0 : offset;
}

int CEditTextModel::ByteLengthAt(int position) const
{
    int line = 0;
    int index = 0;
    if (!Locate(position, line, index)) return 0;
    return m_lines[static_cast<std::size_t>(line)][static_cast<std::size_t>(index)].byteLength;
}

// Returns the first position at or after the offset. At a wrap inside a word the marker and the
// next line's first character share an offset, and the marker wins. An offset past every record
// gives PositionCount(), one too many, so callers that set the caret clamp it.
int CEditTextModel::PositionOfByteOffset(int offset) const
{
    int position = 0;
    for (const auto& line : m_lines) {
        for (const CCharRecord& record : line) {
            if (record.byteOffset >= offset) return position;
            ++position;
        }
    }
    return position;
}

void CEditTextModel::Reflow(int caretOffset)
{
    const int oldCaret = m_caret;
    RebuildRecords();
    Measure();
    Layout(m_layoutWidth);
    // The old position is kept if it still stands for the wanted offset. Otherwise a caret on the
    // first character after a wrap inside a word would jump to the marker at the end of the line
    // above.
    m_caret = oldCaret < PositionCount() && ByteOffsetAt(oldCaret) == caretOffset ? oldCaret
                                                                                  : PositionOfByteOffset(caretOffset);
    if (m_caret >= PositionCount()) m_caret = PositionCount() - 1;
}

void CEditTextModel::InsertText(const std::string& text)
{
    if (IsReadOnly()) return;
    // Has to come before the offset is read, since it moves the caret to the start of the removed
    // text.
    if (HasSelection()) DeleteSelection();
    const int offset = std::min(ByteOffsetAt(m_caret), static_cast<int>(m_text.size()));
    m_text.insert(static_cast<std::size_t>(offset), text);
    RebuildRecords();
    Measure();
    Layout(m_layoutWidth);
    // The caret is placed by bytes because the insertion may have wrapped the lines anew: 2 bytes
    // put in at offset 3 leave it at the position for offset 5.
    m_caret = std::min(PositionOfByteOffset(offset + static_cast<int>(text.size())), PositionCount() - 1);
}

void CEditTextModel::DeleteBytes(int offset, int length)
{
    m_text.erase(static_cast<std::size_t>(offset), static_cast<std::size_t>(length));
}

// Looks only at the caret, not at the selection, which the reflow then drops. Each round searches
// afresh, as the layout changes with every deleted character.
void CEditTextModel::DeleteForward(int count)
{
    if (IsReadOnly()) return;
    for (int i = 0; i < count; ++i) {
        // A wrap marker stands for no byte: the character to delete is the next one that has bytes.
        int position = m_caret;
        while (position < PositionCount() && ByteLengthAt(position) == 0) ++position;
        // Only markers without bytes are left up to the end of the text, so there is nothing more
        // to delete.
        if (position >= PositionCount()) return;
        const int offset = ByteOffsetAt(position);
        int length = ByteLengthAt(position);
        if (m_text.compare(static_cast<std::size_t>(offset), 2, "\r\n") == 0) length = 2;
        if (offset + length > static_cast<int>(m_text.size())) return;
        // Stays valid after the deletion: the bytes removed lie at or behind the caret, never
        // before it.
        const int caretOffset = ByteOffsetAt(m_caret);
        DeleteBytes(offset, length);
        Reflow(caretOffset);
    }
}

// Steps left onto the character to remove and lets DeleteForward take it. From the first character
// after a wrap inside a word, one step reaches the marker, which has no bytes, and the loop goes
// on to the last character of the line above. The result tells whether the caret was past the
// start, not whether text was removed.
bool CEditTextModel::DeleteBackward()
{
    if (m_caret <= 0) return false;
    const int before = m_caret;
    MoveLeft();
    while (m_caret > 0 && ByteLengthAt(m_caret) == 0) MoveLeft();
    if (ByteLengthAt(m_caret) == 0) {
        m_caret = before;  // only empty lines and wrap markers before the caret: nothing to delete
        return true;
    }
    DeleteForward(1);
    return true;
}

void CEditTextModel::InsertLineBreak()
{
    if (IsReadOnly() || !(m_style & kEsMultiline)) return;
    InsertText("\r\n");
}

void CEditTextModel::DeleteSelection()
{
    if (IsReadOnly() || !HasSelection()) return;
    // Both ends become byte offsets while the layout still matches the text. The range between
    // them takes in line ends and the blanks at wraps, which have no character record in any line.
    const int a = ByteOffsetAt(m_selectionAnchor);
    const int b = ByteOffsetAt(m_selectionEnd);
    const int start = std::min(a, b);
    const int length = std::abs(a - b);
    if (start + length > static_cast<int>(m_text.size())) return;
    DeleteBytes(start, length);
    // Gives Reflow the lower end as the position to keep if it still matches the start offset.
    m_caret = std::min(m_selectionAnchor, m_selectionEnd);
    Reflow(start);
}

// Returns code-page bytes cut straight from the text: line breaks come out as stored, and a wrap
// inside a word adds nothing.
std::string CEditTextModel::GetSelectedText() const
{
    if (!HasSelection()) return {};
    const int a = ByteOffsetAt(m_selectionAnchor);
    const int b = ByteOffsetAt(m_selectionEnd);
    const auto start = static_cast<std::size_t>(std::min(a, b));
    if (start > m_text.size()) return {};
    return m_text.substr(start, static_cast<std::size_t>(std::abs(a - b)));
}

void CEditTextModel::SelectAll()
{
    m_selectionAnchor = 0;
    // The end is the final sentinel, which stands for no character. In an empty text both ends are
    // 0, so HasSelection stays false.
    m_selectionEnd = m_caret = PositionCount() - 1;
}

int CEditTextModel::LineXStart(int line) const
{
    if (!(m_style & kEsCenter)) return 0;
    // A line of 60 in a layout of 100 starts at 20; a line wider than the layout starts at 0
    // rather than left of the area.
    return std::max(0, (m_layoutWidth - LineWidth(line)) / 2);
}

// Steps from the middle of one character to the middle of the next until x is no longer to the
// right. With widths of 10 and x = 12, the middle moves from 5 to 15 and index 1 is returned. Past
// the last character the result is the sentinel, the line's end.
int CEditTextModel::NearestInLine(int line, int x) const
{
    const auto& records = m_lines[static_cast<std::size_t>(line)];
    const int last = static_cast<int>(records.size()) - 1;
    int index = 0;
    int m = LineXStart(line) + records[0].width / 2;
    while (m < x && index < last) {
        const int width = records[static_cast<std::size_t>(index)].width;
        // The remainder, not width / 2 again, so that an odd width is counted in full: 7 is 3 + 4.
        m += width - width / 2;
        ++index;
        m += records[static_cast<std::size_t>(index)].width / 2;
    }
    return index;
}

int CEditTextModel::PositionAt(CTextPoint point, int firstLine) const
{
    const int line = firstLine + point.y / m_lineHeight;
    // Below the last line the caret stays where it is, so a click or a drag into the empty area
    // does not move it.
    if (line >= LineCount()) return m_caret;
    if (line < 0) return 0;
    return FirstPositionOfLine(line) + NearestInLine(line, point.x);
}

void CEditTextModel::ClickAt(CTextPoint point, int firstLine)
{
    m_caret = PositionAt(point, firstLine);
    // Sets the anchor that a following DragTo leaves in place while it moves the other end.
    m_selectionAnchor = m_selectionEnd = m_caret;
}

void CEditTextModel::DragTo(CTextPoint point, int firstLine)
{
    m_caret = PositionAt(point, firstLine);
    m_selectionEnd = m_caret;
}

void CEditTextModel::CaretToEnd()
{
    m_caret = std::min(PositionOfByteOffset(static_cast<int>(m_text.size())), PositionCount() - 1);
}

void CEditTextModel::SetCaret(int position)
{
    m_caret = std::clamp(position, 0, std::max(0, PositionCount() - 1));
}

void CEditTextModel::MoveLeft()
{
    m_caret = std::max(0, m_caret - 1);
}

void CEditTextModel::MoveRight()
{
    m_caret = std::min(m_caret + 1, PositionCount() - 1);
}

void CEditTextModel::MoveHome()
{
    m_caret = FirstPositionOfLine(CaretLine());
}

void CEditTextModel::MoveEnd()
{
    const int line = CaretLine();
    // The last record of a line is its sentinel, so the caret lands behind the last character and
    // before the line end or wrap.
    m_caret = FirstPositionOfLine(line) + static_cast<int>(m_lines[static_cast<std::size_t>(line)].size()) - 1;
}

void CEditTextModel::MoveUp()
{
    const int line = CaretLine();
    if (line <= 0) return;
    // The x comes from the present caret each time, in pixels with the centring included, and
    // NearestInLine picks the closest place in the other line.
    const int x = CaretX();
    m_caret = FirstPositionOfLine(line - 1) + NearestInLine(line - 1, x);
}

void CEditTextModel::MoveDown()
{
    const int line = CaretLine();
    if (line + 1 >= LineCount()) return;
    const int x = CaretX();
    m_caret = FirstPositionOfLine(line + 1) + NearestInLine(line + 1, x);
}

int CEditTextModel::CaretLine() const
{
    int line = 0;
    int index = 0;
    if (!Locate(m_caret, line, index)) return LineCount() - 1;
    return line;
}

int CEditTextModel::CaretX() const
{
    int line = 0;
    int index = 0;
    if (!Locate(m_caret, line, index)) return 0;
    int x = LineXStart(line);
    const auto& records = m_lines[static_cast<std::size_t>(line)];
    for (int i = 0; i < index; ++i) x += records[static_cast<std::size_t>(i)].width;
    return x;
}

CTextPoint CEditTextModel::CaretPoint(int firstLine) const
{
    // A caret line above the view is given the row of the first line shown, not a negative one.
    return {CaretX() + m_offsetX, std::max(0, CaretLine() - firstLine) * m_lineHeight + m_offsetY};
}

int CEditTextModel::WholeLinesIn(int height) const
{
    // With a height of 70, an offset of 4 and lines of 20, 66 / 20 gives 3 whole lines.
    return std::max(0, (height - m_offsetY) / m_lineHeight);
}

bool CEditTextModel::IsCaretVisible(int firstLine, int height) const
{
    const int line = CaretLine();
    // Counts one line even where none fits whole, so that in a very low field the caret's line can
    // still pass as visible.
    return line >= firstLine && line <= firstLine + std::max(1, WholeLinesIn(height)) - 1;
}

int CEditTextModel::LastVisibleLine(int firstLine, int height) const
{
    return std::max(firstLine, std::min(LineCount() - 1, firstLine + height / m_lineHeight - 1));
}

int CEditTextModel::LineWidth(int line) const
{
    if (line < 0 || line >= LineCount()) return 0;
    int width = 0;
    for (const CCharRecord& record : m_lines[static_cast<std::size_t>(line)]) width += record.width;
    return width;
}

int CEditTextModel::MaxLineWidth() const
{
    int width = 0;
    for (int line = 0; line < LineCount(); ++line) width = std::max(width, LineWidth(line));
    return width;
}

void CEditTextModel::SetReadOnly(bool readOnly)
{
    if (readOnly) m_style |= kEsReadOnly;
    else m_style &= ~kEsReadOnly;
}

void CEditTextModel::Draw(IEditTextCanvas& canvas, const tessra::Rect& rect, int firstLine) const
{
    const int visible = std::max(1, rect.Height() / m_lineHeight);
    const int last = std::min(firstLine + visible, LineCount());
    const int ellipsisWidth = canvas.CharWidth(kEllipsis);
    const int selectionFrom = std::min(m_selectionAnchor, m_selectionEnd);
    const int selectionTo = std::max(m_selectionAnchor, m_selectionEnd);
    int y = rect.top + m_offsetY;
    for (int line = std::max(0, firstLine); line < last; ++line) {
        const auto& records = m_lines[static_cast<std::size_t>(line)];
        int x = rect.left + m_offsetX + LineXStart(line);
        int position = FirstPositionOfLine(line);
        // Stops before the sentinel, so a selected line end shows no inverted cell. The position
        // restarts for each line, which makes leaving the loop early harmless to the lines below.
        for (std::size_t i = 0; i + 1 < records.size(); ++i, ++position) {
            const CCharRecord& record = records[i];
            // A character is drawn only if an ellipsis still fits behind it. With a right edge of
            // 100 and widths of 10, the character at 80 is drawn and the ellipsis takes the place
            // of the one at 90.
            if (m_overflow && x + record.width + ellipsisWidth > rect.right) {
                canvas.DrawChar(x, y, kEllipsis);
                break;
            }
            if (x + record.width <= rect.right) canvas.DrawChar(x, y, static_cast<char16_t>(record.ch));
            if (m_showSelection && position >= selectionFrom && position < selectionTo) {
                // Follows DrawChar because it inverts the cell with the character already in it.
                canvas.InvertRect({x, y, x + record.width, y + m_lineHeight});
            }
            x += record.width;
        }
        y += m_lineHeight;
    }
}
