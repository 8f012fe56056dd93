#pragma once
// Whether a file is an EDICT dictionary, told from its head: the setup asks before it stores a
// dictionary path, and the reader before it searches a stored one, so that a file of other text
// (the same dictionary converted to UTF-8, a KANJIDIC file, random bytes) is named with the reason
// instead of being read as rows of garbage.

#include <cstddef>
#include <string>

// Real EDICT files have their first entry on the second line, after a header of 172 bytes, and no
// line of Debian's comes near 2 KB: 64 KB leave room for a long header, and cost well under a
// millisecond to read. A line that begins in the head and runs on past it is read on to its end,
// while it can still be an entry (a dictionary may be one long line).
inline constexpr std::size_t kEdictHeadBytes = 64 * 1024;
inline constexpr const char* kNoEdictLine = "holds no EDICT line in EUC-JP";
inline constexpr const char* kUtf8NotEuc = "is UTF-8 text, not EUC-JP";

// Why the open file cannot be an EDICT dictionary: no line that begins in its first kEdictHeadBytes
// bytes but the file's header is an EDICT line (IsEdictLine): kUtf8NotEuc when the head's whole
// lines are UTF-8 text (EDICT converted, as a UTF-8 system's tools give it), else kNoEdictLine; or
// the system's reason when the file cannot be read. Empty when it can.
std::string EdictHeadProblem(int fd);
