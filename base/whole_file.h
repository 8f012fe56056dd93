#pragma once
// Reading a whole file into memory through the guarded open (base/regular_file.h): only regular
// files are read, the open never waits, and a file larger than the caller's limit is refused
// before anything is read.

#include "base/regular_file.h"

#include <cstddef>
#include <string>

namespace tessra {

// Reads the regular file at path whole, when it holds at most maxBytes bytes. False, with the
// reason in error ("not a regular file", "larger than 256 MB", or the system's text such as
// "Is a directory"), when it cannot be read; bytes is then unchanged.
bool ReadWholeFile(const std::string& path, std::size_t maxBytes, std::string& bytes, std::string& error);
// The same for a file the caller has opened (to look at it first), read from where it stands.
bool ReadWholeFile(const RegularFile& file, std::size_t maxBytes, std::string& bytes, std::string& error);

}  // namespace tessra
