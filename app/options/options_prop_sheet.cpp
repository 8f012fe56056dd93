/*
 * Carries a file's options through five pages: loading hands out the pages' own value objects to
 * be filled, and storing hands out the same objects to be read. In between, the tab events and OK
 * drive the pages, with Leave on the old page before Activate on the new one. A page that refuses
 * to be left stops both the tab change and OK.
 */
#include "app/options/options_prop_sheet.h"

#include "app/options/opt_general_page.h"
#include "app/options/opt_learndlg_page.h"
#include "app/options/opt_matchdlg_page.h"
#include "app/options/opt_rep_adv_page.h"
#include "app/options/opt_testdlg_page.h"

#include <wx/bookctrl.h>
#include <wx/button.h>

#include <algorithm>

COptionsPropSheet::COptionsPropSheet(wxWindow* parent, int startPage)
{
    Create(parent, wxID_ANY, m_caption);
    CreateButtons(wxOK | wxCANCEL);
    wxBookCtrlBase* book = GetBookCtrl();
    m_colorMode = new COptRepAdvPage(book);
    m_general = new COptGeneralPage(book);
    m_test = new COptTestdlgPage(book);
    m_learn = new COptLearndlgPage(book);
    m_match = new COptMatchdlgPage(book);
    // The tabs must be added in the order of the Page enum, because GetPage turns a tab index into
    // a page by those constants.
    book->AddPage(m_colorMode, wxS("ColorMode"));
    book->AddPage(m_general, wxS("Entries"));
    book->AddPage(m_test, wxS("TestDialog"));
    book->AddPage(m_learn, wxS("LearnDialog"));
    book->AddPage(m_match, wxS("MatchDialog"));
    // The sources keep a reference into the Entries page's values, not a copy, so they return the
    // names as they are at the time of the call. They stay valid as long as that page exists.
    const auto& names = m_general->Values().names;
    m_test->SetNamesSource([&names]() -> const auto& { return names; });
    m_learn->SetNamesSource([&names]() -> const auto& { return names; });
    LayoutDialog();
    // A start page out of range is moved to the nearest tab: -1 opens tab 0 and 7 opens tab 4.
    // ChangeSelection sends no page events, so no page is activated yet; ShowModal does that.
    book->ChangeSelection(static_cast<std::size_t>(std::clamp(startPage, 0, kPageCount - 1)));

    book->Bind(wxEVT_BOOKCTRL_PAGE_CHANGING, &COptionsPropSheet::OnPageChanging, this);
    book->Bind(wxEVT_BOOKCTRL_PAGE_CHANGED, &COptionsPropSheet::OnPageChanged, this);
    Bind(wxEVT_BUTTON, &COptionsPropSheet::OnOk, this, wxID_OK);
    Bind(wxEVT_CHAR_HOOK, &COptionsPropSheet::OnCharHook, this);
}

COptionPage* COptionsPropSheet::GetPage(int index) const
{
    switch (index) {
    case kColorModePage: return m_colorMode;
    case kEntriesPage: return m_general;
    case kTestDialogPage: return m_test;
    case kLearnDialogPage: return m_learn;
    case kMatchDialogPage: return m_match;
    // Also reached when the book has no selection (wxNOT_FOUND), so callers must test for null.
    default: return nullptr;
    }
}

tessra::OptionPageValues COptionsPropSheet::PageValues() const
{
    return {&m_colorMode->ColorModes(), &m_general->Values(), &m_test->Values(), &m_learn->Values(),
            m_match->MatchListSizeValue()};
}

// Must run before ShowModal: the start page copies its values into its controls there, and values
// loaded later would not reach controls already filled.
void COptionsPropSheet::LoadOptions(CStackFile& file)
{
    tessra::LoadOptionValues(file, PageValues());
    m_colorMode->SetRepAdvDocument(&file);
}

void COptionsPropSheet::StoreOptions(CStackFile& file)
{
    tessra::StoreOptionValues(PageValues(), file);
}

int COptionsPropSheet::ShowModal()
{
    SetTitle(m_caption);
    // No page event announced the start page, so it is activated by hand; otherwise it would
    // appear with unfilled controls.
    if (COptionPage* page = GetPage(GetBookCtrl()->GetSelection())) page->Activate();
    return wxPropertySheetDialog::ShowModal();
}

void COptionsPropSheet::OnPageChanging(wxBookCtrlEvent& event)
{
    const int old = event.GetOldSelection();
    COptionPage* page = GetPage(old);
    if (page == nullptr || page->Leave()) return;
    event.Veto();
    // GTK may switch the tab in spite of the veto: the refused page comes back.
    CallAfter([this, old, page] {
        // Deferred until the book has finished handling the tab click. ChangeSelection sends no
        // events, so going back neither reads the page again nor repeats its message.
        if (GetBookCtrl()->GetSelection() != old) GetBookCtrl()->ChangeSelection(static_cast<std::size_t>(old));
        page->FocusRefusedField();
    });
}

void COptionsPropSheet::OnPageChanged(wxBookCtrlEvent& event)
{
    if (COptionPage* page = GetPage(event.GetSelection())) page->Activate();
}

void COptionsPropSheet::OnCharHook(wxKeyEvent& event)
{
    // Enter in a field of a page presses OK; on a button it presses that button.
    const int key = event.GetKeyCode();
    const bool enter = (key == WXK_RETURN || key == WXK_NUMPAD_ENTER) && !event.HasAnyModifiers();
    // Other keys, and Enter with a modifier, are passed on by Skip; without it the controls would
    // receive no key presses.
    if (!enter || dynamic_cast<wxButton*>(wxWindow::FindFocus()) != nullptr) {
        event.Skip();
        return;
    }
    wxCommandEvent ok(wxEVT_BUTTON, wxID_OK);
    OnOk(ok);
}

void COptionsPropSheet::OnOk(wxCommandEvent&)
{
    COptionPage* page = GetPage(GetBookCtrl()->GetSelection());
    // Only the active page still has to be read, since each page shown before it was read when the
    // user left it.
    if (page != nullptr && !page->Leave()) return;
    EndModal(wxID_OK);
}

bool RunStudyFileOptions(wxWindow* parent, CStackFile& file, int page)
{
    COptionsPropSheet sheet(parent, page);
    sheet.SetCaption(wxS("File options"));
    sheet.LoadOptions(file);
    // The edits live in the sheet's pages up to here, so returning early leaves the file's options
    // as they were.
    if (sheet.ShowModal() != wxID_OK) return false;
    sheet.StoreOptions(file);
    return true;
}
