#pragma once
// Where the file dialogs start: the folder last used for the kind of file (base/file_folders.h),
// else the user's documents folder.

#include <string>

namespace tessra {

// XDG's documents folder (from user-dirs.dirs) when it exists, else the home folder.
std::string UserDocumentsFolder();
// The folder a file dialog for this kind of file starts in.
std::string FileDialogStartFolder(const std::string& kind);

}  // namespace tessra
