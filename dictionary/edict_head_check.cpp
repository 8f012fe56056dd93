#include "dictionary/edict_head_check.h"

#include "base/code_page.h"
#include "dictionary/edict_entry.h"
#include "dictionary/file_head.h"

#include <cstdint>
#include <string_view>

namespace {

// The line that begins in the head and runs on past it is an entry: it is read on to its end
// (as long as it can still be one), however long it is.
bool CutLineIsEntry(int fd, const CFileHead& head, std::string& error)
{
    const std::string_view begin = head.CutLineBegin();
    if (begin.empty() || IsEdictHeaderLine(head.WholeLines().size(), begin)) return false;
    CEdictLineCheck check;
    error = head.ReadCutLine(fd, [&check](std::string_view piece) {
        check.Feed(piece);
        return !check.Failed();
    });
    return error.empty() && check.Passes();
}

}  // namespace

std::string EdictHeadProblem(int fd)
{
    const CFileHead head(fd, kEdictHeadBytes);
    if (!head.Error().empty()) return head.Error();
    // The file's header has the shape of an entry, but is none.
    const bool holdsEntry =
        head.HoldsLine([](std::uint64_t start, std::string_view line) { return !IsEdictHeaderLine(start, line) && IsEdictLine(line); });
    if (holdsEntry) return {};
    std::string error;
    if (CutLineIsEntry(fd, head, error)) return {};
    if (!error.empty()) return error;
    return tessra::IsNonAsciiUtf8(head.WholeLines()) ? kUtf8NotEuc : kNoEdictLine;
}
