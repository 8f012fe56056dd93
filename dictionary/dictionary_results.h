#pragma once
// The hits of the dictionary window's last query and the rows it shows of them.
//
// Every hit is kept once, with its texts in Shift-JIS as the list shows them, so that a change of
// the filter re-filters the hits without searching again. A row is only the number of its hit: the
// result list asks for the texts of a row (GetCellText) and holds no copy of them. A hit that is
// the same entry as one already kept (equal entry, reading and meaning; the same line found in two
// dictionaries) is dropped; the test goes through a hash of the three texts.

#include "base/progress.h"
#include "dictionary/dictionary_filter.h"
#include "dictionary/edict_file.h"
#include "japanese/jstring.h"
#include "model/stack_entry.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// One hit: the columns of the result list, in Shift-JIS, and the common-word flag.
struct DictionaryHit {
    enum Column : int { kEntry = 0, kReading = 1, kMeaning = 2, kType = 3, kColumnCount = 4 };

    std::string texts[kColumnCount];
    bool common = false;

    std::string_view Text(int column) const;
    // The row image: 0 for a common word, 1 for any other.
    int Image() const { return common ? 0 : 1; }
};

// What the window does while a query runs.
class IDictionarySearchListener {
public:
    virtual ~IDictionarySearchListener() = default;
    // A dictionary file is being searched (true) or its search ended (false): the controls go off
    // and come back.
    virtual void SearchRunning(bool running) = 0;
};

class CDictionaryResults {
public:
    CDictionaryResults();
    ~CDictionaryResults();
    CDictionaryResults(const CDictionaryResults&) = delete;
    CDictionaryResults& operator=(const CDictionaryResults&) = delete;

    // Forgets every hit and row.
    void Clear();

    // Searches every configured EDICT file (its own Open skips the inactive ones and reports the
    // ones it cannot open) for the query (Shift-JIS, one term a line), exact when analyze is set,
    // and keeps the hits. A hit becomes a row at once while analyze is set, else when it passes
    // the filter. The hits of the previous query are forgotten first.
    void RunQuery(CEdictFile& reader, const CJString& query, bool analyze, const CDictionaryFilter& filter,
                  IDictionarySearchListener* listener = nullptr);
    // Takes one hit of the reader (EUC). False when it is the same entry as a kept hit. A kept hit
    // becomes a row at once when analyze is set, else when the filter lets it pass.
    bool AddFoundEntry(const CStackEntry& entry, bool analyze, const CDictionaryFilter& filter);

    // Rebuilds the rows from the hits under the filter, in the order of the hits, with the
    // progress window open; Stop ends the walk and keeps the rows made so far. False when stopped.
    bool ApplyFilter(const CDictionaryFilter& filter, tessra::IProgress& progress);

    std::size_t GetHitCount() const { return m_hits.size(); }
    std::size_t GetRowCount() const { return m_rows.size(); }
    const DictionaryHit& GetHit(std::size_t hit) const { return m_hits[hit]; }
    // The hit of a row.
    std::uint32_t GetRowHit(std::size_t row) const { return m_rows[row]; }
    const DictionaryHit& GetRow(std::size_t row) const { return m_hits[m_rows[row]]; }
    std::string_view GetCellText(std::uint32_t hit, int column) const { return m_hits[hit].Text(column); }

    // The window's caption: "Dictionary (rows of hits)".
    std::string Title() const;

    // The card entry of a hit as the filter reads it (EUC texts, common flag).
    static void ToFilterEntry(const DictionaryHit& hit, CStackEntry& entry);

private:
    // The hits in blocks that stay where they are: a list that grows to tens of thousands of
    // hits never moves the hits it holds, and a cleared list keeps its blocks for the next query.
    class HitList {
    public:
        std::size_t size() const { return m_size; }
        const DictionaryHit& operator[](std::size_t hit) const { return m_blocks[hit / kBlockHits][hit % kBlockHits]; }
        void push_back(DictionaryHit hit);
        void pop_back();
        void clear();

    private:
        static constexpr std::size_t kBlockHits = 256;
        std::vector<std::vector<DictionaryHit>> m_blocks;
        std::size_t m_size = 0;
    };

    // The test for a hit already kept: an open table of hit numbers beside (the low half of)
    // their hashes, which allocates nothing for a hit and grows twofold without hashing again.
    struct KnownSlot {
        static constexpr std::uint32_t kNone = 0xFFFFFFFFu;
        std::uint32_t hash = 0;
        std::uint32_t hit = kNone;
    };
    // The hash of entry, reading and meaning.
    static std::uint32_t HashOf(const DictionaryHit& hit);
    // Keeps the hit's number; false when the same entry is kept already.
    bool AddKnown(std::uint32_t hit);
    void GrowKnown();

    HitList m_hits;
    std::vector<std::uint32_t> m_rows;
    std::vector<KnownSlot> m_known;  // a power of two long, at most half full
    std::size_t m_knownCount = 0;
};
