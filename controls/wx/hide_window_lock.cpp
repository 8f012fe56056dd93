/*
 * A map shared by all locks counts them by window address: the constructor adds or raises the
 * window's entry, and the destructor lowers it or, for the last lock, removes it and shows the
 * window.
 */
#include "controls/wx/hide_window_lock.h"

#include <map>

namespace {

// Per locked window: how many locks stand beyond the first.
std::map<const wxWindow*, int>& NestingCounts()
{
    static std::map<const wxWindow*, int> counts;
    return counts;
}

}  // namespace

CHideWindowLock::CHideWindowLock(wxWindow* window) : m_key(window), m_window(window)
{
    auto& counts = NestingCounts();
    const auto found = counts.find(m_key);
    if (found == counts.end()) counts.emplace(m_key, 0);
    else ++found->second;
    if (window != nullptr && window->GetHandle() != nullptr && window->IsShown()) window->Hide();
}

CHideWindowLock::~CHideWindowLock()
{
    auto& counts = NestingCounts();
    const auto found = counts.find(m_key);
    if (found == counts.end()) return;
    // Three nested locks raise the entry to 2; their ends take it to 1, then 0, then erase it.
    if (found->second > 0) {
        --found->second;
        return;
    }
    counts.erase(found);
    // Null once the window is destroyed, while m_key still finds its entry.
    wxWindow* window = m_window.get();
    if (window != nullptr && window->GetHandle() != nullptr) window->Show();
}

int CHideWindowLock::GetNestingCount(const wxWindow* window)
{
    const auto& counts = NestingCounts();
    const auto found = counts.find(window);
    return found == counts.end() ? -1 : found->second;
}
