#pragma once
// Builds the index file of an EDICT dictionary (the layout that CEdictIndexFile reads).
//
// Keys of a line: every character of it that is not ASCII (headword, reading, and what the glosses
// hold in Japanese), on the character boundaries that the scan matches on. So the index finds
// every line that the scan finds for a term beginning with such a character; a term beginning with
// an ASCII byte is left to the scan (keying every letter of the glosses would make the index
// several times the size of the dictionary).

#include "dictionary/edict_index.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The 0-based offsets of the keys of a dictionary text, in text order.
std::vector<std::uint32_t> CollectEdictKeys(std::string_view text);
// Sorts key offsets by the text from each offset to the end of its line (CompareKey order); keys
// with equal texts keep the order of their offsets.
void SortEdictKeys(std::string_view text, std::vector<std::uint32_t>& keys);
// The index file's bytes for a dictionary text in the state given.
std::string MakeEdictIndex(std::string_view text, const EdictFileStamp& dictionary);
// Reads the dictionary file and writes its index file (through a temporary file in the same
// folder, renamed over the old one only when it was written whole). Refuses an index path that is
// the dictionary itself (also through a link), and one that holds a file other than an index of
// this layout unless overwriteOther is set. False with a message in error.
bool BuildEdictIndex(const std::string& dictPath, const std::string& indexPath, std::string& error,
                     bool overwriteOther = false);
