#pragma once
// The rules of a test run: flash cards from an entry source, each card's attributes revealed step
// by step in the file's test order, then moved right (known), left (unknown) or passed over. The
// test window shows what the session tells its view; the verdicts go through the source into the
// card model after the session has moved on to the next card, so that the source never rests on
// the entry that moves.

#include <array>
#include <string>

class CEntrySource;
class CStackEntry;
class CStackFile;

// What a test session asks of the window that shows it.
class ITestSessionView {
public:
    virtual ~ITestSessionView() = default;
    // The four attribute fields become empty.
    virtual void ClearFields() = 0;
    // A new card: the colour sample shows the entry's colour and test state.
    virtual void ShowEntryState(CStackEntry* entry) = 0;
    // The attribute (0 to 3) of the entry appears in its field.
    virtual void ShowAttribute(CStackEntry* entry, int attribute) = 0;
    // The run is over (no card remains): the window closes.
    virtual void RunEnded() = 0;
    // The remaining count changed: the title shows it anew.
    virtual void UpdateTitle() = 0;
};

class CTestSession {
public:
    static constexpr int kAttributeCount = 4;

    explicit CTestSession(ITestSessionView& view) : m_view(view) {}

    // The source of the run (not owned); null: no run.
    void SetSource(CEntrySource* source) { m_source = source; }
    CEntrySource* GetSource() const { return m_source; }

    // The reveal step of each attribute ("TestOrder"); 0 or a step that is never reached: never
    // shown.
    void SetTestOrder(const std::array<int, kAttributeCount>& order) { m_order = order; }
    void ReadTestOrder(const CStackFile& file);
    int GetTestOrder(int attribute) const { return m_order[static_cast<std::size_t>(attribute)]; }
    // The last step: the highest order number.
    int GetHighestOrder() const;
    // The steps of the current card shown so far; 0 before the first.
    int GetRevealCounter() const { return m_counter; }
    // True once the attribute's step has been shown for the current card.
    bool IsAttributeShown(int attribute) const;

    int GetRemainingCount() const;
    CStackEntry* GetCurrent() const;
    // At least one card remains (put back, unknown and known are possible).
    bool HasCards() const { return GetRemainingCount() >= 1; }
    // "more": a step of the current card is still hidden.
    bool CanRevealMore() const { return m_counter < GetHighestOrder(); }

    // Shows the current card from its first step (the source is not rewound).
    void Start();
    // The next step of the current card; false when no card remains.
    bool RevealNextAttribute();
    // Passes to the next card (the current one stays where it is); false when none follows.
    bool NextCard();
    // "put back": passes over the card, then the end check.
    bool PutBack();
    // Unknown / known: moves on to the next card, then gives the verdict on the card that was
    // shown, then the end check. Answers what NextCard answered.
    bool MoveCardLeft() { return MoveCard(false); }
    bool MoveCardRight() { return MoveCard(true); }

    // "Test: <name> [<n> cards left]"; the count includes the card on show.
    std::string GetTitle() const;

private:
    bool MoveCard(bool known);
    // With no card left the run ends; the title follows the count either way.
    void EndCheck();

    ITestSessionView& m_view;
    CEntrySource* m_source = nullptr;
    std::array<int, kAttributeCount> m_order = {1, 2, 3, 1};
    int m_counter = 0;
};

// Writes edited texts into attributes 0 to 3 of the entry; true when any of them changed.
bool ApplyEditedAttributes(CStackEntry& entry, const std::array<std::string, CTestSession::kAttributeCount>& texts);
// True when some text differs from the entry's attribute of the same index.
bool DiffersFromEntry(const CStackEntry& entry, const std::array<std::string, CTestSession::kAttributeCount>& texts);
