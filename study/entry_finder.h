#pragma once
// The search of the "Find entries" dialog: every entry of a document whose first, second or third
// attribute holds the filter text, with the place where it lies. The filter is text as typed
// (UTF-8); each attribute is searched in the code page of its font (CEntryFilter), and the entry's
// text comes in UTF-8, each attribute read from its own code page. The matches come in batches of
// a bounded time, so that the dialog shows rows while a large document is searched and stays alive.

#include "model/entry_filter.h"

#include <chrono>
#include <string>
#include <vector>

class CStackFile;

struct FoundEntry {
    std::string location;  // "Verbs (3)", in the code page of lesson names (the general font's)
    std::string text;      // "entry (reading)  -  translation", in UTF-8
};

class CEntryFinder {
public:
    explicit CEntryFinder(CStackFile& file) : m_file(file) {}
    // A search left unfinished is run to its end, so that the document's find cursor starts over.
    ~CEntryFinder();
    CEntryFinder(const CEntryFinder&) = delete;
    CEntryFinder& operator=(const CEntryFinder&) = delete;

    // Starts a new search from the first lesson, for the filter text in UTF-8.
    void Start(const std::string& filter);
    // Appends matches until the search ends or the time is spent (at least one step is taken).
    // True while matches remain to be collected.
    bool Collect(std::vector<FoundEntry>& found, std::chrono::steady_clock::duration budget);
    bool IsRunning() const { return m_running; }

private:
    void Finish();

    CStackFile& m_file;
    CEntryFilter m_filter;
    ColumnCodePages m_codePages{};
    bool m_running = false;
};
