#include "controls/wx/incoming_text_field.h"

#include "base/code_page.h"
#include "base/incoming_text.h"
#include "base/prompter.h"
#include "base/wx/clipboard_text.h"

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

// What of the UTF-8 text comes into a field that holds `held` (UTF-8) beside it, as UTF-8.
std::string Admit(const FieldRule& rule, std::string_view utf8, std::string_view held)
{
    IncomingText incoming = AdmitUtf8(rule.codePage, utf8);
    if (rule.singleLine) incoming.text = BlankLineBreaks(incoming.text);
    if (incoming.leftOut) TellCharactersLeftOut();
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

// The GTK object whose insertions the field's rule watches: the entry, or the text view's buffer.
GObject* WatchedObject(wxTextCtrl& field)
{
    GtkWidget* widget = field.GetHandle();
    if (GTK_IS_ENTRY(widget)) return G_OBJECT(widget);
    if (GTK_IS_SCROLLED_WINDOW(widget)) widget = gtk_bin_get_child(GTK_BIN(widget));
    if (GTK_IS_TEXT_VIEW(widget)) return G_OBJECT(gtk_text_view_get_buffer(GTK_TEXT_VIEW(widget)));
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

    // A paste that brings nothing the field can hold leaves the field as it is; any other paste
    // goes in as GTK pastes, through the rule above.
    field.Bind(wxEVT_TEXT_PASTE, [&field](wxClipboardTextEvent& event) {
        const FieldRule* pasteRule = RuleOf(field);
        if (pasteRule == nullptr || !field.IsEditable()) {
            event.Skip();
            return;
        }
        const IncomingText incoming = AdmitUtf8(pasteRule->codePage, ReadClipboardUtf8());
        if (!incoming.text.empty()) {
            event.Skip();
            return;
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

void TellCharactersLeftOut()
{
    if (g_tellingPending) return;
    g_tellingPending = true;
    const auto tell = [] {
        g_tellingPending = false;
        // The message takes the focus for its time; the field that had it gets it back.
        const wxWeakRef<wxWindow> focused(wxWindow::FindFocus());
        g_telling = true;
        ShowMessage(kLeftOutMessage, kLeftOutCaption, PromptIcon::Warning);
        g_telling = false;
        if (focused && wxWindow::FindFocus() != focused.get()) focused->SetFocus();
    };
    if (wxTheApp != nullptr) wxTheApp->CallAfter(tell);
    else tell();
}

bool IsTellingCharactersLeftOut()
{
    return g_telling;
}

}  // namespace tessra
