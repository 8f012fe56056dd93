/*
 * Works out a fallback folder and passes it to LastUsedFolder with the kind of file.
 */
#include "base/wx/user_folders.h"

#include "base/file_folders.h"
#include "base/wx/utf8_string.h"

#include <wx/filefn.h>
#include <wx/stdpaths.h>
#include <wx/utils.h>

namespace tessra {

std::string UserDocumentsFolder()
{
    const wxString documents = wxStandardPaths::Get().GetUserDir(wxStandardPaths::Dir_Documents);
    // The system may name a folder that is not there, so its existence is checked too.
    if (!documents.empty() && wxDirExists(documents)) return ToUtf8(documents);
    return ToUtf8(wxGetHomeDir());
}

std::string FileDialogStartFolder(const std::string& kind)
{
    return LastUsedFolder(kind, UserDocumentsFolder());
}

}  // namespace tessra
