#pragma once
// The edit text model: one text in a code page (Shift-JIS for Japanese) together with one record per
// character (its UTF-16 form, pixel width, byte length and byte offset), a line layout for a width,
// the caret and the selection. Text is edited by byte offsets of the code-page text; the caret and
// the selection are positions over the records of all layout lines, where every line ends in a
// sentinel record that stands for what ends the line:
//   - a CR LF (byte length 2) or a bare LF (byte length 1);
//   - the blank at which a long line was wrapped (byte length 1; the blank belongs to no line);
//   - a wrap inside a word, or the end of the text: a marker of no byte length.
// Widths come from a measure (the window's font in the GUI, a fixed table in tests); drawing goes
// to a canvas.

#include "base/rect.h"
#include "japanese/edit_styles.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

struct CTextPoint {
    int x = 0;
    int y = 0;
    bool operator==(const CTextPoint&) const = default;
};

// Measures characters in one font.
class IEditTextMeasure {
public:
    virtual ~IEditTextMeasure() = default;
    // Advance width of one UTF-16 unit, in pixels.
    virtual int CharWidth(char16_t ch) = 0;
    // Height of a text line (the font's cell height), in pixels.
    virtual int LineHeight() = 0;
};

// Where the model draws: one character at a time, and inverted cells for the selection.
class IEditTextCanvas {
public:
    virtual ~IEditTextCanvas() = default;
    virtual int CharWidth(char16_t ch) = 0;
    virtual void DrawChar(int x, int y, char16_t ch) = 0;
    virtual void InvertRect(const tessra::Rect& rect) = 0;
};

struct CCharRecord {
    int ch = 0;          // the character as one UTF-16 unit
    int width = 0;       // pixels; 0 for LF and for sentinels
    int byteLength = 0;  // bytes in the code-page text
    int byteOffset = 0;  // offset in the code-page text
    bool operator==(const CCharRecord&) const = default;
};

class CEditTextModel {
public:
    // The UTF-16 unit drawn for "…", which ends a cut single line.
    static constexpr char16_t kEllipsis = 0x2026;

    // style: the edit window's style bits (kEsCenter, kEsMultiline, kEsAutoHScroll, kEsReadOnly are
    // read); a model without a window has kWsChild alone.
    explicit CEditTextModel(int codePage, unsigned style = edit::kWsChild,
                            std::shared_ptr<IEditTextMeasure> measure = nullptr);

    int GetCodePage() const { return m_codePage; }

    // Stores the text, clears the selection and rebuilds the records (widths 0); keeps the caret.
    void SetText(const std::string& text);
    // Measures every record; a given measure becomes the model's own for later edits.
    void Measure(std::shared_ptr<IEditTextMeasure> measure = nullptr);
    void Layout(int width);

    // Replaces the selection (if any) by the text at the caret; the caret goes behind it.
    void InsertText(const std::string& text);
    // Deletes the character at the caret: a whole CR LF, a whole double-byte character; at a wrap
    // marker the first character of the next line.
    void DeleteForward(int count = 1);
    // Backspace: deletes the character before the caret; false at the start of the text.
    bool DeleteBackward();
    // Inserts CR LF (multi-line, editable models only).
    void InsertLineBreak();
    void DeleteSelection();

    std::string GetSelectedText() const;
    bool HasSelection() const { return m_selectionAnchor != m_selectionEnd; }
    void StartSelection() { m_selectionAnchor = m_caret; }
    void ExtendSelection() { m_selectionEnd = m_caret; }
    void ClearSelection() { m_selectionAnchor = m_selectionEnd = -1; }
    void SelectAll();
    int GetSelectionAnchor() const { return m_selectionAnchor; }
    int GetSelectionEnd() const { return m_selectionEnd; }

    // Caret and selection collapse at the point (client coordinates less the text offsets' origin).
    void ClickAt(CTextPoint point, int firstLine);
    // The caret and the selection's end follow the point.
    void DragTo(CTextPoint point, int firstLine);
    void CaretToEnd();

    void MoveUp();
    void MoveDown();
    void MoveHome();
    void MoveEnd();
    void MoveLeft();
    void MoveRight();
    // Ctrl+Home, Ctrl+End: the start of the text, the end of its last line.
    void MoveTextStart() { m_caret = 0; }
    void MoveTextEnd() { m_caret = std::max(0, PositionCount() - 1); }
    bool CanMoveLeft() const { return m_caret >= 1; }

    int GetCaret() const { return m_caret; }
    // Places the caret on a position (clamped to the positions there are).
    void SetCaret(int position);
    int CaretLine() const;
    int CaretX() const;
    CTextPoint CaretPoint(int firstLine) const;
    // The lines drawn whole in a text area of the height, below the vertical text offset.
    int WholeLinesIn(int height) const;
    // The caret's line is among the lines shown from firstLine in the height (at least one).
    bool IsCaretVisible(int firstLine, int height) const;
    int LastVisibleLine(int firstLine, int height) const;
    int LineCount() const { return static_cast<int>(m_lines.size()); }
    int LineHeight() const { return m_lineHeight; }
    int LineWidth(int line) const;
    int MaxLineWidth() const;
    const std::string& Text() const { return m_text; }

    // Records of one layout line, its sentinel last.
    const std::vector<CCharRecord>& LineRecords(int line) const { return m_lines[static_cast<std::size_t>(line)]; }
    int PositionCount() const;
    int FirstPositionOfLine(int line) const;
    int ByteOffsetAt(int position) const;
    int ByteLengthAt(int position) const;
    int PositionOfByteOffset(int offset) const;
    bool IsOverflow() const { return m_overflow; }

    void Draw(IEditTextCanvas& canvas, const tessra::Rect& rect, int firstLine) const;

    void SetShowSelection(bool show) { m_showSelection = show; }
    void SetTextOffset(int x, int y)
    {
        m_offsetX = x;
        m_offsetY = y;
    }
    void SetReadOnly(bool readOnly);
    bool IsReadOnly() const { return (m_style & edit::kEsReadOnly) != 0; }
    unsigned GetStyle() const { return m_style; }

private:
    void RebuildRecords();
    // Rebuilds, measures and lays out again after an edit, the caret at the byte offset.
    void Reflow(int caretOffset);
    void DeleteBytes(int offset, int length);
    // The line and the index in it of a position; false beyond every line.
    bool Locate(int position, int& line, int& index) const;
    int LineXStart(int line) const;
    int NearestInLine(int line, int x) const;
    int PositionAt(CTextPoint point, int firstLine) const;

    int m_codePage;
    bool m_overflow = false;
    int m_caret = 0;
    int m_lineHeight = 20;
    std::string m_text;
    int m_layoutWidth = 0;
    int m_selectionAnchor = -1;
    int m_selectionEnd = -1;
    bool m_showSelection = true;
    std::vector<CCharRecord> m_chars;
    std::vector<std::vector<CCharRecord>> m_lines;
    std::shared_ptr<IEditTextMeasure> m_measure;
    unsigned m_style;
    int m_offsetX = 0;
    int m_offsetY = 0;
};

// The UTF-16 unit of one code-page character (U+FFFD where it has none in the basic plane).
char16_t CodePageCharToUtf16(int codePage, const std::string& bytes);
// The code-page bytes of one Unicode character; empty when the code page has no such character.
std::string UnicodeCharToCodePage(int codePage, char32_t ch);
// A character that a field inserts when it is typed: no control character (C0, DEL, C1), no
// surrogate half.
bool IsPrintableChar(char32_t ch);
