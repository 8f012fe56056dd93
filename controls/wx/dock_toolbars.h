#pragma once
// The docking toolbars of the program's frames: a toolbar made from a toolbar resource (button
// commands and images), with tooltips and status-bar prompts from the string table, docked as a
// pane of the frame's wxAuiManager. Bars stand in rows; a bar docked beside another takes the
// place right after it on the same row.

#include "controls/menu_types.h"
#include "controls/wx/toolbar_tools.h"

#include <wx/aui/aui.h>
#include <wx/aui/auibar.h>

namespace tessra {

// A flat toolbar with the buttons of toolbar resource toolbarResourceId (0: resourceId) and the
// images of bitmap resourceId; its window id is the (platform) id of the command that shows and
// hides it, its caption the text shown while it floats. Null when a resource is missing.
wxAuiToolBar* CreateToolbar(wxWindow* parent, UINT resourceId, UINT controlId, const wxString& caption,
                            UINT toolbarResourceId = 0, CommandStringLookup strings = nullptr);

// Docks the bar into the frame's manager: without a neighbour as the first bar of a new row of the
// dock side (wxAUI_DOCK_TOP ...), with one right after the neighbour.
void DockToolbar(wxAuiManager& manager, wxAuiToolBar* bar, int dockDirection, wxAuiToolBar* neighbour = nullptr);
// Places the bar on the neighbour's row, immediately after it.
void DockControlBarLeftOf(wxAuiManager& manager, wxAuiToolBar* bar, wxAuiToolBar* neighbour);

// The pane of a bar, found by the command id that shows and hides it; null when there is none.
wxAuiPaneInfo* FindBarPane(wxAuiManager& manager, UINT controlId);
bool IsBarVisible(wxAuiManager& manager, wxWindow* bar);

}  // namespace tessra
