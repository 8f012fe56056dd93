#include "app/help_book.h"

#include "app/program_data.h"

#include <wx/filename.h>
#include <wx/html/helpctrl.h>
#include <wx/html/helpfrm.h>
#include <wx/html/helpwnd.h>
#include <wx/notebook.h>
#include <wx/sysopt.h>

namespace {

constexpr const char* kBookFileName = "tessra.hhp";

// The viewer's notebook (Contents, Index, Search) lays out a page when it is first chosen; until
// then the Index and Search pages stand at 20 x 20 pixels, and their lists at a size below what
// their scroll bars need, which GTK reports as criticals when the viewer first shows. Each page
// that is not in front is laid out in the place of the notebook at once; choosing it lays it out
// again in its own place.
void GiveHiddenPagesTheirPlace(wxWindow* window)
{
    if (auto* book = dynamic_cast<wxNotebook*>(window)) {
        for (std::size_t i = 0; i < book->GetPageCount(); ++i) {
            wxWindow* page = book->GetPage(i);
            if (page == book->GetCurrentPage()) continue;
            page->SetSize(book->GetClientSize());
            page->Layout();
        }
    }
    for (wxWindow* child : window->GetChildren()) GiveHiddenPagesTheirPlace(child);
}

// The viewer of the book. Over a modal dialog the toolkit shows the viewer's frame with a grab, in
// an event loop of its own that still uses the frame after the loop ends; a frame closed in that
// loop would be deleted inside it. So a frame closed while it holds the grab lets the grab go and
// is only hidden; the next topic shows it again.
class CHelpViewer final : public wxHtmlHelpController {
public:
    using wxHtmlHelpController::wxHtmlHelpController;

protected:
    wxHtmlHelpFrame* CreateHelpFrame(wxHtmlHelpData* data) override
    {
        wxHtmlHelpFrame* frame = wxHtmlHelpController::CreateHelpFrame(data);
        frame->Layout();
        GiveHiddenPagesTheirPlace(frame);
        frame->Bind(wxEVT_CLOSE_WINDOW, [frame](wxCloseEvent& event) {
            if (!frame->IsGrabbed()) {
                event.Skip();
                return;
            }
            frame->RemoveGrab();
            frame->Hide();
        });
        return frame;
    }
};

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
    if (!m_controller) m_controller = std::make_unique<CHelpViewer>(wxHF_DEFAULT_STYLE);
    m_loaded = m_controller->AddBook(wxFileName(wxString::FromUTF8(book)));
    return m_loaded;
}

bool CHelpBook::ShowContents()
{
    if (!Load()) return false;
    ShowHiddenViewer();
    return m_controller->DisplayContents();
}

bool CHelpBook::ShowTopic(const std::string& topic)
{
    if (!Load()) return false;
    ShowHiddenViewer();
    return m_controller->Display(wxString::FromUTF8(topic));
}

void CHelpBook::ShowHiddenViewer()
{
    if (wxHtmlHelpFrame* frame = m_controller->GetFrame(); frame != nullptr && !frame->IsShown()) frame->Show();
}
