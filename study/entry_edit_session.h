#pragma once
// The bookkeeping of the entry editor. The editor shows the entries of one stack (or of every
// stack selected on the board, through a working collection) as rows, and nothing of what the user
// does reaches the card model before it is applied: a touched entry is changed in a copy, a removed
// one is noted, a new one is kept here with its target stack as owner. Apply hands all of it to
// the model at once.
//
// A row is tied to its entry by its texts, not by a pointer: the entry of a row is the first
// edited copy, else the first new entry, else the first entry of the stack not taken yet that
// shows the row's texts. So of several identical rows each edit or removal takes the next entry.
// The bookkeeping holds the rows' texts itself, each set once under a number that rows and
// entries alike share (study/row_text_table.h), so finding the entry of a row compares no text.
//
// The commands of the editor that need no widget (insert, remove, copy, cut, paste, find
// duplicates, search, the admin commands) work here on the rows through IEntryEditRows.

#include "study/entry_edit_rows.h"
#include "study/entry_row.h"
#include "study/entry_slots.h"
#include "study/row_text_table.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class CLevelStack;
class CStackEntry;
class CStackFile;

// What the bookkeeping asks of the editor window.
class IEntryEditHost {
public:
    virtual ~IEntryEditHost() = default;
    // Where a new entry goes: the stack the user picks (the dialog opens on `initial`, which may be
    // null), or null when the user cancels. useAsDefault: do not ask again.
    virtual CLevelStack* AskTargetStack(CLevelStack* initial, bool& useAsDefault) = 0;
    // The modified flag or the model's entry count changed.
    virtual void TitleChanged() = 0;
};

class CEntryEditSession final : public IEntryRowTexts {
public:
    // The rows find their texts here from now on.
    CEntryEditSession(CLevelStack& stack, IEntryEditRows& rows, IEntryEditHost& host);
    ~CEntryEditSession() override;
    CEntryEditSession(const CEntryEditSession&) = delete;
    CEntryEditSession& operator=(const CEntryEditSession&) = delete;

    CLevelStack& GetStack() const { return m_stack; }
    CStackFile* GetFile() const;

    // One row per entry of the stack, in the stack's order.
    void FillRows();
    // "Edit: <title> [<n> entries]", with " *" while modified; n is the model's count.
    std::string MakeTitle(const std::string& title) const;
    bool IsModified() const { return m_modified; }
    void SetModified(bool modified);
    // Something waits to be applied (even a new row that nobody edited).
    bool HasPendingChanges() const;

    // ---- bookkeeping ----
    // The entry of the row, to be changed: an edited copy, a new entry, or a fresh copy of the
    // stack's entry. A row index at or past the last row makes a new entry in the target stack
    // (asked for when the stack is no stack of the file); null when there is no target.
    CStackEntry* FindEntryOfRow(int row);
    // The row's entry is noted for removal (a new entry is dropped); the row itself stays.
    void MarkRowRemoved(int row);
    // The end of editing a cell (columns 0-3): when the text differs, the row's entry and the cell
    // take it and the editor is modified. True when it changed.
    bool SetCellText(int row, int column, const std::string& text);
    // IEntryRowTexts
    std::string_view GetRowText(std::uintptr_t key, int column) const override;
    const CStackEntry* GetRowEntry(std::uintptr_t key) const override;

    // Hands every change to the model: copies into their entries, removed entries out of their
    // stacks (and out of a working collection), new entries into their stacks (and appended to a
    // working collection). Then the file is marked modified and refreshed.
    void Apply();

    // ---- commands ----
    bool HasSelection() const;
    // A new empty row at the end, whose entry goes to the target stack; the row's index, or -1
    // when there is no target. The modified flag stays as it was.
    int InsertEntry();
    void RemoveSelected();
    // Temporary entries made from the texts of the selected rows, in row order.
    std::vector<std::unique_ptr<CStackEntry>> MakeSelectedRowEntries() const;
    // The selected rows as stack exchange text on the clipboard; a refusal says "Copy failed!".
    bool CopySelected();
    // Copy, and only when that succeeded the selected rows are removed.
    void CutSelected();
    // Appends a row for every line of the clipboard's stack exchange text. Text that is not stack
    // exchange text throughout is refused whole; without a target the paste stops.
    void Paste();
    // Selects every pair of adjacent rows with equal first texts and focuses one pair: the first,
    // or, pressed again on the pair it found, the next one below (then the first again).
    void FindDuplicates();
    bool HasDuplicates() const { return m_duplicates; }
    // Recomputes the duplicates flag while the rows are sorted by their first column.
    void UpdateDuplicates();
    // Looks for the text in the attribute cells: from the cell right of the current one in the
    // focused row on, or from the first row. fromTop becomes true when nothing was found, so that
    // the next search starts at the top, false when something was.
    bool Search(const std::string& text, bool& fromTop);
    // The admin commands, on the copies of the selected rows' entries.
    void SetToOldestDate();
    void SetToTodaysDate();
    void ResetTestCounters();

private:
    using Slot = CEntrySlots::Slot;
    using List = CEntrySlots::List;
    // What a row's key stands for: the number of the texts it shows and the entry it was written
    // for.
    struct RowRecord {
        CRowTextTable::Id texts;
        const CStackEntry* entry;
    };

    bool ShowsFileStack() const;
    CLevelStack* ChooseTarget();
    // A new entry in the target stack, in a slot of its own; kNone without a target.
    Slot MakeNewEntry();
    // Takes a new entry out of the new list; retired: rows may still show it.
    void DiscardNewEntry(Slot slot, bool retire);
    void AppendRow(CRowTextTable::Id texts, const CStackEntry* entry);
    RowRecord& RecordOf(int row) { return m_records[m_rows.GetRowKey(row)]; }
    std::string_view RowText(int row, int column) const;
    void ChangeRowText(int row, int column, CStackEntry* entry, const std::string& text);
    void TitleChanged();
    template <class Change>
    void ChangeSelected(Change change);
    bool CellContains(int row, int column, const std::string& text) const;
    void DeselectAll();

    CLevelStack& m_stack;
    IEntryEditRows& m_rows;
    IEntryEditHost& m_host;
    bool m_modified = false;
    bool m_duplicates = false;
    int m_lastDuplicateRow = -3;
    CLevelStack* m_target = nullptr;
    bool m_defaultTarget = false;

    CRowTextTable m_texts;
    std::vector<RowRecord> m_records;  // by the rows' keys
    // Every entry under its texts: the stack's entries not taken yet, edited copies (with their
    // model entry) and new entries (owned until they are applied).
    CEntrySlots m_slots;
    // The slots that became copies and those of new entries, in the order they came; some may
    // have left their list since.
    std::vector<Slot> m_copySlots;
    std::vector<Slot> m_newSlots;
    int m_copies = 0;
    int m_newEntries = 0;
    // Entries of the stack to be removed.
    std::vector<CStackEntry*> m_removed;
    // Entries that left the model or the new list while rows may still show them; they live as
    // long as the editor.
    std::vector<std::unique_ptr<CStackEntry>> m_retired;
};
