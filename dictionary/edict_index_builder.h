#pragma once
// Builds the index file of an EDICT dictionary (the layout that CEdictIndexFile reads).
//
// Keys of a line: its headword (the start of the line), its reading (the text after "["), and
// every word of its glosses (a run of ASCII letters and digits after the first "/"), except the
// words of tag groups such as "(n)", "(v5k,vt)" or "(1)": a parenthesised text without a blank.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The 0-based offsets of the keys of a dictionary text, in text order.
std::vector<std::uint32_t> CollectEdictKeys(std::string_view text);
// Sorts key offsets by the text from each offset to the end of its line (CompareKey order); keys
// with equal texts keep the order of their offsets.
void SortEdictKeys(std::string_view text, std::vector<std::uint32_t>& keys);
// The index file's bytes for a dictionary text.
std::string MakeEdictIndex(std::string_view text);
// Reads the dictionary file and writes its index file (through a temporary file in the same
// folder, renamed over the old one only when it was written whole). False with a message in error.
bool BuildEdictIndex(const std::string& dictPath, const std::string& indexPath, std::string& error);
