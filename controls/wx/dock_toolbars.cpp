/*
 * Builds toolbars from resources and places them as panes of a wxAuiManager. The name given to a
 * bar at creation becomes its pane name when docked, and later lookups by command id rely on it.
 * Docking only registers the pane; the layout changes when the manager's Update runs.
 */
#include "controls/wx/dock_toolbars.h"

#include "controls/command_ids.h"

#include <algorithm>

namespace tessra {
namespace {

wxString PaneName(UINT controlId)
{
    // An id of 120 gives "toolbar120". CreateToolbar and FindBarPane must share this format, or
    // docked bars are no longer found.
    return wxString::Format(wxS("toolbar%u"), controlId);
}

}  // namespace

wxAuiToolBar* CreateToolbar(wxWindow* parent, UINT resourceId, UINT controlId, const wxString& caption,
                            UINT toolbarResourceId, CommandStringLookup strings)
{
    const std::optional<ToolbarTools> loaded = LoadToolbarTools(resourceId, toolbarResourceId, strings);
    // Leaving before the bar is created means there is no half-built window to destroy.
    if (!loaded) return nullptr;

    auto* bar = new wxAuiToolBar(parent, static_cast<wxWindowID>(ToPlatformCommandId(controlId)), wxDefaultPosition,
                                 wxDefaultSize, wxAUI_TB_DEFAULT_STYLE | wxAUI_TB_PLAIN_BACKGROUND);
    bar->SetName(PaneName(controlId));
    bar->SetLabel(caption);
    bar->SetToolBitmapSize(loaded->imageSize);
    for (const ToolbarTool& tool : loaded->tools) {
        if (tool.IsSeparator()) {
            bar->AddSeparator();
            continue;
        }
        bar->AddTool(tool.id, wxString(), tool.bitmap, tool.tooltip);
        // The long help is set by tool id, so the tool must have been added first.
        bar->SetToolLongHelp(tool.id, tool.prompt);
    }
    // Realize lays out the tools and sizes the bar, so it comes after the last one is added.
    bar->Realize();
    return bar;
}

void DockToolbar(wxAuiManager& manager, wxAuiToolBar* bar, int dockDirection, wxAuiToolBar* neighbour)
{
    if (neighbour != nullptr) {
        // The side then comes from the neighbour's pane and dockDirection is not used.
        DockControlBarLeftOf(manager, bar, neighbour);
        return;
    }
    // Toolbars on rows 0 and 1 of this side give row 2, and a side without toolbars gives 0. Other
    // panes are not counted.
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
    // The neighbour must already be a pane of this manager, since its side, layer and row are
    // copied. A neighbour at position 2 puts the bar at 3.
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
    // For an unknown name GetPane returns an invalid pane, not null, hence the test. The pointer
    // refers to the manager's own record, so do not keep it once the pane is detached.
    return pane.IsOk() ? &pane : nullptr;
}

bool IsBarVisible(wxAuiManager& manager, wxWindow* bar)
{
    const wxAuiPaneInfo& pane = manager.GetPane(bar);
    // A bar that was never docked counts as not visible.
    return pane.IsOk() && pane.IsShown();
}

}  // namespace tessra
