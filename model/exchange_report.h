#pragma once
// What the learner is told after entries came in from import files or the clipboard, once for what
// came in at one time: the lines that brought no entry, the entries that lost characters which the
// code page of their column cannot hold, and the files that could not be read; and after an export,
// the entries that lost characters which the code page of the file cannot hold.

#include "model/level_stack.h"

#include <string>

// The message of an import into one stack (Import entries from file...); nothing when every line
// brought its entry whole.
void ReportImport(const CLevelStack::ImportResult& result);

// The message of a paste of entries that lost characters; nothing when none did.
void ReportLeftOutEntries(int entries);

// The message of an export to a file (of one stack or of the selected ones); nothing when every
// entry was written whole.
void ReportExport(const CLevelStack::ExportResult& result);

// The one message of an import of several files, each into a lesson of its own (AutoImport): the
// files that could not be read, with their reasons, and, file by file, the entries that lost
// characters. Show tells it once, when every file is done; nothing when there is nothing to tell.
class CFilesImportReport {
public:
    // A file that could not be read; path in UTF-8, as the system gives it.
    void Refused(const std::string& path, const std::string& reason);
    // What the file (its name in UTF-8) brought.
    void Imported(const std::string& fileName, const CLevelStack::ImportResult& result);
    void Show() const;

private:
    std::string m_refused;  // a line per file
    int m_refusedFiles = 0;
    std::string m_leftOut;  // a line per file
    int m_leftOutEntries = 0;
};
