/*
 * Finds the program's data files in a short list of candidate folders and works out the user's own
 * data folder from the environment. The list is built anew for each search, and its order decides
 * which copy of a file is found.
 */
#include "app/program_data.h"

#include <cstdlib>

#include <algorithm>

#include <wx/filename.h>
#include <wx/stdpaths.h>

namespace tessra {

std::vector<std::string> ProgramDataFolders()
{
    wxFileName beside(wxStandardPaths::Get().GetExecutablePath());
    // An executable in /opt/demo/bin leads to /opt/demo/share/tessra.
    beside.RemoveLastDir();
    beside.AppendDir(wxS("share"));
    beside.AppendDir(wxS("tessra"));
    const wxString candidates[] = {
        beside.GetPath(),
        wxString::FromUTF8(TESSRA_DATA_INSTALL_DIR),
        wxString::FromUTF8(TESSRA_DATA_SOURCE_DIR),
    };
    std::vector<std::string> folders;
    for (const wxString& candidate : candidates) {
        if (!wxFileName::DirExists(candidate)) continue;
        const std::string folder = candidate.utf8_string();
        // Two candidates can name the same folder; it is kept once, at its earlier place.
        if (std::find(folders.begin(), folders.end(), folder) == folders.end()) folders.push_back(folder);
    }
    return folders;
}

std::string FindProgramDataFile(const std::string& relative)
{
    for (const std::string& folder : ProgramDataFolders()) {
        const std::string path = folder + "/" + relative;
        // The first match wins, so a file in the folder beside the program hides one of the same
        // name in the later folders. An empty result means that no folder has it.
        if (wxFileName::FileExists(wxString::FromUTF8(path))) return path;
    }
    return {};
}

std::string UserDataFolder()
{
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // Only an absolute path is accepted; an empty or relative value falls through to the folder
    // under HOME.
    if (xdg != nullptr && xdg[0] == '/') return std::string(xdg) + "/tessra";
    const char* home = std::getenv("HOME");
    return std::string(home != nullptr ? home : "") + "/.local/share/tessra";
}

}  // namespace tessra
