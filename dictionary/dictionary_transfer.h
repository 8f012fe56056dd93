#pragma once
// What the dictionary window hands on from its rows: stack exchange text for the clipboard and the
// paste into a stack, Textpad lines, the entries of a print job, and the texts its commands take.

#include "dictionary/dictionary_results.h"
#include "model/stack_entry.h"

#include <memory>
#include <string>
#include <vector>

// The rows as stack exchange lines: entry, reading and meaning as shown, no comment, no history.
std::string HitsToStackText(const std::vector<const DictionaryHit*>& hits);
// The rows as Textpad lines, "entry [reading] meaning", joined by CR LF (none after the last).
std::string HitsToTextpadText(const std::vector<const DictionaryHit*>& hits);
// The entry texts of the rows, joined with nothing between them.
std::string HitsEntryTexts(const std::vector<const DictionaryHit*>& hits);
// Card entries of the rows for a print job: the first three columns, and the type as the comment
// when withType is set.
std::vector<std::unique_ptr<CStackEntry>> HitsToPrintEntries(const std::vector<const DictionaryHit*>& hits,
                                                            bool withType);

// The heading of a printed list of rows.
inline constexpr const char* kDictionaryPrintHeading = "Yomalith dictionary query result";
