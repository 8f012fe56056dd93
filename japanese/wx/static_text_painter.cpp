/*
 * Fills a label's client area, fetches its text in the painter's code page and leaves wrapping and
 * placing to CWideTextPainter.
 */
#include "japanese/wx/static_text_painter.h"

#include "base/code_page.h"
#include "japanese/wx/code_page_window.h"
#include "japanese/wx/language_support.h"
#include "japanese/wx/wide_text_painter.h"

#include <wx/brush.h>
#include <wx/pen.h>
#include <wx/settings.h>
#include <wx/window.h>

const tessra::Font* WindowFontOf(wxWindow* window)
{
    // dynamic_cast gives null both for a null window and for one that is not a CCodePageWindow, so
    // either case answers null.
    const auto* source = dynamic_cast<const CCodePageWindow*>(window);
    return source ? source->GetWindowFont() : nullptr;
}

void CStaticTextPainter::Paint(wxDC& dc)
{
    if (!m_window) return;
    const wxRect client(wxPoint(0, 0), m_window->GetClientSize());
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE)));
    dc.DrawRectangle(client);

    std::string text;
    if (const auto* source = dynamic_cast<const CCodePageWindow*>(m_window)) {
        text = source->GetWindowCodePageText();
    } else {
        // An ordinary window's label is Unicode and is converted, so Draw gets code page bytes
        // from either branch.
        text = tessra::Utf8ToCodePage(m_codePage, m_window->GetLabel().utf8_string());
    }
    dc.SetFont(GetLanguageSupport()->GetGeneralFont()->GetWxFont());
    dc.SetTextForeground(m_window->GetForegroundColour());
    dc.SetTextBackground(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE));
    CWideTextPainter painter(m_codePage);
    painter.Draw(dc, client, text, m_fillHeight ? 2 : 1, 0);
}
