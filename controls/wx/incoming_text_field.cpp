#include "controls/wx/incoming_text_field.h"

#include "base/code_page.h"
#include "base/incoming_text.h"
#include "base/prompter.h"
#include "base/wx/clipboard_text.h"
#include "base/wx/utf8_string.h"

#include <gtk/gtk.h>
#include <wx/app.h>
#include <wx/textctrl.h>
#include <wx/weakref.h>

#include <string>
#include <string_view>

namespace tessra {
namespace {

constexpr char kRuleKey[] = "tessra-incoming-text";

// How one field takes text in; it lives as long as the GTK object it watches.
struct FieldRule {
    int codePage = 0;
    std::size_t maxBytes = 0;
    bool singleLine = false;   // an entry: a line break that comes in becomes a blank
    bool programText = false;  // the program puts its own text in: it is taken as it is
};

bool g_tellingPending = false;
bool g_telling = false;

// Whether what comes into a field now was dropped or pasted with the middle button: it comes with
// a click, or with the data that such a paste or a drop asked another program for. The clipboard's
// paste goes in through the field's own paste (below). Everything else was typed: a key, or what
// the input method commits (which may come without an event of its own).
bool IsDroppedOrClickPasted()
{
    GdkEvent* event = gtk_get_current_event();
    if (event == nullptr) return false;
    const GdkEventType type = event->type;
    gdk_event_free(event);
    return type == GDK_BUTTON_PRESS || type == GDK_BUTTON_RELEASE || type == GDK_SELECTION_NOTIFY ||
           type == GDK_DROP_START;
}

// What of the UTF-8 text comes into a field that holds `held` (UTF-8) beside it, as UTF-8.
std::string Admit(const FieldRule& rule, std::string_view utf8, std::string_view held)
{
    IncomingText incoming = AdmitUtf8(rule.codePage, utf8);
    if (rule.singleLine) incoming.text = BlankLineBreaks(incoming.text);
    if (incoming.leftOut) {
        if (IsDroppedOrClickPasted()) TellCharactersLeftOut();
        else RefuseTypedCharacters();
    }
    if (rule.maxBytes > 0) {
        const std::size_t used = Utf8ToCodePage(rule.codePage, held).size();
        const std::size_t room = used < rule.maxBytes ? rule.maxBytes - used : 0;
        incoming.text = std::string(FitBytes(rule.codePage, incoming.text, room));
    }
    return CodePageToUtf8(rule.codePage, incoming.text);
}

std::string_view TextOf(const gchar* text, gint length)
{
    return length < 0 ? std::string_view(text) : std::string_view(text, static_cast<std::size_t>(length));
}

// A single-line field: GTK's entry. Text is changed before it goes in: the admitted text goes in
// instead, at the same place, and the original insertion stops.
void OnEntryInsert(GtkEditable* editable, const gchar* text, gint length, gint* position, gpointer data)
{
    const auto* rule = static_cast<const FieldRule*>(data);
    if (rule->programText) return;
    const std::string_view incoming = TextOf(text, length);
    const std::string admitted = Admit(*rule, incoming, gtk_entry_get_text(GTK_ENTRY(editable)));
    if (admitted == incoming) return;
    g_signal_handlers_block_by_func(editable, reinterpret_cast<gpointer>(&OnEntryInsert), data);
    gtk_editable_insert_text(editable, admitted.data(), static_cast<gint>(admitted.size()), position);
    g_signal_handlers_unblock_by_func(editable, reinterpret_cast<gpointer>(&OnEntryInsert), data);
    g_signal_stop_emission_by_name(editable, "insert-text");
}

// A multi-line field: GTK's text buffer. Inserting the admitted text moves the location behind
// it, as the buffer's own insertion would.
void OnBufferInsert(GtkTextBuffer* buffer, GtkTextIter* location, const gchar* text, gint length, gpointer data)
{
    const auto* rule = static_cast<const FieldRule*>(data);
    if (rule->programText) return;
    const std::string_view incoming = TextOf(text, length);
    std::string held;
    if (rule->maxBytes > 0) {
        GtkTextIter start;
        GtkTextIter end;
        gtk_text_buffer_get_bounds(buffer, &start, &end);
        gchar* all = gtk_text_buffer_get_text(buffer, &start, &end, TRUE);
        held = all;
        g_free(all);
    }
    const std::string admitted = Admit(*rule, incoming, held);
    if (admitted == incoming) return;
    g_signal_handlers_block_by_func(buffer, reinterpret_cast<gpointer>(&OnBufferInsert), data);
    gtk_text_buffer_insert(buffer, location, admitted.data(), static_cast<gint>(admitted.size()));
    g_signal_handlers_unblock_by_func(buffer, reinterpret_cast<gpointer>(&OnBufferInsert), data);
    g_signal_stop_emission_by_name(buffer, "insert-text");
}

void DeleteRule(gpointer data)
{
    delete static_cast<FieldRule*>(data);
}

// The text view of a multi-line field; null for a single-line one.
GtkTextView* TextViewOf(wxTextCtrl& field)
{
    GtkWidget* widget = field.GetHandle();
    if (GTK_IS_SCROLLED_WINDOW(widget)) widget = gtk_bin_get_child(GTK_BIN(widget));
    return GTK_IS_TEXT_VIEW(widget) ? GTK_TEXT_VIEW(widget) : nullptr;
}

// The GTK object whose insertions the field's rule watches: the entry, or the text view's buffer.
GObject* WatchedObject(wxTextCtrl& field)
{
    GtkWidget* widget = field.GetHandle();
    if (GTK_IS_ENTRY(widget)) return G_OBJECT(widget);
    if (GtkTextView* view = TextViewOf(field)) return G_OBJECT(gtk_text_view_get_buffer(view));
    return nullptr;
}

FieldRule* RuleOf(wxTextCtrl& field)
{
    GObject* watched = WatchedObject(field);
    return watched ? static_cast<FieldRule*>(g_object_get_data(watched, kRuleKey)) : nullptr;
}

}  // namespace

void AdmitIncomingText(wxTextCtrl& field, int codePage, std::size_t maxBytes)
{
    GObject* watched = WatchedObject(field);
    if (watched == nullptr || g_object_get_data(watched, kRuleKey) != nullptr) return;
    auto* rule = new FieldRule{codePage, maxBytes, GTK_IS_ENTRY(watched) != FALSE};
    // The rule goes with the object: dropped when the object is, however the field ends.
    g_object_set_data_full(watched, kRuleKey, rule, &DeleteRule);
    if (GTK_IS_ENTRY(watched)) g_signal_connect(watched, "insert-text", G_CALLBACK(&OnEntryInsert), rule);
    else g_signal_connect(watched, "insert-text", G_CALLBACK(&OnBufferInsert), rule);

    // A key whose character the code page cannot hold is refused before the field sees it, so that
    // the selection it would have replaced stays.
    field.Bind(wxEVT_KEY_DOWN, [&field](wxKeyEvent& event) {
        event.Skip();
        const FieldRule* keyRule = RuleOf(field);
        const wxChar typed = event.GetUnicodeKey();
        if (keyRule == nullptr || !field.IsEditable() || event.HasAnyModifiers() || typed < 0x20 || typed == 0x7F) return;
        if (!AdmitUtf8(keyRule->codePage, ToUtf8(wxString(typed))).leftOut) return;
        event.Skip(false);
        RefuseTypedCharacters();
    });

    // The field pastes the clipboard's text as it comes in, in place of the selection, and tells
    // once, after the paste, when something was left out. A paste that brings nothing the field can
    // hold leaves the field as it is.
    field.Bind(wxEVT_TEXT_PASTE, [&field](wxClipboardTextEvent& event) {
        const FieldRule* pasteRule = RuleOf(field);
        if (pasteRule == nullptr || !field.IsEditable()) {
            event.Skip();
            return;
        }
        const IncomingText incoming = AdmitUtf8(pasteRule->codePage, ReadClipboardUtf8());
        if (!incoming.text.empty()) {
            const std::string utf8 = CodePageToUtf8(pasteRule->codePage, incoming.text);
            field.WriteText(wxString::FromUTF8(utf8.data(), utf8.size()));
            // The caret behind the pasted text stays in view (an entry keeps it there itself).
            if (GtkTextView* view = TextViewOf(field)) {
                gtk_text_view_scroll_mark_onscreen(view, gtk_text_buffer_get_insert(gtk_text_view_get_buffer(view)));
            }
        }
        if (incoming.leftOut) TellCharactersLeftOut();
    });
}

void SetProgramText(wxTextCtrl& field, const wxString& text)
{
    FieldRule* rule = RuleOf(field);
    if (rule) rule->programText = true;
    field.ChangeValue(text);
    if (rule) rule->programText = false;
}

void RefuseTypedCharacters()
{
    // As GTK's fields refuse a key: the error bell, unless the learner turned it off.
    gboolean bell = TRUE;
    if (GtkSettings* settings = gtk_settings_get_default()) g_object_get(settings, "gtk-error-bell", &bell, nullptr);
    if (bell) gdk_display_beep(gdk_display_get_default());
}

void TellCharactersLeftOut()
{
    if (g_tellingPending) return;
    g_tellingPending = true;
    const auto tell = [] {
        g_tellingPending = false;
        // The message takes the focus for its time; the field that had it gets it back with the
        // selection it had (a native single-line field would select its whole text on taking the
        // focus).
        const wxWeakRef<wxWindow> focused(wxWindow::FindFocus());
        long from = 0;
        long to = 0;
        if (auto* text = dynamic_cast<wxTextCtrl*>(focused.get())) text->GetSelection(&from, &to);
        g_telling = true;
        ShowMessage(kLeftOutMessage, kLeftOutCaption, PromptIcon::Warning);
        g_telling = false;
        if (!focused || wxWindow::FindFocus() == focused.get()) return;
        focused->SetFocus();
        if (auto* text = dynamic_cast<wxTextCtrl*>(focused.get())) text->SetSelection(from, to);
    };
    if (wxTheApp != nullptr) wxTheApp->CallAfter(tell);
    else tell();
}

bool IsTellingCharactersLeftOut()
{
    return g_telling;
}

}  // namespace tessra
