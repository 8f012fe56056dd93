#pragma once
// Entry sources: what feeds a study window. A source hands the entries of one study run to the
// window one after the other, takes back entries that the user puts back (the one put back last
// comes first), counts what is still to come, and carries the window's "known" and "unknown"
// verdicts into the card model, which moves the entry between grades.
//
// CStackEntrySource runs over the entries of one level stack, CSelectionEntrySource over the
// entries of every stack selected on a file's board, shuffled and ordered by the active colour
// mode. Both take the list of entries when they are made: an entry that a verdict puts back into
// the same stack (known at grade 5, unknown at grade 1 under the Leitner rule) is not offered a
// second time.
//
// A source holds plain pointers into its file. The window that owns it drops it when the file
// closes (see model/file_closing.h); GetFile answers the file without touching a stack.

#include "model/color_ref.h"

#include <cstddef>
#include <deque>
#include <string>
#include <vector>

class CLevelStack;
class CStackEntry;
class CStackFile;

class CEntrySource {
public:
    // Mode 0: a normal study run. Mode 1: endless (put back and counting do nothing, a single
    // stack starts over at its end); no window asks for it.
    explicit CEntrySource(int mode = 0);
    virtual ~CEntrySource();
    CEntrySource(const CEntrySource&) = delete;
    CEntrySource& operator=(const CEntrySource&) = delete;

    // The entry the window shows now; null when there is none.
    virtual CStackEntry* GetCurrent() const = 0;
    // Drops the current entry and answers the new current one.
    virtual CStackEntry* MoveNext() = 0;
    // Queues the entry to come again, before anything else.
    virtual void PutBack(CStackEntry* entry);
    // The user did not know / knew the entry: the model moves it one grade.
    virtual void MarkUnknown(CStackEntry* entry) = 0;
    virtual void MarkKnown(CStackEntry* entry) = 0;
    // The file the entries belong to (null for a stack of no file).
    virtual CStackFile* GetFile() const = 0;
    // Marks that file modified.
    virtual void SetModified() = 0;
    // The study run's name for window titles.
    virtual std::string GetName() const = 0;
    // The entry's colour under the file's active colour mode; white for no entry.
    virtual COLORREF GetEntryColor(const CStackEntry* entry) const;

    // What the study run still has to present, put-back entries included.
    int GetRemainingCount() const { return m_remaining; }
    void SetRemainingCount(int count) { m_remaining = count; }
    void DecrementRemaining();
    bool IsEndless() const { return m_mode == 1; }
    bool HasPutBack() const { return !m_putBack.empty(); }
    CStackEntry* PeekPutBack() const { return m_putBack.empty() ? nullptr : m_putBack.back(); }
    CStackEntry* PopPutBack();

protected:
    // The verdicts into the model: only when the stack holds the entry; true when it moved into a
    // stack.
    static bool MarkUnknownInStack(CLevelStack* stack, CStackEntry* entry);
    static bool MarkKnownInStack(CLevelStack* stack, CStackEntry* entry);

private:
    int m_mode;
    std::deque<CStackEntry*> m_putBack;
    int m_remaining = 0;
};

// The entries of one level stack, in the stack's order.
class CStackEntrySource final : public CEntrySource {
public:
    explicit CStackEntrySource(CLevelStack* stack, int mode = 0);

    CStackEntry* GetCurrent() const override;
    CStackEntry* MoveNext() override;
    void MarkUnknown(CStackEntry* entry) override;
    void MarkKnown(CStackEntry* entry) override;
    CStackFile* GetFile() const override { return m_file; }
    void SetModified() override;
    // The stack's title ("Lesson, Level 3").
    std::string GetName() const override;

    CLevelStack* GetStack() const { return m_stack; }

private:
    CLevelStack* m_stack;
    CStackFile* m_file;
    std::vector<CStackEntry*> m_entries;  // the stack's entries when the run started
    mutable std::size_t m_position = 0;   // into m_entries
};

// The entries of every stack selected on the file's board, as one shuffled pile: ordered by the
// active colour mode's value, highest first, entries of equal value in random order (drawn from
// the process-wide random source).
class CSelectionEntrySource final : public CEntrySource {
public:
    static constexpr const char* kName = "Multiple selection";

    explicit CSelectionEntrySource(CStackFile* file, int mode = 0);

    CStackEntry* GetCurrent() const override;
    CStackEntry* MoveNext() override;
    void MarkUnknown(CStackEntry* entry) override;
    void MarkKnown(CStackEntry* entry) override;
    CStackFile* GetFile() const override { return m_file; }
    void SetModified() override;
    std::string GetName() const override { return kName; }

    // The entries still to be drawn, next first (the current one is not among them).
    const std::deque<CStackEntry*>& GetPending() const { return m_pending; }

private:
    CStackEntry* Draw();
    // The selected stack of the file that holds the entry, looked up afresh; null when none does.
    CLevelStack* FindOwningStack(const CStackEntry* entry) const;

    CStackFile* m_file;
    CStackEntry* m_current = nullptr;
    std::deque<CStackEntry*> m_pending;
};
