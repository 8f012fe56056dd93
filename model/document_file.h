#pragma once
// A document file on disk: a Windows text file (CR LF line ends; bare LF is read as well) that
// holds one CStackFile. Problems are reported through the prompter.

#include <cstddef>
#include <string>

class CStackFile;

// The largest document file that is opened (256 MiB; a document of 1,000,000 entries takes about
// 50 MB).
inline constexpr std::size_t kMaxDocumentBytes = std::size_t{256} << 20;

// Reads the file into memory and the document from it. False when the file cannot be read, is no
// regular file or is larger than kMaxDocumentBytes (message "Error" naming the file and the
// reason) or is damaged (message "File format error");
// the content object is then unchanged.
bool LoadDocumentFile(CStackFile& file, const std::string& path);

// Writes the document in the latest format (asking first whether to convert a file of an older
// version) to a temporary file beside path, flushes it to the disk and renames it over the old
// file. False when that fails (message "Error" naming the file and the reason): the old file is
// then intact, and the caller keeps the document modified. On success the caller clears it.
bool SaveDocumentFile(CStackFile& file, const std::string& path);
