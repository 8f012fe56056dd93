// Text from other programs as it comes into a field (pasted, or committed by an input method), in
// every code page of the fields: arbitrary bytes taken as UTF-8. What comes in holds no separator
// of the document file and no TAB, is text of the code page that comes in again unchanged, and a
// byte limit cuts it at a whole character. The same bytes as the stack text of a copy: its plain
// text for other programs keeps every field and line.

#include "base/code_page.h"
#include "base/incoming_text.h"
#include "base/lead_bytes.h"
#include "base/windows_text.h"
#include "model/exchange_text.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

void Check(bool condition)
{
    if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    for (const int codePage :
         {tessra::kCodePageShiftJis, tessra::kCodePageWestern, tessra::kCodePageKorean, tessra::kCodePageGbk}) {
        const tessra::IncomingText incoming = tessra::AdmitUtf8(codePage, bytes);
        Check(incoming.text.find_first_of("\t\x1C\x1D\x1E") == std::string::npos);
        // Admitted text is text of the code page: it comes in again as it is.
        const tessra::IncomingText again = tessra::AdmitUtf8(codePage, tessra::CodePageToUtf8(codePage, incoming.text));
        Check(again.text == incoming.text);
        Check(!again.leftOut);

        const std::size_t limit = size % 50;
        const std::string_view fitted = tessra::FitBytes(codePage, incoming.text, limit);
        Check(fitted.size() <= limit);
        Check(incoming.text.compare(0, fitted.size(), fitted) == 0);
        if (fitted.size() < incoming.text.size()) {
            Check(fitted.size() + tessra::CharLength(codePage, incoming.text, fitted.size()) > limit);
        }
    }
    // Columns of both kinds.
    const ColumnCodePages columns = {tessra::kCodePageShiftJis, tessra::kCodePageWestern, tessra::kCodePageShiftJis,
                                     tessra::kCodePageWestern};
    const std::string plain = StackTextToUtf8(bytes, columns);
    const std::string lines = tessra::FromWindowsLineEnds(bytes);
    for (const char separator : {'\t', '\n'}) {
        Check(std::count(plain.begin(), plain.end(), separator) == std::count(lines.begin(), lines.end(), separator));
    }
    return 0;
}
