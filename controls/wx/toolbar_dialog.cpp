/*
 * Builds a dialog's toolbar, keeps its buttons in step with the dialog, and reads selected texts
 * out of list boxes. OnInitDialog makes the toolbar once through CreateToolbar, which wraps the
 * dialog's existing layout in an outer one. From then on each UI update sends one wxUpdateUIEvent
 * per button to the target window and applies the answer. The list helpers share SelectedTexts and
 * do not depend on the toolbar.
 */
#include "controls/wx/toolbar_dialog.h"

#include "controls/selected_items_text.h"
#include "controls/wx/least_layout_room.h"

#include <wx/listbox.h>
#include <wx/sizer.h>

#include <vector>

namespace {

std::vector<std::wstring> SelectedTexts(const wxListBox& list)
{
    std::vector<std::wstring> texts;
    // The two kinds of list need different calls: wxWidgets does not allow GetSelection on a list
    // with multiple selection.
    if (!list.HasMultipleSelection()) {
        if (list.GetSelection() != wxNOT_FOUND) texts.push_back(list.GetString(list.GetSelection()).ToStdWstring());
        return texts;
    }
    wxArrayInt selected;
    list.GetSelections(selected);
    for (size_t i = 0; i < selected.size() && i < tessra::kMaxSelectedItems; ++i) {
        texts.push_back(list.GetString(selected[i]).ToStdWstring());
    }
    return texts;
}

std::wstring FirstText(const std::vector<std::wstring>& texts, bool removeDot)
{
    if (texts.empty()) return std::wstring();
    return removeDot ? tessra::WithoutFirstDot(texts.front()) : texts.front();
}

}  // namespace

CDialogToolBar::CDialogToolBar(wxWindow* parent, wxWindow* target)
    : wxToolBar(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTB_FLAT | wxTB_HORIZONTAL | wxTB_NODIVIDER),
      m_target(target)
{
}

void CDialogToolBar::UpdateWindowUI(long flags)
{
    // Calls the window base directly, past wxToolBar's own version, because the loop below asks
    // m_target for the tools' states instead.
    wxWindowBase::UpdateWindowUI(flags);
    if (!IsShown() || m_target == nullptr) return;
    for (size_t i = 0; i < GetToolsCount(); ++i) {
        const wxToolBarToolBase* tool = GetToolByPos(static_cast<int>(i));
        if (tool == nullptr || tool->IsSeparator()) continue;
        const int id = tool->GetId();
        wxUpdateUIEvent event(id);
        event.SetEventObject(this);
        if (!m_target->GetEventHandler()->ProcessEvent(event)) {
            // Nobody answers for this command.
            if (tool->IsEnabled()) EnableTool(id, false);
            continue;
        }
        // The tool is touched only when its state differs, so an idle pass without changes does
        // not redraw it. A handler that sets no enabled state leaves the button as it is.
        if (event.GetSetEnabled() && tool->IsEnabled() != event.GetEnabled()) EnableTool(id, event.GetEnabled());
        // A click toggles a button; only the dialog's answer keeps it pressed.
        const bool checked = event.GetSetChecked() && event.GetChecked();
        if (tool->IsToggled() != checked) ToggleTool(id, checked);
        if (event.GetSetShown() && tool->GetControl() != nullptr) tool->GetControl()->Show(event.GetShown());
    }
}

CToolbarDialog::CToolbarDialog(UINT templateId, wxWindow* parent) : CCommonDialogBase(templateId, parent) {}

bool CToolbarDialog::OnInitDialog()
{
    CCommonDialogBase::OnInitDialog();
    // The derived dialog must have set m_toolbarId by now. The null check keeps a repeated
    // initialisation from adding a second toolbar.
    if (m_toolbarId != 0 && m_toolBar == nullptr) CreateToolbar();
    return true;
}

bool CToolbarDialog::Layout()
{
    // Must come before the base's layout, which places the controls in the room found here.
    if (m_keepsLayoutRoom) KeepLayoutRoomAtLeastMinimum(*this);
    return CCommonDialogBase::Layout();
}

bool CToolbarDialog::CreateToolbar()
{
    const std::optional<tessra::ToolbarTools> loaded = tessra::LoadToolbarTools(m_toolbarId, 0, m_toolbarStrings);
    if (!loaded) {
        // A dialog without its toolbar cannot be used: it ends as cancelled once it is up, and a
        // window that the desktop maps late is hidden again.
        const auto cancel = [this] {
            if (IsModal()) {
                EndModal(wxID_CANCEL);
            } else {
                Hide();
            }
        };
        // Deferred, because during initialisation the dialog may not yet run its modal loop, and
        // IsModal would choose the wrong way to close.
        CallAfter(cancel);
        Bind(wxEVT_SHOW, [this, cancel](wxShowEvent& event) {
            event.Skip();
            if (event.IsShown()) CallAfter(cancel);
        });
        return false;
    }
    m_toolBar = new CDialogToolBar(this, this);
    m_toolBar->SetToolBitmapSize(loaded->imageSize);
    for (const tessra::ToolbarTool& tool : loaded->tools) {
        if (tool.IsSeparator()) {
            m_toolBar->AddSeparator();
            continue;
        }
        // Every button can show the checked state that the dialog's update handler gives it.
        m_toolBar->AddTool(tool.id, wxString(), tool.bitmap, tool.tooltip, wxITEM_CHECK);
        m_toolBar->SetToolLongHelp(tool.id, tool.prompt);
    }
    // The tools must be realised before the best size is read below, since the height comes from
    // them.
    m_toolBar->Realize();

    // The toolbar stands above the dialog's own layout: its sizer, or its controls moved down.
    const wxSize client = GetClientSize();
    const int height = m_toolBar->GetBestSize().y;
    wxSizer* own = GetSizer();
    auto* outer = new wxBoxSizer(wxVERTICAL);
    outer->Add(m_toolBar, 0, wxEXPAND);
    if (own != nullptr) {
        // False detaches the sizer without deleting it; it lives on inside the outer one, which
        // then owns it.
        SetSizer(nullptr, false);
        outer->Add(own, 1, wxEXPAND);
    } else {
        // Without a sizer the outer one holds only the toolbar, so later layouts leave these moved
        // controls where they are.
        for (wxWindow* child : GetChildren()) {
            if (child != m_toolBar && !child->IsTopLevel()) child->Move(child->GetPosition() + wxPoint(0, height));
        }
    }
    SetSizer(outer, false);
    SetClientSize(client.x, client.y + height);
    Layout();
    Centre();
    return true;
}

wxString CToolbarDialog::GetSelectedItemText(const wxListBox& list, bool removeDot)
{
    return wxString(FirstText(SelectedTexts(list), removeDot));
}

wxString CToolbarDialog::GetSelectedItemsText(const wxListBox& list, bool removeDot)
{
    return wxString(tessra::JoinSelectedItems(SelectedTexts(list), removeDot));
}
