#pragma once
// Replacing a whole file safely. A replacement is written beside the old file, flushed to the
// disk and renamed over it, so that the path always holds either the old contents or the new
// ones, never a mixture.

#include <optional>
#include <string>
#include <string_view>

namespace tessra {

// Replaces the file's contents (or creates it). A symbolic link stays and the file it names is
// replaced (or created, when the link dangles); the file keeps its permissions. False, with the
// reason in error, when any step fails or the links end in a loop: the old file is then
// unchanged and no temporary file remains. After a successful save, the temporary files that
// killed saves of the same file left behind more than a minute ago are removed.
bool ReplaceFileBytes(const std::string& path, std::string_view bytes, std::string& error);

// True for an existing file whose owner has no write permission.
bool IsReadOnlyFile(const std::string& path);
// Gives the file's owner write permission. The permission bits before, or nothing when that fails.
std::optional<unsigned> MakeFileWritable(const std::string& path);
// Sets the file's permission bits (those that MakeFileWritable returned); false when that fails.
bool SetFileMode(const std::string& path, unsigned mode);

}  // namespace tessra
