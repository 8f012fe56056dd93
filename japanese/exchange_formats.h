#pragma once
// The import and export formats that the language supports offer, and the line conversions of the
// Japanese ones: the neutral service has one TAB-delimited format on each side; the Japanese one has
// Shift-JIS and EUC formats, whose EUC lines are converted to and from the Shift-JIS of the model.

#include "japanese/filter_list.h"

#include <string>

CFilterList NeutralImportFilters();
CFilterList NeutralExportFilters();

// 1 "[Shift-JIS] <TAB> separated", 2 "[EUC] <TAB> separated", 3 "[EUC] EDICT formatted".
CFilterList JapaneseImportFilters();
// 1 "[Shift-JIS] <TAB> separated", 2 "[EUC] JFC vocabulary cards", 3 "[EUC] <TAB> separated",
// 4 "[EUC] EDICT formatted text".
CFilterList JapaneseExportFilters();

// Import formats 2 and 3: the EUC line becomes Shift-JIS; other formats leave it.
void ConvertJapaneseImportedLine(std::string& line, int format);
// Import formats 1 to 3 hold Shift-JIS or EUC lines, which a UTF-8 file can be told from.
bool IsJapaneseCodePageImport(int format);
// Export formats 2, 3 and 4: the Shift-JIS line becomes EUC; other formats leave it.
void ConvertJapaneseExportedLine(std::string& line, int format);
