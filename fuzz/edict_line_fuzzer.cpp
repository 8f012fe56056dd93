// EDICT lines over arbitrary bytes: the entry's getters, and the split of a line held in Shift-JIS.

#include "base/code_page.h"
#include "dictionary/edict_entry.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string line(reinterpret_cast<const char*>(data), size);
    CEdictEntry entry(line);
    (void)entry.GetKanji();
    (void)entry.GetReading();
    (void)entry.GetMeaning(true);
    (void)entry.GetMeaning(false);
    (void)entry.GetTypes();
    (void)entry.IsCommon();
    (void)entry.MatchesTerm("water");
    (void)entry.RemoveOwnTags();
    (void)SplitEdictLine(line, tessra::kCodePageShiftJis);
    (void)SplitEdictLine(line, tessra::kCodePageGbk);
    return 0;
}
