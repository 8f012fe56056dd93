/*
 * Keeps KANJIDIC records in one static map that all functions here share. CacheAdd and CacheFind
 * both derive the key with CacheKey, so a record is found by the two bytes it starts with. The map
 * has no lock, so calls from several threads must be serialised by the caller.
 */
#include "dictionary/kanji_cache.h"

#include "dictionary/kanjidic_file.h"

#include <map>

namespace {

std::map<int, CJString>& Cache()
{
    static std::map<int, CJString> cache;
    return cache;
}

}  // namespace

int CacheKey(std::string_view text)
{
    if (text.size() < 2) return 0;
    // Bytes B0 A1 count as -80 and -95, giving -80 * 256 - 95 = -20575. Different byte pairs never
    // share a key.
    return static_cast<signed char>(text[0]) * 256 + static_cast<signed char>(text[1]);
}

int CacheCount()
{
    return static_cast<int>(Cache().size());
}

std::size_t CacheBytes()
{
    std::size_t bytes = 0;
    for (const auto& [key, record] : Cache()) bytes += record.GetText().size();
    return bytes;
}

void CacheClear()
{
    Cache().clear();
}

bool FillCache(bool showProgress)
{
    CKanjidicFile reader;
    if (!reader.FileExists()) return false;
    reader.SetShowProgress(showProgress);
    // The empty search text selects every record; an empty record ends the loop.
    for (CKanjidicRecord record = reader.BeginQuery(CJString(kEncodingEuc), false, false); !record.IsEmpty();
         record = reader.QueryNext()) {
        CacheAdd(record);
    }
    return true;
}

bool CacheFind(const CJString& kanji, CKanjidicRecord& record)
{
    const auto found = Cache().find(CacheKey(kanji.GetText()));
    if (found == Cache().end()) return false;
    record = CKanjidicRecord(found->second);
    return true;
}

void CacheAdd(const CJString& record)
{
    Cache()[CacheKey(record.GetText())] = record;
}
