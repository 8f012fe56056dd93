#pragma once
// The import and export formats that the language supports offer, and the code pages of the
// Japanese ones: the neutral service has one TAB-delimited format on each side; the Japanese one has
// Shift-JIS and EUC formats. A Shift-JIS line carries the model's bytes as they are; an EUC line
// holds each attribute converted between EUC-JP and the code page of its column.

#include "japanese/filter_list.h"

#include <string>

CFilterList NeutralImportFilters();
CFilterList NeutralExportFilters();

// 1 "[Shift-JIS] <TAB> separated", 2 "[EUC] <TAB> separated", 3 "[EUC] EDICT formatted".
CFilterList JapaneseImportFilters();
// 1 "[Shift-JIS] <TAB> separated", 2 "[EUC] JFC vocabulary cards", 3 "[EUC] <TAB> separated",
// 4 "[EUC] EDICT formatted text".
CFilterList JapaneseExportFilters();

// Import formats 2 and 3 are EUC-JP; the other formats carry the bytes as they are (kCodePageNone).
int JapaneseImportCodePage(int format);
// Import formats 1 to 3 hold Shift-JIS or EUC lines, which a UTF-8 file can be told from.
bool IsJapaneseCodePageImport(int format);
// Export formats 2, 3 and 4 are EUC-JP; the other formats carry the bytes as they are.
int JapaneseExportCodePage(int format);
