#pragma once
// The version texts of the document format, and the version in which entry records are being
// written. The document writer sets CurrentFormat before it writes a file.

#include <string>

inline constexpr const char* kFormatV10 = "#Tessra file format v1.0";
inline constexpr const char* kFormatV11 = "#Tessra file format v1.1";
inline constexpr const char* kFormatV20 = "#Tessra file format v2.0";

// The version of the records being written; starts as the latest version.
extern std::string CurrentFormat;
