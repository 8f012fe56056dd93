#pragma once
// A print surface and a print host for tests. The surface records what is drawn; its metrics are
// simple: a line is as high as the font, every byte half as wide (a double-byte character is square).

#include "model/print_host.h"
#include "model/print_surface.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace tessra::test {

// Lines of one paragraph whose characters end at right[i]: a line takes what fits and ends at its
// last blank when text remains, or inside a word wider than the width; at least one character.
inline std::vector<int> FakeLineWidths(const std::vector<int>& right, const std::string& text, int width)
{
    std::vector<int> widths;
    std::size_t start = 0;
    while (start < right.size()) {
        const int base = start > 0 ? right[start - 1] : 0;
        std::size_t end = start;
        while (end < right.size() && right[end] - base <= width) ++end;
        if (end == start) end = start + 1;
        if (end < right.size() && text[end] != ' ') {
            std::size_t blank = end - 1;
            while (blank > start && text[blank] != ' ') --blank;
            if (blank > start) end = blank;
        }
        widths.push_back(right[end - 1] - base);
        start = end;
        while (start < right.size() && text[start] == ' ') ++start;
    }
    if (widths.empty()) widths.push_back(0);
    return widths;
}

inline std::vector<std::string> FakeParagraphs(const std::string& text)
{
    std::vector<std::string> paragraphs(1);
    for (const char c : text) {
        if (c == '\n') paragraphs.emplace_back();
        else if (c != '\r') paragraphs.back() += c;
    }
    return paragraphs;
}

struct RecordedText {
    LogFont font;
    PrintRect rect;
    std::string text;
    bool centered = false;
};

struct RecordedLine {
    int x1, y1, x2, y2;
    PrintPen pen;
};

struct RecordedFrame {
    PrintRect rect;
    PrintPen pen;
};

class FakePrintSurface final : public IPrintSurface {
public:
    explicit FakePrintSurface(PrintSize paper) : m_paper(paper) {}

    PrintSize GetPageSize() const override
    {
        return {static_cast<int>(m_paper.width / m_scale), static_cast<int>(m_paper.height / m_scale)};
    }
    void SetScale(double scale) override { m_scale = scale; }
    double GetScale() const { return m_scale; }

    int GetLineHeight(const LogFont& font) override { return std::abs(font.height); }
    PrintSize MeasureText(const LogFont& font, const std::string& text, int width) override
    {
        PrintSize size;
        for (const std::string& paragraph : FakeParagraphs(text)) {
            std::vector<int> right;
            for (std::size_t i = 0; i < paragraph.size(); ++i) {
                right.push_back(static_cast<int>(i + 1) * (std::abs(font.height) / 2));
            }
            for (const int lineWidth : FakeLineWidths(right, paragraph, width)) {
                size.width = std::max(size.width, lineWidth);
                size.height += GetLineHeight(font);
            }
        }
        return size;
    }
    void DrawText(const LogFont& font, const PrintRect& rect, const std::string& text, bool centerLines) override
    {
        texts.push_back({font, rect, text, centerLines});
    }
    void DrawLine(int x1, int y1, int x2, int y2, const PrintPen& pen) override
    {
        lines.push_back({x1, y1, x2, y2, pen});
    }
    void DrawFrame(const PrintRect& rect, const PrintPen& pen) override { frames.push_back({rect, pen}); }

    void Clear()
    {
        texts.clear();
        lines.clear();
        frames.clear();
    }

    std::vector<RecordedText> texts;
    std::vector<RecordedLine> lines;
    std::vector<RecordedFrame> frames;

private:
    PrintSize m_paper;
    double m_scale = 1.0;
};

// Prints every page of the document on a fake surface, keeping what each page drew, and ends with
// the outcome it was given.
class FakePrintHost final : public IPrintHost {
public:
    explicit FakePrintHost(PrintSize paper, PrintOutcome outcome = PrintOutcome::Printed)
        : surface(paper), m_outcome(outcome)
    {
    }

    PrintOutcome Print(IPrintDocument& document) override
    {
        ++printCalls;
        documentName = document.GetName();
        if (m_outcome == PrintOutcome::Cancelled || m_outcome == PrintOutcome::NoDevice) return m_outcome;
        const int count = document.Paginate(surface);
        for (int page = 1; page <= count; ++page) {
            surface.Clear();
            document.PrintPage(surface, page);
            pages.push_back(surface.texts);
        }
        return m_outcome;
    }
    int GetLastErrorNumber() const override { return 5; }

    FakePrintSurface surface;
    int printCalls = 0;
    std::string documentName;
    std::vector<std::vector<RecordedText>> pages;

private:
    PrintOutcome m_outcome;
};

}  // namespace tessra::test
