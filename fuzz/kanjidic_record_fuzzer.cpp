// KANJIDIC files of arbitrary bytes: the record test and the record getters on every line, a kanji
// look-up (and many kanji in one pass, which must find what one look-up each finds), index number
// searches (one number and a range) and text queries through the reader, none of which hands out a
// line that is no record; the whole-word queries from the words held in memory find what the pass
// over the file finds; the setup's check of the file's head.

#include "base/profile.h"
#include "dictionary/dictionary_setup.h"
#include "dictionary/kanji_cache.h"
#include "dictionary/kanjidic_file.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

const std::string& FilePath()
{
    static const std::string path = "/tmp/tessra-fuzz-kanjidic-" + std::to_string(::getpid());
    return path;
}

void ReadRecord(const CKanjidicRecord& record)
{
    std::vector<CJString> list;
    (void)record.GetField("G");
    (void)record.GetGrade();
    (void)record.GetIN();
    (void)record.GetStrokes();
    (void)record.GetRadical();
    (void)record.FirstCharacter();
    record.GetOnReadings(list);
    record.GetKunReadings(list);
    record.GetMeaningsList(list);
    (void)record.GetReadingsText(2);
    (void)record.GetMeaningsText();
    (void)record.GetMeaningsShort(3);
    (void)CKanjidicFile::GetRadicalName(record.GetRadical().GetText());
}

// A record that a reader handed out: a line that begins with a kanji and a blank, or empty for none.
void ReadFound(const CKanjidicRecord& record)
{
    if (!record.IsEmpty() && !BeginsWithKanjiAndBlank(record.GetText())) __builtin_trap();
    ReadRecord(record);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const bool once = [] {
        auto profile = std::make_shared<tessra::MemoryProfile>();
        profile->WriteProfileString("DictFiles", "Kanjidic", FilePath());
        tessra::InstallProfile(profile);
        std::atexit([] { std::remove(FilePath().c_str()); });
        return true;
    }();
    (void)once;
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    std::size_t start = 0;
    while (start < bytes.size()) {
        std::size_t end = bytes.find('\n', start);
        if (end == std::string::npos) end = bytes.size();
        const std::string line = bytes.substr(start, end - start);
        (void)IsKanjidicRecord(line);
        ReadRecord(CKanjidicRecord(line));
        ReadRecord(CKanjidicRecord(line).ToSjis());
        start = end + 1;
    }

    std::FILE* file = std::fopen(FilePath().c_str(), "wb");
    if (file == nullptr) return 0;
    std::fwrite(bytes.data(), 1, bytes.size(), file);
    std::fclose(file);

    CacheClear();
    CKanjidicFile reader;
    CKanjidicRecord record;
    reader.GetKanjiRecord(CJString(bytes.substr(0, 2), kEncodingEuc), record);
    ReadFound(record);
    ReadFound(reader.FindByIN(1));
    // Many kanji in one pass (the first two bytes of the first lines) find what one look-up each
    // finds.
    std::vector<CJString> kanji;
    for (std::size_t at = 0; at < bytes.size() && kanji.size() < 8; at = bytes.find('\n', at) + 1) {
        kanji.emplace_back(bytes.substr(at, 2), kEncodingEuc);
        if (bytes.find('\n', at) == std::string::npos) break;
    }
    CacheClear();
    std::vector<CKanjidicRecord> records;
    reader.GetKanjiRecords(kanji, records);
    CacheClear();
    for (std::size_t i = 0; i < kanji.size(); ++i) {
        CKanjidicRecord one;
        reader.GetKanjiRecord(kanji[i], one);
        if (one.GetText() != records[i].GetText()) __builtin_trap();
        ReadFound(records[i]);
    }
    for (const CKanjidicRecord& found : reader.FindIndexRange("IN", 1, 40)) ReadFound(found);
    for (const CKanjidicRecord& found : reader.FindIndexRange("V", -5, 5)) ReadFound(found);
    // Queries with a text taken from the input: its first word.
    const std::string text = bytes.substr(0, std::min(bytes.find(' '), std::size_t{12}));
    for (int mode = 0; mode < 4; ++mode) {
        int answered = 0;
        for (CKanjidicRecord found = reader.BeginQuery(CJString(text, kEncodingEuc), mode & 1, mode & 2); !found.IsEmpty();
             found = reader.QueryNext()) {
            ReadFound(found);
            if (++answered > 100000) __builtin_trap();  // a query that never ends
        }
    }
    // The table of words is kept per file and state: a file of another name each time, so that
    // two writes within one tick of the file clock are never taken for the same state.
    static int run = 0;
    const std::string copy = FilePath() + "-" + std::to_string(run++ % 2);
    if (std::rename(FilePath().c_str(), copy.c_str()) == 0) {
        tessra::Profile().WriteProfileString("DictFiles", "Kanjidic", copy);
        for (const bool exact : {false, true}) {
            std::vector<std::string> pass;
            for (CKanjidicRecord found = reader.BeginQuery(CJString(text, kEncodingEuc), true, exact); !found.IsEmpty();
                 found = reader.QueryNext()) {
                pass.push_back(found.GetText());
            }
            std::vector<std::string> memory;
            for (const CKanjidicRecord& found : reader.FindWholeWord(CJString(text, kEncodingEuc), exact)) {
                memory.push_back(found.GetText());
            }
            if (memory != pass) __builtin_trap();
        }
        std::rename(copy.c_str(), FilePath().c_str());
        tessra::Profile().WriteProfileString("DictFiles", "Kanjidic", FilePath());
    }
    // A file that the setup takes holds a record, which the cache then holds.
    const bool taken = KanjidicFileProblem(FilePath()).empty();
    CacheClear();
    (void)FillCache(false);
    if (taken && CacheCount() == 0) __builtin_trap();
    (void)CacheBytes();
    CacheClear();
    return 0;
}
