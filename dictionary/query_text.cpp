/*
 * Returns Shift-JIS either way; only text judged to be EUC is converted.
 */
#include "dictionary/query_text.h"

#include <string>

CJString QueryTextToSjis(std::string_view text)
{
    if (ShouldReadAsEuc(text)) return CJString(std::string(text), kEncodingEuc).ToSjis();
    return CJString(std::string(text), kEncodingSjis);
}
