#pragma once
// Replacing a whole file safely. A replacement is written beside the old file, flushed to the disk and renamed over it, so that the path always
// holds either the old contents or the new ones, never a mixture.

#include <string>
#include <string_view>

namespace tessra {

// Replaces the file's contents (or creates it). A symbolic link stays and the file it points to
// is replaced; the file keeps its permissions. False, with the reason in error, when any step
// fails: the old file is then unchanged and no temporary file remains.
bool ReplaceFileBytes(const std::string& path, std::string_view bytes, std::string& error);

// True for an existing file whose owner has no write permission.
bool IsReadOnlyFile(const std::string& path);
// Gives the file's owner write permission; false when that fails.
bool MakeFileWritable(const std::string& path);

}  // namespace tessra
