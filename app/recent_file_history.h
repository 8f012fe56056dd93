#pragma once
// The list of recently used documents (four entries) that the File menu offers. The document
// manager adds every document opened or saved under a new name; the list lives in the profile,
// section "Recent File List", keys "File1" to "File4", and is written whenever it changes.

#include "controls/menu_types.h"

#include <wx/filehistory.h>

#include <functional>

class CRecentFileHistory : public wxFileHistory {
public:
    static constexpr int kMaxFiles = 4;
    // The commands of the File menu's recent-file items (the first also names the empty list's
    // placeholder item).
    static constexpr UINT kFirstCommand = 57616;

    CRecentFileHistory();

    // Reads the list from the profile (in order, skipping empty values).
    void LoadFromProfile();
    void SaveToProfile() const;

    void AddFileToHistory(const wxString& file) override;
    void RemoveFileFromHistory(size_t index) override;

    // Runs after every change of the list.
    void SetChangeHandler(std::function<void()> handler) { m_onChange = std::move(handler); }

private:
    void Changed();

    std::function<void()> m_onChange;
};
