/*
 * Paints a label through the painter that the language support returns, or by itself when that is
 * null. m_text keeps the code page bytes, which a painter can fetch through CCodePageWindow, while
 * SetText also gives the control a converted Unicode label. ChoosePainter runs at construction, in
 * Create and on a font change, and hands the fill mode to each new painter.
 */
#include "japanese/wx/painted_static.h"

#include "base/code_page.h"
#include "controls/wx/text_drawer.h"
#include "japanese/wx/language_support.h"

#include <wx/dcclient.h>

CPaintedStatic::CPaintedStatic(bool fill) : m_fill(fill)
{
    ChoosePainter();
}

bool CPaintedStatic::Create(wxWindow* parent, wxWindowID id, const std::string& text, const wxPoint& pos,
                            const wxSize& size)
{
    if (!wxControl::Create(parent, id, pos, size, wxBORDER_NONE)) return false;
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_PAINT, &CPaintedStatic::OnPaint, this);
    m_text = text;
    ChoosePainter();
    return true;
}

void CPaintedStatic::ChoosePainter()
{
    m_painter = GetLanguageSupport()->CreateStaticPainter(this, 0);
    if (m_painter) m_painter->SetFillMode(m_fill);
}

void CPaintedStatic::SetFont(std::shared_ptr<const tessra::Font> font)
{
    m_font = std::move(font);
    if (m_font && m_font->IsOk()) wxControl::SetFont(m_font->GetWxFont());
    // Chosen after m_font is stored, because GetWindowFont answers from it.
    ChoosePainter();
    Refresh();
}

void CPaintedStatic::SetText(const std::string& text)
{
    m_text = text;
    const std::string utf8 = tessra::CodePageToUtf8(TextCodePage(), text);
    wxControl::SetLabel(wxString::FromUTF8(utf8.data(), utf8.size()));
    Refresh();
}

int CPaintedStatic::TextCodePage() const
{
    const int codePage = FontCodePage(m_font.get());
    // Where the font yields 0, the system code page serves both SetText and the plain painting.
    return codePage != 0 ? codePage : SystemCodePage();
}

void CPaintedStatic::OnPaint(wxPaintEvent&)
{
    wxPaintDC dc(this);
    if (m_painter) {
        m_painter->Paint(dc);
        return;
    }
    // The plain label: the text in the label's own font, from the top left.
    dc.SetBackground(wxBrush(GetBackgroundColour()));
    dc.Clear();
    dc.SetFont(GetFont());
    wxRect client(wxPoint(0, 0), GetClientSize());
    CTextDrawer drawer(TextCodePage());
    drawer.DrawText(dc, client, m_text, kDtWordBreak | kDtNoPrefix);
}
