#pragma once
// Exchange text as a whole: the lines of an import file or of the clipboard's stack exchange text,
// checked before any of them becomes an entry, and the files that hold them. A line is taken
// without its LF; one CR at its end is a line end, not text.

#include "base/code_page.h"

#include <array>
#include <string>
#include <string_view>

// The export and import formats of stack exchange lines (the clipboard's stack text).
inline constexpr int kStackExchangeExport = 5;
inline constexpr int kStackExchangeImport = 4;

// The code pages of the four attribute columns of exchange lines: the code pages of the attribute
// fonts of the document the entries come from.
using ColumnCodePages = std::array<int, 4>;
// The columns of entries made by the dictionary and kanji windows: Shift-JIS.
inline constexpr ColumnCodePages kShiftJisColumns = {tessra::kCodePageShiftJis, tessra::kCodePageShiftJis,
                                                     tessra::kCodePageShiftJis, tessra::kCodePageShiftJis};
// The columns of the lines of an import file in UTF-8.
inline constexpr ColumnCodePages kUtf8Columns = {tessra::kCodePageUtf8, tessra::kCodePageUtf8, tessra::kCodePageUtf8,
                                                 tessra::kCodePageUtf8};

// The code pages that the attributes of the lines of the import format are held in, for entries of
// the columns: each the format's own code page (the language services' ImportCodePage: EUC-JP for
// the EUC formats), or the columns' own where the format's lines carry their bytes as they are.
ColumnCodePages ImportLineColumns(int format, const ColumnCodePages& columns);

// The largest import file and clipboard text that are read (64 MiB).
inline constexpr std::size_t kMaxExchangeTextBytes = 64u << 20;

// The line without its LF and one CR before it.
std::string_view WithoutLineEnd(std::string_view line);

// True for a line that holds nothing but blanks and TABs (or nothing at all).
bool IsBlankExchangeLine(std::string_view line);

// True when the line is a line of the import format: formats 1 and 2 (TAB-separated attributes)
// take any text; format 3 (dictionary line) needs a "/" that opens the meanings; format 4 (stack
// exchange line) needs exactly seven TAB-separated fields whose last three are decimal integers.
// A line that holds a zero byte is binary data, not text, in every format. Other formats have no
// lines.
bool IsImportLine(std::string_view line, int format);

// True for the export formats 1 to 5 and the import formats 1 to 4. Any other format is reported
// to the user ("Under construction") and false is returned.
bool CheckExportFormat(int format);
bool CheckImportFormat(int format);

// The number of lines of the text that are neither blank nor lines of the format.
int CountForeignLines(std::string_view text, int format);

// Reads a regular file of at most kMaxExchangeTextBytes whole (tessra::ReadWholeFile). False with
// the reason in error when it cannot be read.
bool ReadExchangeFile(const std::string& path, std::string& bytes, std::string& error);

// Stack exchange text as UTF-8 for other programs, with LF line ends: in every line each of the
// first four fields is converted from the code page of its column, the fields after them (the
// numbers) as Shift-JIS.
std::string StackTextToUtf8(std::string_view text, const ColumnCodePages& columns);
