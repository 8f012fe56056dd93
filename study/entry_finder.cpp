/*
 * Steps the document's find cursor and collects matches in batches. The cursor belongs to the
 * file, so Start first runs an unfinished search to its end. Start must come before Collect, which
 * otherwise finds nothing running.
 */
#include "study/entry_finder.h"

#include "model/stack_file.h"

CEntryFinder::~CEntryFinder()
{
    Finish();
}

void CEntryFinder::Finish()
{
    while (m_running) m_running = m_file.FindNextEntry(m_filter);
}

void CEntryFinder::Start(const std::string& filter)
{
    Finish();
    m_codePages = m_file.GetAttrCodePages();
    m_filter = CEntryFilter(filter, m_codePages);
    m_running = true;
}

bool CEntryFinder::Collect(std::vector<FoundEntry>& found, std::chrono::steady_clock::duration budget)
{
    // The clock is read every few matches only: reading it costs more than a match.
    constexpr int kMatchesPerClockCheck = 64;
    const auto deadline = std::chrono::steady_clock::now() + budget;
    int sinceCheck = 0;
    while (m_running) {
        m_running = m_file.FindNextEntry(m_filter);
        if (!m_running) break;
        FoundEntry entry;
        m_file.GetFoundLocation(entry.location);
        m_file.GetFoundEntryText(entry.text, m_codePages);
        found.push_back(std::move(entry));
        // With 130 matches the clock is read after 64 and 128, so even a zero budget can yield 64
        // matches.
        if (++sinceCheck == kMatchesPerClockCheck) {
            sinceCheck = 0;
            if (std::chrono::steady_clock::now() >= deadline) break;
        }
    }
    return m_running;
}
