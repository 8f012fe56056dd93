#pragma once
// Reading a text file line by line, each line whole however long it is (zero bytes included).

#include "base/regular_file.h"

#include <cstdio>
#include <memory>
#include <string>

// Reads the next line without its line end (LF, or CR LF); false at the end of the file when no
// byte was left. A last line without a line end is still a line.
bool ReadWholeLine(std::FILE* file, std::string& line);

// Closes a file stream when it goes out of scope.
struct FileCloser {
    void operator()(std::FILE* file) const
    {
        if (file != nullptr) std::fclose(file);
    }
};

// Opens a file to be read line by line through the guarded open (tessra::RegularFile); null, with
// the reason in error, when it is no regular file or cannot be opened.
std::unique_ptr<std::FILE, FileCloser> OpenLineFile(const std::string& path, std::string& error);
// The same of a file that the guarded open has opened (or refused): the stream takes its
// descriptor.
std::unique_ptr<std::FILE, FileCloser> OpenLineFile(tessra::RegularFile& file, std::string& error);
