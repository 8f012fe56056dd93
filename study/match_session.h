#pragma once
// The rules of a match run: three columns show attribute 1, 2 and 3 of up to "MatchListSize"
// entries, each column in its own random order. The user selects an item in each column; when the
// selections of every considered column belong to the same entry, that is a match, and the entry
// can be declared known (only when every one of its items was hit at the first attempt), declared
// unknown or put back. A freed row is refilled from the source at once; once the source is
// exhausted rows are removed, and the run is over when none is left.
//
// Row k is always item k of column 0. The columns hold the item texts and marks that the window's
// list boxes show, so the lists never lose the link to the rows.

#include <array>
#include <map>
#include <string>
#include <vector>

class CEntrySource;
class CStackEntry;

struct CMatchRow {
    CStackEntry* entry = nullptr;
    std::array<int, 3> hits = {0, 0, 0};

    void Reset() { hits = {0, 0, 0}; }
    void AddHit(int c) { ++hits[static_cast<std::size_t>(c)]; }
    bool IsHit(int c) const { return hits[static_cast<std::size_t>(c)] > 0; }
    bool AllFirst() const { return hits[0] == 1 && hits[1] == 1 && hits[2] == 1; }
};

struct CMatchItem {
    std::string text;
    bool marked = false;  // already seen: shown in the "seen" text colour
};

struct CMatchColumn {
    bool considered = true;
    std::vector<CMatchItem> items;
    int selection = -1;
};

class CMatchSession {
public:
    static constexpr int kColumnCount = 3;
    // The colour of the selected items.
    enum class Highlight { kNone, kFirstAttempt, kMatch, kNoMatch };

    void SetSource(CEntrySource* source) { m_source = source; }
    CEntrySource* GetSource() const { return m_source; }

    // Discards every row and fills up to listSize rows from the source, then shuffles.
    void Restart(int listSize);
    // A new list size: rows are added from the source, or the lowest-numbered rows go back to the
    // source; then the columns are shuffled and the selections cleared.
    void ChangeListSize(int listSize);

    // The user selected item `index` of column c (-1: none).
    void Pick(int c, int index);
    // Shows the entry of column c's selection in all columns.
    void Resolve(int c);
    // "more": shuffles all columns and clears the selections.
    void ShuffleAndClear();
    void ToggleConsidered(int c);
    bool IsConsidered(int c) const { return Column(c).considered; }

    bool IsMatch() const;
    bool IsFirstAttemptMatch() const;
    Highlight GetHighlight() const;
    bool AllColumnsSelected() const;

    // Verdicts and put back on the matched entry; false when not allowed (no match, or for known no
    // first-attempt match).
    bool DeclareKnown();
    bool DeclareUnknown();
    bool PutBack();
    // The run is over: column 0 has no item left.
    bool IsOver() const { return m_columns[0].items.empty(); }

    // "Match: <name> (<n> left)".
    std::string GetTitle() const;

    const CMatchColumn& Column(int c) const { return m_columns[static_cast<std::size_t>(c)]; }
    const std::map<int, CMatchRow>& GetRows() const { return m_rows; }
    int GetListSize() const { return m_listSize; }
    // The row selected in column c; -1 when none.
    int SelectedRow(int c) const;
    int FirstConsideredColumn() const;

    // The text of the column's attribute (column c shows attribute c) for an entry.
    static std::string ColumnText(int c, const CStackEntry* entry);

private:
    enum class Verdict { kNone, kKnown, kUnknown };
    bool Finish(Verdict verdict, bool allowed);
    CMatchColumn& Col(int c) { return m_columns[static_cast<std::size_t>(c)]; }
    bool IsEntrySelected(int c, const CStackEntry* entry) const;
    bool SelectEntry(int c, const CStackEntry* entry);
    void MarkCurrent(int c);
    void SetItem(int c, int index, const CStackEntry* entry, bool marked);
    CStackEntry* FillRow(int i, bool append);
    CStackEntry* RemoveRow(int r);
    // Moves the selections of every column onto the items of row r.
    void AlignSelections(int r);
    CStackEntry* TakeOut();
    void Shuffle();
    void ClearSelections();
    int MatchedRow() const;

    CEntrySource* m_source = nullptr;
    std::map<int, CMatchRow> m_rows;
    std::array<CMatchColumn, kColumnCount> m_columns;
    int m_listSize = 0;
};

// Puts the records into a random order in which every record moves (for two or more), drawing
// from the process-wide random source: for k = 1 .. n-1, record k swaps with a record below k.
void ShuffleMatchRows(std::vector<CMatchRow>& rows);
