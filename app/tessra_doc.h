#pragma once
// CTessraDoc: the document of one open file. It owns the file's content (a CStackFile), reads and
// writes it, shows the modified mark " *" in its title, and answers the lesson and stack commands
// of the document menu and the toolbars. Most commands act on the stacks selected on the board:
// with exactly one selected stack they go to that stack, otherwise to the file's selection
// operations.

#include "controls/menu_types.h"
#include "model/document_host.h"

#include <wx/docview.h>

#include <memory>
#include <string>

class CLessonRow;
class CStackFile;
class wxUpdateUIEvent;

class CTessraDoc : public wxDocument {
public:
    // The title mark of a modified document.
    static constexpr const char* kModifiedMark = " *";

    CTessraDoc();
    ~CTessraDoc() override;

    CStackFile* GetModel() const { return m_pFile.get(); }
    // Appends a lesson to the model.
    CLessonRow* AddLesson(std::unique_ptr<CLessonRow> lesson);

    // The document's modified flag; the title carries " *" exactly while it is set.
    void SetModifiedFlag(bool modified);
    void Modify(bool modified) override;
    // The title as the user reads it: the file or document name, then " *" when modified.
    wxString GetUserReadableName() const override;
    // The title without the modified mark.
    wxString GetPlainTitle() const;
    // The document's file; empty for a document that was never saved.
    std::string GetPathName() const;

    bool OnNewDocument() override;
    bool OnOpenDocument(const wxString& path) override;
    bool OnSaveDocument(const wxString& path) override;
    // Saves under a name chosen in the file dialog.
    bool SaveAs() override;
    // What becomes of a modified document's changes before it closes.
    enum class Changes { Kept, Dropped, Cancelled };
    // Asks whether to save a modified document: Yes saves (a save that fails counts as Cancel),
    // No drops the changes without marking the document unmodified yet. Kept without a question
    // when the document is not modified.
    Changes AskAboutChanges();
    // Asks whether to save a modified document before it closes.
    bool OnSaveModified() override;

    // The commands.
    CLessonRow* OnNewLesson();
    void OnFileOptions();
    void PasteToSelectedStack();
    void OnRemoveLesson();
    void OnAutoImport();
    void OnLearn();
    void OnTest();
    void OnMatch();
    void OnEdit();
    void OnCut();
    void OnCopy();
    void OnShuffle();
    void OnPrintAsList();
    void OnPrintAsFlashcards();
    void OnImportFromFile();
    void OnExportToFile();
    void OnListEntries();
    void OnMoveLessonUp();
    void OnMoveLessonDown();
    // The enabling rule of a document command; false for a command that is not the document's.
    bool IsCommandEnabled(UINT command) const;

private:
    // What the model asks of its document.
    class Host final : public IDocumentHost {
    public:
        explicit Host(CTessraDoc& document) : m_document(document) {}
        void SetModifiedFlag(bool modified) override { m_document.SetModifiedFlag(modified); }
        std::string GetPathName() const override { return m_document.GetPathName(); }
        void UpdateAllViews() override { m_document.UpdateAllViews(); }
        void PostCommand(int commandId) override;

    private:
        CTessraDoc& m_document;
    };

    void BindCommands();
    void OnCommandEvent(wxCommandEvent& event);
    void OnUpdateCommand(wxUpdateUIEvent& event);
    // Adds a lesson named name with one empty stack per level.
    CLessonRow* AppendEmptyLesson(const std::string& name);
    // The title shown in the frames changed.
    void TitleChanged();

    Host m_host;
    std::unique_ptr<CStackFile> m_pFile;

    wxDECLARE_DYNAMIC_CLASS(CTessraDoc);
};
