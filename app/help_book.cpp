#include "app/help_book.h"

#include <wx/filename.h>
#include <wx/html/helpctrl.h>
#include <wx/stdpaths.h>
#include <wx/sysopt.h>

namespace {

constexpr const char* kBookFileName = "tessra.hhp";

bool IsFile(const wxString& path)
{
    return wxFileName::FileExists(path);
}

}  // namespace

CHelpBook::CHelpBook() = default;

CHelpBook::~CHelpBook()
{
    if (m_controller) m_controller->Quit();
}

std::string CHelpBook::FindBookFile()
{
    const wxString name = wxString::FromUTF8(kBookFileName);
    // Installed: <prefix>/bin/tessra and <prefix>/share/tessra/help.
    wxFileName beside(wxStandardPaths::Get().GetExecutablePath());
    beside.RemoveLastDir();
    beside.AppendDir(wxS("share"));
    beside.AppendDir(wxS("tessra"));
    beside.AppendDir(wxS("help"));
    beside.SetFullName(name);
    const wxString candidates[] = {
        beside.GetFullPath(),
        wxString::FromUTF8(TESSRA_HELP_INSTALL_DIR) + wxS("/") + name,
        wxString::FromUTF8(TESSRA_HELP_SOURCE_DIR) + wxS("/") + name,
    };
    for (const wxString& candidate : candidates) {
        if (IsFile(candidate)) return candidate.utf8_string();
    }
    return {};
}

bool CHelpBook::Load()
{
    if (m_loaded) return true;
    const std::string book = FindBookFile();
    if (book.empty()) return false;
    // The pages are HTML whatever the system's type database says of ".htm" (some name it XHTML,
    // which the viewer would show as plain text): the viewer's own table of types decides.
    wxSystemOptions::SetOption(wxS("filesys.no-mimetypesmanager"), 1);
    if (!m_controller) m_controller = std::make_unique<wxHtmlHelpController>(wxHF_DEFAULT_STYLE);
    m_loaded = m_controller->AddBook(wxFileName(wxString::FromUTF8(book)));
    return m_loaded;
}

bool CHelpBook::ShowContents()
{
    return Load() && m_controller->DisplayContents();
}

bool CHelpBook::ShowTopic(const std::string& topic)
{
    return Load() && m_controller->Display(wxString::FromUTF8(topic));
}
