#pragma once
// The folders the file dialogs start in. Each kind of file (documents, imported and exported entry
// lists, printouts) starts in the folder where the user last chose one of its kind, kept in the
// profile (section "Folders", the kind as key), and otherwise in the user's documents folder.

#include <string>

namespace tessra {

// The kinds of file whose folders are kept; the names are the profile's keys.
inline constexpr char kDocumentFiles[] = "Documents";
inline constexpr char kImportFiles[] = "Import";
inline constexpr char kExportFiles[] = "Export";
inline constexpr char kPrintFiles[] = "Print";

// The folder last used for the kind, while it still is a folder; else the fallback.
std::string LastUsedFolder(const std::string& kind, const std::string& fallback);
// Keeps the folder of the chosen file (an absolute path) as the one last used for its kind.
// Nothing is kept for an empty kind or a path without a folder.
void KeepLastUsedFolder(const std::string& kind, const std::string& chosenPath);

}  // namespace tessra
