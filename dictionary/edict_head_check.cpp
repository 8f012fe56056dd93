#include "dictionary/edict_head_check.h"

#include "base/code_page.h"
#include "dictionary/edict_entry.h"
#include "dictionary/file_head.h"

#include <cstdint>
#include <string_view>

std::string EdictHeadProblem(int fd)
{
    const CFileHead head(fd, kEdictHeadBytes);
    if (!head.Error().empty()) return head.Error();
    // The file's header has the shape of an entry, but is none.
    const bool holdsEntry =
        head.HoldsLine([](std::uint64_t start, std::string_view line) { return !IsEdictHeaderLine(start, line) && IsEdictLine(line); });
    if (holdsEntry) return {};
    return tessra::IsNonAsciiUtf8(head.WholeLines()) ? kUtf8NotEuc : kNoEdictLine;
}
