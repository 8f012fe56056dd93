/*
 * Copies the clipboard's text out while a scoped locker holds it open; the locker closes it on
 * every return.
 */
#include "base/wx/clipboard_text.h"

#include "base/wx/utf8_string.h"

#include <wx/clipbrd.h>
#include <wx/dataobj.h>

namespace tessra {

std::string ReadClipboardUtf8()
{
    wxClipboardLocker lock;
    if (!lock || !wxTheClipboard->IsSupported(wxDF_UNICODETEXT)) return {};
    wxTextDataObject data;
    if (!wxTheClipboard->GetData(data)) return {};
    return ToUtf8(data.GetText());
}

}  // namespace tessra
