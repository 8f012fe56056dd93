#include "app/help_book.h"

#include "app/program_data.h"

#include <wx/filename.h>
#include <wx/html/helpctrl.h>
#include <wx/html/helpfrm.h>
#include <wx/html/helpwnd.h>
#include <wx/sysopt.h>

namespace {

constexpr const char* kBookFileName = "tessra.hhp";

}  // namespace

CHelpBook::CHelpBook() = default;

CHelpBook::~CHelpBook()
{
    if (!m_controller) return;
    // The viewer's window goes after the events in hand and tells its controller when it does;
    // the controller goes now, so the window must forget it first.
    if (wxHtmlHelpFrame* frame = m_controller->GetFrame()) frame->SetController(nullptr);
    if (wxHtmlHelpWindow* window = m_controller->GetHelpWindow()) window->SetController(nullptr);
    m_controller->Quit();
}

std::string CHelpBook::FindBookFile()
{
    return tessra::FindProgramDataFile(std::string("help/") + kBookFileName);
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
