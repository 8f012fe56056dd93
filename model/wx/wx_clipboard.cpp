/*
 * Offers stack text on the clipboard in three formats at once, reads it back, and remembers what
 * the clipboard holds. For the system clipboard, GTK's owner-change signal raises the change count
 * and requests the list of formats, whose reply later updates the remembered flags; the
 * availability queries only read those flags. The callbacks hold weak references to the shared
 * state, so a late reply finds it gone and changes nothing. A clipboard passed in by the caller
 * gets no signal, and its flags change only in SetStackText.
 */
#include "model/wx/wx_clipboard.h"

#include "base/classic_scan.h"
#include "base/code_page.h"
#include "model/exchange_text.h"

#include <gtk/gtk.h>
#include <wx/clipbrd.h>
#include <wx/dataobj.h>

#include <optional>
#include <string_view>

const char CWxClipboard::kStackFormatName[] = "application/x-tessra-stack";
const char CWxClipboard::kColumnsFormatName[] = "application/x-tessra-stack-columns";

// What is known of the clipboard; shared with the GTK callbacks, which may outlive the object.
struct CWxClipboard::State {
    unsigned long changes = 0;  // owner changes seen
    bool stackTextAvailable = false;
    bool textAvailable = false;
};

namespace {

wxDataFormat StackFormat()
{
    return wxDataFormat(wxString::FromAscii(CWxClipboard::kStackFormatName));
}

wxDataFormat ColumnsFormat()
{
    return wxDataFormat(wxString::FromAscii(CWxClipboard::kColumnsFormatName));
}

// Each number is followed by a blank, the last one too: 1250, 1250, 1251, 1252 becomes "1250 1250
// 1251 1252 ". ReadColumns relies on that final blank.
std::string ColumnsText(const ColumnCodePages& columns)
{
    std::string text;
    for (const int codePage : columns) text += std::to_string(codePage) + ' ';
    return text;
}

// The columns of a ColumnsText; none unless it names four code pages of model text.
std::optional<ColumnCodePages> ReadColumns(std::string_view text)
{
    ColumnCodePages columns{};
    for (int& codePage : columns) {
        const std::size_t blank = text.find(' ');
        // A missing blank means too few numbers or a cut-off last one, and either makes the whole
        // text invalid.
        if (blank == std::string_view::npos) return std::nullopt;
        const auto number = tessra::ScanInteger(text.substr(0, blank));
        // UTF-8 is refused by name, before the general check for known code pages. The comparison
        // also comes before the number is narrowed to int.
        if (!number || *number == tessra::kCodePageUtf8 || !tessra::IsKnownCodePage(static_cast<int>(*number))) {
            return std::nullopt;
        }
        codePage = static_cast<int>(*number);
        text.remove_prefix(blank + 1);
    }
    // Anything left after the fourth blank, such as a fifth number, rejects the text as a whole.
    return text.empty() ? std::optional(columns) : std::nullopt;
}

// CLIPBOARD is the selection of explicit copy and paste, as opposed to PRIMARY, which follows the
// text marked with the mouse.
GtkClipboard* SystemClipboard()
{
    return gtk_clipboard_get(gdk_atom_intern("CLIPBOARD", FALSE));
}

// The answer to a request for the clipboard's formats. The request holds its own reference to
// the state, so that it can be answered after the clipboard object is gone.
void OnTargets(GtkClipboard*, GdkAtom* atoms, gint count, gpointer data)
{
    auto* state = static_cast<std::weak_ptr<CWxClipboard::State>*>(data);
    if (const std::shared_ptr<CWxClipboard::State> alive = state->lock()) {
        const GdkAtom stackAtom = gdk_atom_intern(CWxClipboard::kStackFormatName, FALSE);
        bool found = false;
        // The list is null when GTK could not get the formats; the loop then does not run and both
        // flags become false.
        for (gint i = 0; atoms != nullptr && i < count; ++i) found = found || atoms[i] == stackAtom;
        alive->stackTextAvailable = found;
        // Stack text counts as text by itself, even if no text format is listed beside it.
        alive->textAvailable = found || (atoms != nullptr && gtk_targets_include_text(atoms, count));
    }
    // Each request allocates its own weak reference in RequestTargets, and this one reply frees
    // it, whether or not the state is still alive.
    delete state;
}

void RequestTargets(const std::shared_ptr<CWxClipboard::State>& state)
{
    gtk_clipboard_request_targets(SystemClipboard(), &OnTargets, new std::weak_ptr<CWxClipboard::State>(state));
}

void OnOwnerChange(GtkClipboard*, GdkEvent*, gpointer data)
{
    auto* state = static_cast<std::weak_ptr<CWxClipboard::State>*>(data);
    if (const std::shared_ptr<CWxClipboard::State> alive = state->lock()) {
        // The count rises at once, but the flags follow only when the reply arrives; until then
        // they describe the earlier contents.
        ++alive->changes;
        RequestTargets(alive);
    }
}

// Frees the signal's weak reference when its closure goes away. OnOwnerChange must not delete it
// itself, as it runs again for each further change.
void DeleteWeakState(gpointer data, GClosure*)
{
    delete static_cast<std::weak_ptr<CWxClipboard::State>*>(data);
}

// Opens the clipboard for the life of the object, and closes it only when it opened.
class OpenClipboard {
public:
    explicit OpenClipboard(wxClipboard* board) : m_board(board), m_open(board->Open()) {}
    ~OpenClipboard()
    {
        if (m_open) m_board->Close();
    }
    OpenClipboard(const OpenClipboard&) = delete;
    OpenClipboard& operator=(const OpenClipboard&) = delete;
    explicit operator bool() const { return m_open; }

private:
    wxClipboard* m_board;
    bool m_open;
};

}  // namespace

CWxClipboard::CWxClipboard(wxClipboard* clipboard) : m_clipboard(clipboard), m_state(std::make_shared<State>())
{
    if (m_clipboard == nullptr) {
        // Only the program's own clipboard is the system's, whose changes GTK reports.
        m_ownerChangeHandler = g_signal_connect_data(SystemClipboard(), "owner-change", reinterpret_cast<GCallback>(&OnOwnerChange),
                                                     new std::weak_ptr<State>(m_state), &DeleteWeakState, GConnectFlags{});
        // The signal tells only of later changes, so the present contents are asked for once here.
        // Until the reply both flags are false.
        RequestTargets(m_state);
    }
}

CWxClipboard::~CWxClipboard()
{
    // Zero means that no handler was connected, as with a clipboard passed in. Disconnecting also
    // frees the handler's weak reference through DeleteWeakState.
    if (m_ownerChangeHandler != 0) g_signal_handler_disconnect(SystemClipboard(), m_ownerChangeHandler);
}

wxClipboard* CWxClipboard::Board() const
{
    return m_clipboard != nullptr ? m_clipboard : wxTheClipboard;
}

bool CWxClipboard::SetStackText(const std::string& text, const ColumnCodePages& columns)
{
    wxClipboard* board = Board();
    const OpenClipboard open(board);
    if (!open) return false;
    // The composite takes over the objects added to it, and the clipboard takes over the composite
    // in SetData, so nothing is deleted here. The stack format is added as the preferred one.
    auto* stack = new wxCustomDataObject(StackFormat());
    stack->SetData(text.size(), text.data());
    const std::string columnsText = ColumnsText(columns);
    auto* codePages = new wxCustomDataObject(ColumnsFormat());
    codePages->SetData(columnsText.size(), columnsText.data());
    auto* both = new wxDataObjectComposite;
    both->Add(stack, true);
    both->Add(codePages);
    const std::string plain = StackTextToUtf8(text, columns);
    both->Add(new wxTextDataObject(wxString::FromUTF8(plain.data(), plain.size())));
    if (!board->SetData(both)) return false;
    // Set directly, so that a query right after the copy is answered correctly without waiting for
    // GTK's reply. After a failed SetData the flags stay as they were.
    m_state->stackTextAvailable = true;
    m_state->textAvailable = true;
    return true;
}

std::optional<ClipboardStackText> CWxClipboard::GetStackText()
{
    wxClipboard* board = Board();
    const OpenClipboard open(board);
    if (!open) return std::nullopt;
    const wxDataFormat format = StackFormat();
    const bool supported = board->IsSupported(format);
    // This direct answer is newer than the remembered one, so it corrects the flag for stack text;
    // the flag for plain text is left to the next reply.
    if (m_clipboard == nullptr) m_state->stackTextAvailable = supported;
    if (!supported) return std::nullopt;
    wxCustomDataObject data(format);
    if (!board->GetData(data)) return std::nullopt;
    ClipboardStackText stack;
    // The length comes from the data object, as the bytes are not treated as a zero-terminated
    // string.
    stack.text.assign(static_cast<const char*>(data.GetData()), data.GetSize());
    wxCustomDataObject columns(ColumnsFormat());
    // The columns are optional: when their format is absent or ReadColumns rejects it, the text is
    // still returned, without code pages.
    if (board->IsSupported(columns.GetFormat()) && board->GetData(columns)) {
        stack.columns = ReadColumns(std::string_view(static_cast<const char*>(columns.GetData()), columns.GetSize()));
    }
    return stack;
}

bool CWxClipboard::IsStackTextAvailable()
{
    return m_state->stackTextAvailable;
}

bool CWxClipboard::IsTextAvailable()
{
    return m_state->textAvailable;
}

unsigned long CWxClipboard::GetChangeCount()
{
    // Only the system clipboard reports its changes.
    return m_clipboard == nullptr ? m_state->changes : IClipboard::GetChangeCount();
}

void CWxClipboard::Refresh()
{
    if (m_clipboard == nullptr) RequestTargets(m_state);
}
