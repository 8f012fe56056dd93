/*
 * Searches a stack file for entries that match a typed filter and lists them while the search is
 * still running. ApplyFilter restarts the finder, and CollectBatch takes results for a short time,
 * adds them as rows and queues itself again until the finder has no more. Two members tie these
 * steps together: m_run marks batches of an earlier search as stale, and m_busy keeps the busy
 * cursor balanced.
 */
#include "study/wx/find_entries_dlg.h"

#include "base/code_page.h"
#include "controls/wx/incoming_text_field.h"
#include "japanese/wx/grid_list_ctrl.h"
#include "japanese/wx/language_support.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>
#include <wx/utils.h>

#include <chrono>
#include <vector>

namespace {

// Rows appear this often while a search runs.
constexpr auto kBatchTime = std::chrono::milliseconds(25);

}  // namespace

CFindEntriesDlg::CFindEntriesDlg(wxWindow* parent)
    : wxDialog(parent, kTemplateId, wxS("Find entries"), wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER)
{
    const std::shared_ptr<tessra::Font> general = GetLanguageSupport()->GetGeneralFont();
    m_filter = new wxTextCtrl(this, kFilterEdit, wxString(), wxDefaultPosition, wxSize(260, -1));
    tessra::AdmitIncomingText(*m_filter, tessra::kCodePageUtf8);
    if (general && general->IsOk()) m_filter->SetFont(general->GetWxFont());
    auto* apply = new wxButton(this, kApplyButton, wxS("Apply filter"));
    apply->SetDefault();
    m_list = new CGridListCtrl(general, general);
    m_list->Create(this, kResultList, wxDefaultPosition, wxSize(560, 360));
    m_list->CreateHoverTip(false, false, false);
    m_list->SetColumnCodePage(1, tessra::kCodePageUtf8);
    m_list->InitHeaderImages(nullptr);

    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(m_filter, 1, wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
    row->Add(apply, 0, wxALIGN_CENTER_VERTICAL);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(row, 0, wxEXPAND | wxALL, 6);
    // The list keeps its distance to the dialog's right and bottom edges as the dialog grows.
    sizer->Add(m_list, 1, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 6);
    SetSizerAndFit(sizer);

    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { ApplyFilter(); }, kApplyButton);
    // Enter applies the filter and never closes the dialog.
    Bind(wxEVT_BUTTON, [](wxCommandEvent&) {}, wxID_OK);
    Bind(wxEVT_CHAR_HOOK, &CFindEntriesDlg::OnCharHook, this);
    Bind(wxEVT_INIT_DIALOG, [this](wxInitDialogEvent& event) {
        event.Skip();
        // The flag keeps a repeated init event from adding the columns twice. A client width of
        // 560 gives 140 and 420.
        if (!m_columnsMade) {
            const int width = m_list->GetClientSize().x;
            m_list->InsertColumn(0, wxS("Location"), width / 4);
            m_list->InsertColumn(1, wxS("Entry"), width * 3 / 4);
            m_columnsMade = true;
        }
        m_filter->SetFocus();
        // Queued so that the first search begins after initialisation is finished; the user need
        // not press the button to see results.
        CallAfter([this] { ApplyFilter(); });
    });
}

CFindEntriesDlg::~CFindEntriesDlg()
{
    // wx counts busy cursor calls, so one begun for a search that is still running has to be ended
    // here or it would outlast the dialog.
    if (m_busy) wxEndBusyCursor();
}

void CFindEntriesDlg::SetFindSource(CStackFile* file)
{
    // Without a finder, ApplyFilter and CollectBatch return at once.
    m_finder = file != nullptr ? std::make_unique<CEntryFinder>(*file) : nullptr;
}

bool CFindEntriesDlg::IsSearching() const
{
    return m_finder != nullptr && m_finder->IsRunning();
}

void CFindEntriesDlg::OnCharHook(wxKeyEvent& event)
{
    const int key = event.GetKeyCode();
    if (key == WXK_RETURN || key == WXK_NUMPAD_ENTER) {
        ApplyFilter();
        return;
    }
    // Without a Cancel button, Escape closes the dialog as its close box does.
    if (key == WXK_ESCAPE) {
        Close();
        return;
    }
    event.Skip();
}

void CFindEntriesDlg::ApplyFilter()
{
    if (m_finder == nullptr) return;
    m_list->DeleteAllItems();
    m_finder->Start(m_filter->GetValue().utf8_string());
    // Makes batches queued by the previous search stale. If run 4 still has one waiting when the
    // filter is applied again, m_run becomes 5 and that call does nothing; otherwise two chains
    // would collect from the same finder.
    ++m_run;
    // A restart during a search keeps the cursor already begun, so one wxEndBusyCursor is enough.
    if (!m_busy) {
        m_busy = true;
        wxBeginBusyCursor();
    }
    CollectBatch();
}

void CFindEntriesDlg::CollectBatch()
{
    if (m_finder == nullptr || !m_finder->IsRunning()) return;
    std::vector<FoundEntry> found;
    const bool more = m_finder->Collect(found, kBatchTime);
    m_list->ReserveItems(static_cast<std::size_t>(m_list->GetItemCount()) + found.size());
    for (FoundEntry& entry : found) {
        m_list->InsertItem(m_list->GetItemCount(), {std::move(entry.location), std::move(entry.text)});
    }
    if (more) {
        // The next batch after the events that wait, so that the rows are drawn meanwhile.
        CallAfter([this, run = m_run] {
            if (run == m_run) CollectBatch();
        });
        return;
    }
    if (m_busy) {
        m_busy = false;
        wxEndBusyCursor();
    }
}
