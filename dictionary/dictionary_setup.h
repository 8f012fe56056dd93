#pragma once
// The rules of the dictionary-files setup that need no window: the configuration a fresh profile
// starts with (Debian's EDICT and KANJIDIC files, the index in the user's data folder), the titles a
// dictionary may take, the line count of a dictionary file and the writing of the EDICT list.

#include "dictionary/dict_file.h"

#include <cstddef>
#include <string>
#include <vector>

inline constexpr const char* kDebianEdictPath = "/usr/share/edict/edict";
inline constexpr const char* kDebianKanjidicPath = "/usr/share/edict/kanjidic";
inline constexpr const char* kDefaultEdictTitle = "Japanese <-> English";

// What the setup starts with on a profile that names no dictionary file.
struct DictionarySetupDefaults {
    std::vector<EdictFileInfo> records;
    std::string kanjidic;  // empty: no KANJIDIC file
};

// The profile holds no EDICT list ("EdictCount") / no KANJIDIC file ("Kanjidic"); the setup then
// starts that part with the defaults, so a setup cancelled on a fresh profile offers them again.
bool HasStoredEdictList();
bool HasStoredKanjidic();

// The Debian files that exist (paths given for tests): one active record "Japanese <-> English" for
// the EDICT file when it can be one (EdictFileProblem), its index to be built in the data folder,
// its lines still to be counted (-1); the KANJIDIC file when it can be one (KanjidicFileProblem).
DictionarySetupDefaults MakeSetupDefaults(const std::string& dataFolder, const std::string& edictPath = kDebianEdictPath,
                                          const std::string& kanjidicPath = kDebianKanjidicPath);

// Where the index of a dictionary file is built when it has none: the data folder, named after the
// dictionary file ("edict" -> "edict.idx").
std::string DefaultIndexPath(const std::string& dataFolder, const std::string& dictFile);

// Why a title cannot name a new dictionary: empty when it can. A title is refused when a record
// already has it (exact bytes) and when it holds a "|", which would split the stored record.
std::string TitleProblem(const std::vector<EdictFileInfo>& records, const std::string& title);

// Why the setup does not store a dictionary, index or KANJIDIC path: the guarded open's reason
// ("not a regular file", "Is a directory", "Permission denied") when something is at the path that
// cannot be read as a regular file; empty when it can, and when nothing is there (a dictionary on a
// drive that is not mounted stays configured, and an index is still to be built).
std::string RefusedPathReason(const std::string& path);

// Why the setup does not store a dictionary path: RefusedPathReason, and for a regular file the
// check of its head (EdictHeadProblem: "holds no EDICT line in EUC-JP", naming a UTF-8 file). Empty
// when it can be stored, and when nothing is at the path. Only the head is read.
std::string EdictFileProblem(const std::string& path);

// Why a file cannot be the KANJIDIC file: the guarded open's reason ("No such file or directory",
// "not a regular file", ...), or kNoKanjidicRecord when no KANJIDIC record (IsKanjidicRecord) begins
// within its first kKanjidicHeadBytes bytes; empty when it can. Only that head is read, whatever
// the size of the file.
inline constexpr std::size_t kKanjidicHeadBytes = 64 * 1024;
inline constexpr const char* kNoKanjidicRecord = "holds no KANJIDIC record";
std::string KanjidicFileProblem(const std::string& path);

// The number of lines of a file as the EDICT reader's progress counts them: every line break, plus
// the read that meets the end of the file (three lines ending in a line break count 4). 0 for an
// empty path and for what cannot be read as a regular file.
int CountFileLines(const std::string& path);

// Writes the EDICT list: "EdictCount", then the records in order. Records of higher numbers that
// were written earlier stay; nothing reads them while the count is lower.
void WriteEdictFileList(const std::vector<EdictFileInfo>& records);
// The configured EDICT list.
std::vector<EdictFileInfo> ReadEdictFileList();

// What a setup leaves on disk is what the profile names: of the index files that it built where
// no file stood before (built), those that no stored record names as its index are removed when the
// setup ends (a Cancel stores nothing, so the indexes it built go with it).
void RemoveUnstoredIndexes(const std::vector<std::string>& built, const std::vector<EdictFileInfo>& stored);
