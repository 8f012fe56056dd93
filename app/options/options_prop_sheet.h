#pragma once
// COptionsPropSheet: the dialog in which the user edits the options that travel inside a file: the
// colour modes, the attribute names and fonts, and the settings of the test, learn and match
// windows, on five pages. It loads one file's options, runs modally with OK and Cancel, and after
// OK stores the edited values into one file or several; Cancel changes nothing anywhere.

#include "model/option_values.h"

#include <wx/bookctrl.h>
#include <wx/propdlg.h>

#include <string>

class CStackFile;
class COptGeneralPage;
class COptLearndlgPage;
class COptMatchdlgPage;
class COptRepAdvPage;
class COptTestdlgPage;
class COptionPage;

class COptionsPropSheet final : public wxPropertySheetDialog {
public:
    // The pages in tab order.
    enum Page { kColorModePage = 0, kEntriesPage, kTestDialogPage, kLearnDialogPage, kMatchDialogPage, kPageCount };

    COptionsPropSheet(wxWindow* parent, int startPage);

    // The title shown while the sheet runs.
    void SetCaption(const wxString& caption) { m_caption = caption; }
    // The file stays in use while the sheet runs: the RefreshDate details measure its entries.
    void LoadOptions(CStackFile& file);
    void StoreOptions(CStackFile& file);

    int ShowModal() override;

    COptRepAdvPage* GetColorModePage() const { return m_colorMode; }
    COptGeneralPage* GetGeneralPage() const { return m_general; }
    COptTestdlgPage* GetTestPage() const { return m_test; }
    COptLearndlgPage* GetLearnPage() const { return m_learn; }
    COptMatchdlgPage* GetMatchPage() const { return m_match; }
    COptionPage* GetPage(int index) const;

private:
    tessra::OptionPageValues PageValues() const;
    void OnPageChanging(wxBookCtrlEvent& event);
    void OnPageChanged(wxBookCtrlEvent& event);
    void OnCharHook(wxKeyEvent& event);
    void OnOk(wxCommandEvent& event);

    wxString m_caption = wxS("Sheet");
    COptRepAdvPage* m_colorMode = nullptr;
    COptGeneralPage* m_general = nullptr;
    COptTestdlgPage* m_test = nullptr;
    COptLearndlgPage* m_learn = nullptr;
    COptMatchdlgPage* m_match = nullptr;
};

// The sheet of a study window: on the window, caption "File options", opened on the window's page
// (TestDialog, LearnDialog or MatchDialog). True when the user pressed OK and the file took the
// values; the window then applies them.
bool RunStudyFileOptions(wxWindow* parent, CStackFile& file, int page);
