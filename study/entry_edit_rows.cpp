/*
 * Builds the texts of one row by asking the list for each column.
 */
#include "study/entry_edit_rows.h"

EntryRowTexts ReadEntryRow(const IEntryEditRows& rows, int row)
{
    EntryRowTexts texts;
    for (int column = 0; column < kEntryRowColumns; ++column) {
        texts[static_cast<std::size_t>(column)] = rows.GetText(row, column);
    }
    return texts;
}
