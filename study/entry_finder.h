#pragma once
// The search of the "Find entries" dialog: every entry of a document whose first, second or third
// attribute holds the filter text, with the place where it lies. The matches come in batches of a
// bounded time, so that the dialog shows rows while a large document is searched and stays alive.

#include <chrono>
#include <string>
#include <vector>

class CStackFile;

struct FoundEntry {
    std::string location;  // "Verbs (3)"
    std::string text;      // "entry (reading)  -  translation"
};

class CEntryFinder {
public:
    explicit CEntryFinder(CStackFile& file) : m_file(file) {}
    // A search left unfinished is run to its end, so that the document's find cursor starts over.
    ~CEntryFinder();
    CEntryFinder(const CEntryFinder&) = delete;
    CEntryFinder& operator=(const CEntryFinder&) = delete;

    // Starts a new search from the first lesson.
    void Start(const std::string& filter);
    // Appends matches until the search ends or the time is spent (at least one step is taken).
    // True while matches remain to be collected.
    bool Collect(std::vector<FoundEntry>& found, std::chrono::steady_clock::duration budget);
    bool IsRunning() const { return m_running; }

private:
    void Finish();

    CStackFile& m_file;
    std::string m_filter;
    bool m_running = false;
};
