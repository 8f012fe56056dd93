/*
 * Turns a cell's code-page bytes into positioned lines on a device context. DrawCell hands over to
 * DrawText, which cuts the bytes, converts them to wide text and settles the alignment;
 * DeviceDrawText then removes mnemonic marks, splits the text into lines and either measures or
 * draws them. Measuring and drawing share that last step, so a measured size matches the lines
 * that a draw with the same width produces.
 */
#include "controls/wx/text_drawer.h"

#include "controls/text_head.h"

#include <wx/control.h>
#include <wx/dcclient.h>

#include <algorithm>
#include <optional>
#include <vector>

namespace {

// Removes the "&" that marks a mnemonic; "&&" stands for one "&".
wxString WithoutPrefixes(const wxString& text)
{
    wxString out;
    for (size_t i = 0; i < text.length(); ++i) {
        // The character after the mark is copied unseen, so "a&&b" gives "a&b" and "&File" gives
        // "File"; a lone "&" at the very end stays.
        if (text[i] == '&' && i + 1 < text.length()) ++i;
        out += text[i];
    }
    return out;
}

// Splits a line into lines no wider than width, at blanks where there are any.
void WrapLine(wxDC& dc, const wxString& line, int width, std::vector<wxString>& lines)
{
    wxString rest = line;
    while (!rest.empty() && dc.GetTextExtent(rest).x > width) {
        size_t fit = 0;
        while (fit < rest.length() && dc.GetTextExtent(rest.Left(fit + 1)).x <= width) ++fit;
        // The search takes in the first character that no longer fits, so a blank just behind a
        // fitting word counts: with room for three letters, "aaa bbb" is cut at 3, into "aaa" and
        // "bbb".
        size_t cut = rest.Left(fit + 1).find_last_of(' ');
        // At least one character is taken, even when none fits; otherwise the loop would never
        // end.
        if (cut == wxString::npos || cut == 0) cut = std::max<size_t>(fit, 1);
        lines.push_back(rest.Left(cut));
        rest = rest.Mid(cut);
        rest.Trim(false);
    }
    if (!rest.empty() || lines.empty()) lines.push_back(rest);
}

std::vector<wxString> LayoutLines(wxDC& dc, const wxString& text, int width, unsigned format)
{
    std::vector<wxString> lines;
    if (format & kDtSingleLine) {
        wxString line = text;
        // A CR LF pair thus becomes one blank, not two.
        line.Replace(wxS("\r"), wxString());
        line.Replace(wxS("\n"), wxS(" "));
        lines.push_back(line);
        return lines;
    }
    wxString rest = text;
    for (;;) {
        const size_t lf = rest.find('\n');
        wxString line = lf == wxString::npos ? rest : rest.Left(lf);
        if (line.EndsWith(wxS("\r"))) line.RemoveLast();
        if (format & kDtWordBreak) WrapLine(dc, line, width, lines);
        else lines.push_back(line);
        if (lf == wxString::npos) break;
        rest = rest.Mid(lf + 1);
    }
    return lines;
}

}  // namespace

void CTextDrawer::DrawText(wxDC& dc, wxRect& rect, const std::string& text, unsigned format)
{
    const std::string_view shown = ShownText(text, rect, format);
    const std::string utf8 = tessra::CodePageToUtf8(m_codePage, shown);
    wxString wide = wxString::FromUTF8(utf8.data(), utf8.size());
    if (shown.size() < text.size()) wide += wxUniChar(0x2026);
    // Measured on a copy, so the caller's rectangle keeps its size. Text 140 wide centred in 100
    // would start 20 to the left of the rectangle.
    if (format & kDtCenter) {
        wxRect measured = rect;
        DeviceDrawText(dc, measured, wide, format | kDtCalcRect);
        if (measured.width > rect.width) format = (format & ~kDtCenter) | kDtEndEllipsis;
    }
    DeviceDrawText(dc, rect, wide, format);
}

std::string_view CTextDrawer::ShownText(std::string_view text, const wxRect& rect, unsigned format) const
{
    // Only a single line that stays inside the rectangle (clipped or cut with an ellipsis) is cut;
    // a measure needs the whole text.
    const bool staysInside = !(format & kDtNoClip) || (format & kDtEndEllipsis);
    if (!(format & kDtSingleLine) || (format & kDtCalcRect) || !staysInside) return text;
    return text.substr(0, tessra::CellTextHeadLength(m_codePage, text, rect.width));
}

void CTextDrawer::DrawCell(wxDC& dc, wxRect& rect, const std::string& text, unsigned format, int, int)
{
    DrawText(dc, rect, text, format);
}

void CTextDrawer::DeviceDrawText(wxDC& dc, wxRect& rect, const wxString& text, unsigned format)
{
    const wxString shown = (format & kDtNoPrefix) ? text : WithoutPrefixes(text);
    // The width given also sets the wrapping for a measure, so a caller measuring with
    // kDtWordBreak must set it first.
    std::vector<wxString> lines = LayoutLines(dc, shown, rect.width, format);
    const int lineHeight = dc.GetCharHeight();

    if (format & kDtCalcRect) {
        int width = 0;
        for (const wxString& line : lines) width = std::max(width, dc.GetTextExtent(line).x);
        rect.width = width;
        rect.height = lineHeight * static_cast<int>(lines.size());
        return;
    }

    int y = rect.y;
    if (format & kDtSingleLine) {
        // A line of 14 in a height of 20 starts 3 down; a line taller than the rectangle sticks
        // out at both ends.
        if (format & kDtVCenter) y = rect.y + (rect.height - lineHeight) / 2;
        else if (format & kDtBottom) y = rect.GetBottom() + 1 - lineHeight;
    }
    // Held until the function returns, so the clipping covers every line drawn and is then lifted.
    std::optional<wxDCClipper> clipper;
    if (!(format & kDtNoClip)) clipper.emplace(dc, rect);
    for (wxString& line : lines) {
        // Shortened before it is measured, so that the alignment below uses the text really drawn.
        if (format & kDtEndEllipsis) line = wxControl::Ellipsize(line, dc, wxELLIPSIZE_END, rect.width, wxELLIPSIZE_FLAGS_NONE);
        const int width = dc.GetTextExtent(line).x;
        int x = rect.x;
        if (format & kDtCenter) x = rect.x + (rect.width - width) / 2;
        else if (format & kDtRight) x = rect.x + rect.width - width;
        dc.DrawText(line, x, y);
        y += lineHeight;
    }
}
