/*
 * Builds the file filter lists for import and export and maps a chosen format number to a code
 * page. The numbers passed to Add are the ones the code-page functions test, so both must change
 * together.
 */
#include "japanese/exchange_formats.h"

#include "base/code_page.h"

CFilterList NeutralImportFilters()
{
    CFilterList list;
    list.Add(1, "<TAB> delimited|*.*|");
    return list;
}

CFilterList NeutralExportFilters()
{
    return NeutralImportFilters();
}

CFilterList JapaneseImportFilters()
{
    CFilterList list;
    list.Add(1, "[Shift-JIS] <TAB> separated|*.*|");
    list.Add(2, "[EUC] <TAB> separated|*.*|");
    list.Add(3, "[EUC] EDICT formatted|*.*|");
    return list;
}

CFilterList JapaneseExportFilters()
{
    CFilterList list;
    list.Add(1, "[Shift-JIS] <TAB> separated|*.*|");
    list.Add(2, "[EUC] JFC vocabulary cards|*.jfc|");
    // Numbers differ between the two directions: TAB-separated EUC is 3 here but 2 on import.
    list.Add(3, "[EUC] <TAB> separated|*.jfc|");
    list.Add(4, "[EUC] EDICT formatted text|*.*|");
    return list;
}

int JapaneseImportCodePage(int format)
{
    // Format 1 and unknown numbers both give kCodePageNone.
    return format == 2 || format == 3 ? tessra::kCodePageEucJp : tessra::kCodePageNone;
}

bool IsJapaneseCodePageImport(int format)
{
    return format >= 1 && format <= 3;
}

int JapaneseExportCodePage(int format)
{
    return format >= 2 && format <= 4 ? tessra::kCodePageEucJp : tessra::kCodePageNone;
}
