#pragma once
// CFindEntriesDlg: "Find entries", the list of every entry of a document whose entry, reading or
// translation holds the filter text, with the lesson and grade where it lies. A pure viewer: it
// changes nothing. Rows come in batches while the document is searched, so that a large document
// shows its first rows at once and the dialog stays alive. Enter applies the filter; the dialog
// closes with its close box or Escape.
//
// The attributes searched may have fonts of different code pages (a Western translation beside a
// Japanese entry), so the filter field takes any character, Japanese and accented letters alike
// (typed, committed by the input method or pasted), and the Entry column shows each attribute
// read from its own code page.

#include "study/entry_finder.h"

#include <wx/dialog.h>

#include <memory>

class CGridListCtrl;
class CStackFile;
class wxTextCtrl;

class CFindEntriesDlg : public wxDialog {
public:
    static constexpr int kTemplateId = 155;
    static constexpr int kApplyButton = 1014;
    static constexpr int kResultList = 1050;
    static constexpr int kFilterEdit = 1051;

    explicit CFindEntriesDlg(wxWindow* parent);
    ~CFindEntriesDlg() override;

    // The document to search; before the dialog runs.
    void SetFindSource(CStackFile* file);
    // Starts the search for the filter text of the edit.
    void ApplyFilter();
    // True while rows are still being collected.
    bool IsSearching() const;

    CGridListCtrl* GetResultList() const { return m_list; }
    wxTextCtrl* GetFilterEdit() const { return m_filter; }

private:
    void CollectBatch();
    void OnCharHook(wxKeyEvent& event);

    CGridListCtrl* m_list = nullptr;
    wxTextCtrl* m_filter = nullptr;
    std::unique_ptr<CEntryFinder> m_finder;
    int m_run = 0;  // a batch of an earlier run is dropped
    bool m_busy = false;
    bool m_columnsMade = false;
};
