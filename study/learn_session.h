#pragma once
// The rules of a learn run: a small local stack of entries kept in view, drawn from an entry
// source. The user selects one entry at a time; "known" and "unknown" give a verdict on the
// selected entry, "put back" returns it unchanged, and each of them draws the next entry into its
// slot (or removes the slot once the source is exhausted). "more" adds an entry while the local
// stack is filling and shuffles it once it is full. Slot k is always list item k: the window shows
// the slots exactly as the session holds them.

#include <string>
#include <vector>

class CEntrySource;
class CStackEntry;

struct CLearnSlot {
    CStackEntry* entry = nullptr;
    int count = 0;  // how often the slot's list item became the selected item
};

class CLearnSession {
public:
    // The source of the run (not owned); null: no run.
    void SetSource(CEntrySource* source) { m_source = source; }
    CEntrySource* GetSource() const { return m_source; }

    // Gradual: a run starts with two entries and grows with "more"; direct: it starts full.
    void SetGradual(bool gradual) { m_gradual = gradual; }
    bool IsGradual() const { return m_gradual; }
    int GetLimit() const { return m_limit; }

    // Empties the local stack and fills it anew from the source; selects slot 0.
    void Restart(int limit);
    // Every entry of the local stack goes back to the source (last slot first, so that they come
    // again in their former order), then the run restarts with the same limit.
    void Reinitialise();
    // A new local stack size: dropped slots give their entries back to the source, added slots are
    // filled at the end of the local stack. Selects slot 0.
    void ChangeLimit(int limit);

    // Draws the source's current entry into slot k (a slot at or beyond the end is appended) and
    // selects it; answers the entry that left the slot (null when none, or nothing was drawn).
    CStackEntry* FillSlot(int k);
    // Removes slot k, later slots move down; selects slot k, or the last one. Answers its entry.
    CStackEntry* RemoveSlot(int k);

    // The selected slot becomes slot k and counts one more selection; -1 or out of range: none.
    void Select(int k);
    int GetSelected() const { return m_selected; }
    const CLearnSlot* GetSelectedSlot() const;
    CStackEntry* GetSelectedEntry() const;

    // The verdicts and "put back" on the selected entry ("known" only when CanDeclareKnown); the verdict reaches the source after the
    // entry left the local stack. Answer true when the local stack is empty afterwards (the run is
    // over). Nothing happens without a selection.
    bool DeclareKnown();
    bool DeclareUnknown();
    bool PutBack();
    // "more": the next entry at the end while filling, else the local stack in random order.
    void More();

    // Fewer slots than the limit and the source still has entries.
    bool IsFilling() const;
    // The selected entry is selected for the first time.
    bool CanDeclareKnown() const;
    // "learning", "finalizing" or "initializing".
    std::string GetStateText() const;
    // "Learn (<state>): <name> (<n> left)".
    std::string GetTitle() const;

    const std::vector<CLearnSlot>& GetSlots() const { return m_slots; }
    int GetSize() const { return static_cast<int>(m_slots.size()); }
    bool IsEmpty() const { return m_slots.empty(); }
    int GetRemainingCount() const;

private:
    enum class Verdict { kNone, kKnown, kUnknown };
    bool Replace(Verdict verdict);
    CStackEntry* ReplaceSelected();

    CEntrySource* m_source = nullptr;
    std::vector<CLearnSlot> m_slots;
    int m_selected = -1;
    int m_limit = 0;
    bool m_gradual = true;
};
