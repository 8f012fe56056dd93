// tessra-write-icon FOLDER: writes the program's icon, at every size, into FOLDER as an icon theme
// lays it out (FOLDER/48x48/apps/tessra.png ...), for the build to install into the hicolor theme.

#include "controls/wx/menu_wx_convert.h"
#include "resources/program_icon.h"

#include <wx/filename.h>
#include <wx/image.h>
#include <wx/init.h>

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: tessra-write-icon FOLDER\n");
        return 2;
    }
    const wxInitializer initializer;
    if (!initializer) return 1;
    wxImage::AddHandler(new wxPNGHandler);
    for (const int size : tessra::res::kIconSizes) {
        const wxString folder = wxString::Format(wxS("%s/%dx%d/apps"), wxString::FromUTF8(argv[1]), size, size);
        if (!wxFileName::Mkdir(folder, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL)) return 1;
        if (!tessra::ToWxImage(tessra::TessraIcon(size)).SaveFile(folder + wxS("/tessra.png"), wxBITMAP_TYPE_PNG)) {
            std::fprintf(stderr, "tessra-write-icon: cannot write %s\n", static_cast<const char*>(folder.utf8_str()));
            return 1;
        }
    }
    return 0;
}
