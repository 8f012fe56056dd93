/*
 * Keeps wxFileHistory's list and the profile in step: adding or removing a file changes the base
 * list first, then writes all slots, then runs the change handler.
 */
#include "app/recent_file_history.h"

#include "base/profile.h"

#include <string>

namespace {

constexpr const char* kSection = "Recent File List";

std::string Key(size_t index)
{
    return "File" + std::to_string(index + 1);
}

}  // namespace

CRecentFileHistory::CRecentFileHistory() : wxFileHistory(kMaxFiles) {}

void CRecentFileHistory::LoadFromProfile()
{
    std::vector<wxString> files;
    for (size_t i = 0; i < kMaxFiles; ++i) {
        const std::string file = tessra::Profile().GetProfileString(kSection, Key(i));
        // Skipping closes gaps: with only File1 and File3 set, the next save writes them as File1
        // and File2.
        if (!file.empty()) files.push_back(wxString::FromUTF8(file));
    }
    // Added from the oldest so that the first stays first.
    for (auto it = files.rbegin(); it != files.rend(); ++it) wxFileHistory::AddFileToHistory(*it);
    Changed();
}

void CRecentFileHistory::SaveToProfile() const
{
    for (size_t i = 0; i < kMaxFiles; ++i) {
        // Slots past the end are written empty; otherwise, after a removal from four files, the
        // old File4 would return at the next load.
        const std::string file = i < GetCount() ? GetHistoryFile(i).utf8_string() : std::string();
        tessra::Profile().WriteProfileString(kSection, Key(i), file);
    }
}

void CRecentFileHistory::AddFileToHistory(const wxString& file)
{
    wxFileHistory::AddFileToHistory(file);
    SaveToProfile();
    Changed();
}

void CRecentFileHistory::RemoveFileFromHistory(size_t index)
{
    wxFileHistory::RemoveFileFromHistory(index);
    SaveToProfile();
    Changed();
}

void CRecentFileHistory::Changed()
{
    // No handler is set during the start-up load, and exit clears it again.
    if (m_onChange) m_onChange();
}
