#pragma once
// Builds the index file of an EDICT dictionary (the layout that CEdictIndexFile reads).
//
// Keys of a line: every character of it that is not ASCII (headword, reading, and what the glosses
// hold in Japanese), on the character boundaries that the scan matches on. So the index finds
// every line that the scan finds for a term beginning with such a character; a term beginning with
// an ASCII byte is left to the scan (keying every letter of the glosses would make the index
// several times the size of the dictionary).

#include "dictionary/edict_index.h"

#include <string>
#include <string_view>

namespace tessra {
class IProgress;
}

// The index file's bytes for a dictionary text in the state given.
std::string MakeEdictIndex(std::string_view text, const EdictFileStamp& dictionary);
// Reads the dictionary file and writes its index file (through a temporary file in the same
// folder, renamed over the old one only when it was written whole). Refuses an index path that is
// the dictionary itself (also through a link), and one that holds a file other than an index of
// this layout unless overwriteOther is set. False with a message in error. With a progress window
// (opened by the caller) the build shows on its bar how far it got and lets the events run every
// ~25 ms; when the window answers "stopped" the build ends at once, writes nothing and leaves the
// index path as it was: false with an empty error.
bool BuildEdictIndex(const std::string& dictPath, const std::string& indexPath, std::string& error,
                     bool overwriteOther = false, tessra::IProgress* progress = nullptr);
