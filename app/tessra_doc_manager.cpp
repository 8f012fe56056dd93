/*
 * Creates, opens and lists documents through a single template that pairs CTessraDoc with
 * CTessraView. The dialog and the recent-file list both end in OpenDocumentFile, which hands an
 * absolute path to wx's CreateDocument. A recent file that fails to open leaves the list. Before
 * the program ends, SaveAllModified collects the answers for the open documents and applies the
 * dropped changes last.
 */
#include "app/tessra_doc_manager.h"

#include "app/recent_file_history.h"
#include "app/tessra_doc.h"
#include "app/tessra_view.h"
#include "base/file_folders.h"
#include "base/prompter.h"

#include <wx/filename.h>

#include <vector>

CTessraDocTemplate::CTessraDocTemplate(wxDocManager* manager)
    : wxDocTemplate(manager, wxString::FromUTF8(CTessraDocManager::kFilterDescription), wxS("*.tsq"), wxString(), wxS("tsq"),
                    wxS("Tessra.Document"), wxS("Tessra! Document"), wxCLASSINFO(CTessraDoc), wxCLASSINFO(CTessraView))
{
}

// wx looks for a template by path when a file is opened silently; accepting any name lets a file
// without the .tsq extension open too.
bool CTessraDocTemplate::FileMatchesTemplate(const wxString&)
{
    return true;
}

// The base class is told not to initialize itself. During its constructor the call to
// OnCreateFileHistory would reach the base version, and GetRecentFiles would then find a plain
// history and return null.
CTessraDocManager::CTessraDocManager() : wxDocManager(0, false)
{
    Initialize();
}

wxString CTessraDocManager::MakeNewDocumentName()
{
    // The counter is raised before use, so the first name ends in 1; closing a document doesn't
    // free its number.
    return wxString::FromUTF8(kDocumentName) + wxString::Format(wxS("%d"), ++m_newDocumentCounter);
}

wxFileHistory* CTessraDocManager::OnCreateFileHistory()
{
    // The document manager owns the history and deletes it.
    return new CRecentFileHistory;
}

CRecentFileHistory* CTessraDocManager::GetRecentFiles() const
{
    return dynamic_cast<CRecentFileHistory*>(GetFileHistory());
}

wxDocTemplate* CTessraDocManager::SelectDocumentPath(wxDocTemplate** templates, int noTemplates, wxString& path, long,
                                                     bool save)
{
    if (noTemplates < 1) return nullptr;
    tessra::FileRequest request;
    request.save = save;
    request.title = save ? "Save As" : "Open";
    if (save) request.defaultExtension = "tsq";
    request.folderKind = tessra::kDocumentFiles;
    request.filter = kOpenFilter;
    const std::optional<tessra::FileAnswer> answer = tessra::Prompter().AskFile(request);
    // A null result means cancelled; path is written only when a file was chosen.
    if (!answer || answer->path.empty()) return nullptr;
    path = wxString::FromUTF8(answer->path);
    return templates[0];
}

void CTessraDocManager::OnMRUFileNotExist(unsigned n, const wxString& filename)
{
    RemoveFileFromHistory(n);
    tessra::ShowMessage("Can't open the file " + tessra::ToPromptText(filename.utf8_string()) + ":\nit does not exist.", "Error",
                        tessra::PromptIcon::Error);
}

CTessraDoc* CTessraDocManager::NewDocument()
{
    return dynamic_cast<CTessraDoc*>(CreateDocument(wxString(), wxDOC_NEW));
}

CTessraDoc* CTessraDocManager::OpenDocumentFile(const std::string& path)
{
    // wxDOC_SILENT skips the file dialog, so a path must be given. It is made absolute so that it
    // does not depend on the current folder later.
    if (path.empty()) return nullptr;
    wxFileName name(wxString::FromUTF8(path));
    name.MakeAbsolute();
    return dynamic_cast<CTessraDoc*>(CreateDocument(name.GetFullPath(), wxDOC_SILENT));
}

CTessraDoc* CTessraDocManager::OpenWithDialog()
{
    wxString path;
    wxDocTemplate* templates[] = {GetTemplates().empty() ? nullptr : static_cast<wxDocTemplate*>(GetTemplates().GetFirst()->GetData())};
    if (templates[0] == nullptr || SelectDocumentPath(templates, 1, path, 0) == nullptr) return nullptr;
    return OpenDocumentFile(path.utf8_string());
}

CTessraDoc* CTessraDocManager::OpenRecentFile(size_t index)
{
    wxFileHistory* history = GetFileHistory();
    if (history == nullptr || index >= history->GetCount()) return nullptr;
    const wxString path = history->GetHistoryFile(index);
    CTessraDoc* doc = OpenDocumentFile(path.utf8_string());
    if (doc == nullptr) {
        // The file may have moved or been damaged: it leaves the list.
        for (size_t i = 0; i < history->GetCount(); ++i) {
            if (history->GetHistoryFile(i) == path) {
                RemoveFileFromHistory(i);
                break;
            }
        }
    }
    return doc;
}

bool CTessraDocManager::SaveAllModified()
{
    // Dropped changes are only noted during the questions. With No for the first document and
    // Cancel for the second, the first is still marked modified, because the loop that clears the
    // flags was never reached. Documents already saved by a Yes stay saved.
    std::vector<CTessraDoc*> dropped;
    for (wxDocument* document : GetDocumentsVector()) {
        auto* doc = dynamic_cast<CTessraDoc*>(document);
        if (doc == nullptr) continue;
        switch (doc->AskAboutChanges()) {
        case CTessraDoc::Changes::Kept: break;
        case CTessraDoc::Changes::Dropped: dropped.push_back(doc); break;
        case CTessraDoc::Changes::Cancelled: return false;
        }
    }
    // Closing asks no more about the changes the user let go.
    for (CTessraDoc* doc : dropped) doc->Modify(false);
    return true;
}
