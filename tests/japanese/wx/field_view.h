#pragma once
// What a multi-line edit field shows, as the learner sees it: the lines in view, the caret's line,
// and whether the caret stands inside the field's text area. A custom-drawn field answers from its
// own state (its first visible line, its layout and the caret it draws); a native field from GTK's
// text view (its visible area and the cursor's place in it). Lines are counted from 0.

#include "japanese/wx/code_page_edit_strategy.h"
#include "japanese/wx/strategy_edit.h"
#include "tests/support/gui_screenshot.h"

#include <gtk/gtk.h>
#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/image.h>

#include <algorithm>
#include <string>

namespace tessra::test {

struct FieldView {
    int firstLine = -1;  // the line at the top of the text area
    int lastLine = -1;   // the last line shown whole
    int caretLine = -1;
    bool caretInside = false;  // the caret is shown, wholly inside the text area

    bool ShowsCaretLine() const { return caretInside && caretLine >= firstLine && caretLine <= lastLine; }
};

// "line 1" CR LF "line 2" ... up to the count, as a long comment of a card.
inline std::string NumberedLines(int count)
{
    std::string text;
    for (int line = 1; line <= count; ++line) text += (line > 1 ? "\r\n" : "") + std::string("line ") + std::to_string(line);
    return text;
}

inline std::string Describe(const FieldView& view)
{
    return "lines " + std::to_string(view.firstLine) + "-" + std::to_string(view.lastLine) + ", caret on " +
           std::to_string(view.caretLine) + (view.caretInside ? " inside" : " not inside");
}

// The text area of a custom-drawn field in its client coordinates: inside the frame and margin.
inline wxRect TextArea(const CStrategyEdit& field)
{
    const auto* strategy = dynamic_cast<const CCodePageEditStrategy*>(field.GetStrategy());
    const wxSize client = field.GetClientSize();
    const int inset = strategy != nullptr ? strategy->Inset() : 0;
    return wxRect(inset, inset + 1, client.x - 2 * inset, client.y - 2 * inset - 2);
}

inline FieldView ViewOf(CStrategyEdit& field)
{
    FieldView view;
    if (auto* strategy = dynamic_cast<CCodePageEditStrategy*>(field.GetStrategy())) {
        const CEditTextModel& model = strategy->GetModel();
        const wxRect area = TextArea(field);
        const int lineHeight = model.LineHeight();
        view.firstLine = field.GetFirstVisibleLine();
        view.lastLine = std::min(model.LineCount() - 1, view.firstLine + area.height / lineHeight - 1);
        view.caretLine = model.CaretLine();
        const wxRect caret(field.GetCaretPos(), wxSize(1, lineHeight));
        view.caretInside = field.IsCaretShown() && area.Contains(caret);
        return view;
    }
    wxTextCtrl* native = field.GetNativeEdit();
    if (native == nullptr) return view;
    GtkWidget* child = gtk_bin_get_child(GTK_BIN(native->GetHandle()));
    if (child == nullptr || !GTK_IS_TEXT_VIEW(child)) return view;
    GtkTextView* textView = GTK_TEXT_VIEW(child);
    GdkRectangle visible{};
    gtk_text_view_get_visible_rect(textView, &visible);
    GtkTextIter at;
    gtk_text_view_get_line_at_y(textView, &at, visible.y, nullptr);
    view.firstLine = gtk_text_iter_get_line(&at);
    int top = 0;
    gtk_text_view_get_line_at_y(textView, &at, visible.y + visible.height - 1, &top);
    int height = 0;
    gtk_text_view_get_line_yrange(textView, &at, &top, &height);
    view.lastLine = gtk_text_iter_get_line(&at) - (top + height > visible.y + visible.height ? 1 : 0);
    GtkTextBuffer* buffer = gtk_text_view_get_buffer(textView);
    GtkTextIter caret;
    gtk_text_buffer_get_iter_at_mark(buffer, &caret, gtk_text_buffer_get_insert(buffer));
    view.caretLine = gtk_text_iter_get_line(&caret);
    GdkRectangle cursor{};
    gtk_text_view_get_iter_location(textView, &caret, &cursor);
    view.caretInside = gtk_widget_has_focus(child) && cursor.y >= visible.y &&
                       cursor.y + cursor.height <= visible.y + visible.height;
    return view;
}

// The field's pixels as the X server shows them, once it is painted.
inline wxImage FieldPixels(CStrategyEdit& field)
{
    PaintNow(field);
    const wxSize size = field.GetClientSize();
    wxBitmap shot(size);
    {
        wxClientDC screen(&field);
        wxMemoryDC memory(shot);
        memory.Blit(0, 0, size.x, size.y, &screen, 0, 0);
    }
    return shot.ConvertToImage();
}

// The dark pixels (text or caret, drawn in the window text colour) of a custom-drawn field outside
// its text area: what was drawn on the frame or the margin around the text. The frame, the
// background and the overlay scroll bar that GTK draws over the field's edge are light.
inline int DarkPixelsOutsideTheText(CStrategyEdit& field)
{
    const wxImage image = FieldPixels(field);
    const wxRect area = TextArea(field);
    int drawn = 0;
    for (int y = 0; y < image.GetHeight(); ++y) {
        for (int x = 0; x < image.GetWidth(); ++x) {
            const int brightness = (image.GetRed(x, y) + image.GetGreen(x, y) + image.GetBlue(x, y)) / 3;
            if (!area.Contains(x, y) && brightness < 96) ++drawn;
        }
    }
    return drawn;
}

}  // namespace tessra::test
