#pragma once
// Reading a whole file into memory, with the guards that every reader of files shares: only
// regular files are read, the open never waits (a FIFO named like a document would block it for
// ever), and a file larger than the caller's limit is refused before anything is read.

#include <cstddef>
#include <string>

namespace tessra {

// Reads the regular file at path whole, when it holds at most maxBytes bytes. False, with the
// reason in error ("not a regular file", "larger than 256 MB", or the system's text such as
// "Is a directory"), when it cannot be read; bytes is then unchanged.
bool ReadWholeFile(const std::string& path, std::size_t maxBytes, std::string& bytes, std::string& error);

}  // namespace tessra
