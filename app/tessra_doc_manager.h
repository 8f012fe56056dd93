#pragma once
// The document manager of the program and its one document template. New documents are called
// "NewFile1", "NewFile2" ...; the file-open dialog goes through the prompter; every file is opened
// as a Tessra document; documents opened or saved under a new name join the recent-file list.

#include <wx/docview.h>

#include <string>

class CRecentFileHistory;
class CTessraDoc;

class CTessraDocTemplate : public wxDocTemplate {
public:
    explicit CTessraDocTemplate(wxDocManager* manager);
    // Every file is offered to the one document type.
    bool FileMatchesTemplate(const wxString& path) override;
};

class CTessraDocManager : public wxDocManager {
public:
    // The document string's parts.
    static constexpr const char* kDocumentName = "NewFile";
    static constexpr const char* kFilterDescription = "Tessra! files (*.tsq)";
    static constexpr const char* kOpenFilter = "Tessra! files (*.tsq)|*.tsq|All files (*.*)|*.*|";

    CTessraDocManager();

    wxString MakeNewDocumentName() override;
    wxFileHistory* OnCreateFileHistory() override;
    // The file-open dialog (through the prompter).
    wxDocTemplate* SelectDocumentPath(wxDocTemplate** templates, int noTemplates, wxString& path, long flags,
                                      bool save = false) override;
    void OnMRUFileNotExist(unsigned n, const wxString& filename) override;

    CRecentFileHistory* GetRecentFiles() const;

    // File / New.
    CTessraDoc* NewDocument();
    // Opens the document of the file; a document already open on it is activated. Null when it
    // could not be opened (its messages have been shown).
    CTessraDoc* OpenDocumentFile(const std::string& path);
    // File / Open: the file dialog, then OpenDocumentFile.
    CTessraDoc* OpenWithDialog();
    // The recent file of the index; one that fails to open leaves the list.
    CTessraDoc* OpenRecentFile(size_t index);
    // Before all documents close (the program ends): asks about every modified document, in the
    // order they were opened, before any of them closes. Yes saves it; No lets its changes go when
    // it closes. False when the user cancelled (or a save failed): every document stays open as it
    // was, modified where it was.
    bool SaveAllModified();

private:
    int m_newDocumentCounter = 0;
};
