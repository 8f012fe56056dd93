#pragma once
// A label whose painting is handed to a painter that the language support chooses for its font:
// labels in a code page other than the system's are drawn by a text painter. The label keeps its
// text in the code page of its font.

#include "japanese/wx/code_page_window.h"
#include "japanese/wx/static_painter.h"

#include <wx/control.h>

#include <memory>
#include <string>

class CPaintedStatic : public wxControl, public CCodePageWindow {
public:
    // fill: the painter draws the text in a font scaled to the label's height.
    explicit CPaintedStatic(bool fill = false);
    bool Create(wxWindow* parent, wxWindowID id, const std::string& text, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize);

    // The label's font; a new painter is chosen for it.
    void SetFont(std::shared_ptr<const tessra::Font> font);
    using wxControl::SetFont;
    // The text, in the code page of the label's font.
    void SetText(const std::string& text);

    const tessra::Font* GetWindowFont() const override { return m_font.get(); }
    std::string GetWindowCodePageText() const override { return m_text; }
    CStaticPainter* GetPainter() const { return m_painter.get(); }

private:
    void ChoosePainter();
    void OnPaint(wxPaintEvent& event);
    int TextCodePage() const;

    std::unique_ptr<CStaticPainter> m_painter;
    bool m_fill;
    std::shared_ptr<const tessra::Font> m_font;
    std::string m_text;
};
