#pragma once
// The EDICT part-of-speech and usage tags with their English descriptions ("n" -> "noun
// (futsuumeishi)"). Tags compare byte-wise and case-sensitively ("uK" and "uk" differ); "P", the
// common-word marker, is no tag.

#include <map>
#include <string>

using EdictTagMap = std::map<std::string, std::string, std::less<>>;

// The process-wide table, filled on first use and read-only afterwards.
const EdictTagMap& EdictTagTable();
