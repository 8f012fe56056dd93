#pragma once
// The program's data folder: the help book and the demo document. Installed, it is share/tessra
// beside the program's bin folder (or under the install prefix); run from the build, it is the
// source tree's resources folder, which has the same layout (help/, demo/).

#include <string>
#include <vector>

namespace tessra {

// The data folders that exist, the first to be asked first.
std::vector<std::string> ProgramDataFolders();
// The file at the path below the first data folder that holds it; empty when none does.
std::string FindProgramDataFile(const std::string& relative);

// The user's own data folder, where the dictionary indexes are built: "tessra" in XDG_DATA_HOME
// (when that is an absolute path), else in ~/.local/share. It may not exist yet.
std::string UserDataFolder();

}  // namespace tessra
