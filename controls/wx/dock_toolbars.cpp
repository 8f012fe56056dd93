#include "controls/wx/dock_toolbars.h"

#include "controls/command_ids.h"
#include "controls/menu_resources.h"
#include "controls/wx/menu_wx_convert.h"

#include <algorithm>
#include <string>

namespace tessra {
namespace {

wxString PaneName(UINT controlId)
{
    return wxString::Format(wxS("toolbar%u"), controlId);
}

// The prompt (before the newline) and the tooltip (after it) of a string-table text.
void SplitCommandString(const char* text, wxString& prompt, wxString& tooltip)
{
    if (text == nullptr) return;
    const std::string string = text;
    const std::size_t newline = string.find('\n');
    prompt = wxString::FromUTF8(string.substr(0, newline));
    if (newline != std::string::npos) tooltip = wxString::FromUTF8(string.substr(newline + 1));
}

}  // namespace

wxAuiToolBar* CreateToolbar(wxWindow* parent, UINT resourceId, UINT controlId, const wxString& caption,
                            UINT toolbarResourceId, CommandStringLookup strings)
{
    const ToolbarResource* toolbar = FindToolbar((toolbarResourceId != 0 ? toolbarResourceId : resourceId) & 0xFFFF);
    const PixelImage* bitmap = FindBitmap(resourceId);
    if (toolbar == nullptr || bitmap == nullptr) return nullptr;
    ImageList images(toolbar->imageWidth, toolbar->imageHeight);
    images.AddStrip(*bitmap);

    auto* bar = new wxAuiToolBar(parent, static_cast<wxWindowID>(ToPlatformCommandId(controlId)), wxDefaultPosition,
                                 wxDefaultSize, wxAUI_TB_DEFAULT_STYLE | wxAUI_TB_PLAIN_BACKGROUND);
    bar->SetName(PaneName(controlId));
    bar->SetLabel(caption);
    bar->SetToolBitmapSize(wxSize(toolbar->imageWidth, toolbar->imageHeight));
    for (const ToolbarButton& button : toolbar->buttons) {
        if (button.command == 0) {
            bar->AddSeparator();
            continue;
        }
        wxString prompt;
        wxString tooltip;
        if (strings != nullptr) SplitCommandString(strings(button.command), prompt, tooltip);
        const PixelImage* image = images.Get(button.image);
        const wxBitmap picture = image != nullptr ? ToWxBitmap(*image) : wxBitmap(toolbar->imageWidth, toolbar->imageHeight);
        const int id = static_cast<int>(ToPlatformCommandId(button.command));
        bar->AddTool(id, wxString(), picture, tooltip);
        bar->SetToolLongHelp(id, prompt);
    }
    bar->Realize();
    return bar;
}

void DockToolbar(wxAuiManager& manager, wxAuiToolBar* bar, int dockDirection, wxAuiToolBar* neighbour)
{
    if (neighbour != nullptr) {
        DockControlBarLeftOf(manager, bar, neighbour);
        return;
    }
    int row = 0;
    const wxAuiPaneInfoArray& panes = manager.GetAllPanes();
    for (size_t i = 0; i < panes.GetCount(); ++i) {
        const wxAuiPaneInfo& pane = panes.Item(i);
        if (pane.IsToolbar() && pane.dock_direction == dockDirection) row = std::max(row, pane.dock_row + 1);
    }
    manager.AddPane(bar, wxAuiPaneInfo()
                             .Name(bar->GetName())
                             .Caption(bar->GetLabel())
                             .ToolbarPane()
                             .Direction(dockDirection)
                             .Row(row)
                             .Position(0)
                             .LeftDockable(true)
                             .RightDockable(true));
}

void DockControlBarLeftOf(wxAuiManager& manager, wxAuiToolBar* bar, wxAuiToolBar* neighbour)
{
    const wxAuiPaneInfo& beside = manager.GetPane(neighbour);
    manager.AddPane(bar, wxAuiPaneInfo()
                             .Name(bar->GetName())
                             .Caption(bar->GetLabel())
                             .ToolbarPane()
                             .Direction(beside.dock_direction)
                             .Layer(beside.dock_layer)
                             .Row(beside.dock_row)
                             .Position(beside.dock_pos + 1)
                             .LeftDockable(true)
                             .RightDockable(true));
}

wxAuiPaneInfo* FindBarPane(wxAuiManager& manager, UINT controlId)
{
    wxAuiPaneInfo& pane = manager.GetPane(PaneName(controlId));
    return pane.IsOk() ? &pane : nullptr;
}

bool IsBarVisible(wxAuiManager& manager, wxWindow* bar)
{
    const wxAuiPaneInfo& pane = manager.GetPane(bar);
    return pane.IsOk() && pane.IsShown();
}

}  // namespace tessra
