#pragma once
// The process-wide kanji cache: KANJIDIC records by kanji, filled by every look-up and wholesale by
// FillCache, emptied by CacheClear. A record is stored under the key of its first two bytes.

#include "dictionary/kanjidic_record.h"

#include <cstddef>
#include <string_view>

// The key of a text's first two bytes (each as a signed 8-bit value: first * 256 + second); 0 for
// a text shorter than two bytes.
int CacheKey(std::string_view text);

int CacheCount();
// The byte lengths of the cached records added up.
std::size_t CacheBytes();
void CacheClear();
// Reads every record of the configured KANJIDIC file into the cache, with the progress window
// shown when asked; false when the file does not exist (true also when the user pressed Stop).
bool FillCache(bool showProgress);
// Copies the cached record of the kanji into record; false when it is not cached.
bool CacheFind(const CJString& kanji, CKanjidicRecord& record);
// Stores the record, replacing an older one of the same kanji.
void CacheAdd(const CJString& record);
