// The entry editor's bookkeeping: rows tied to entries by their texts, edited copies, removed and
// new entries, and the apply step that hands them to the model.

#include "study/entry_edit_session.h"

#include "model/level_stack.h"
#include "model/stack_entry.h"
#include "model/stack_file.h"

#include <unordered_set>

CEntryEditSession::CEntryEditSession(CLevelStack& stack, IEntryEditRows& rows, IEntryEditHost& host)
    : m_stack(stack), m_rows(rows), m_host(host)
{
    m_rows.SetRowTexts(this);
}

CEntryEditSession::~CEntryEditSession()
{
    // Detaches the list, which is only referenced here and may outlive the session, so that it no
    // longer asks a destroyed object for texts.
    m_rows.SetRowTexts(nullptr);
}

CStackFile* CEntryEditSession::GetFile() const
{
    return m_stack.GetFile();
}

// Gives each entry a number for its texts, a slot in the Stack list and a row. Only the duplicates
// flag is reset; slots, records and rows are added to what is there, so this expects a session not
// filled yet.
void CEntryEditSession::FillRows()
{
    m_duplicates = false;
    const std::vector<CStackEntry*>& entries = m_stack.GetEntries();
    m_texts.Reserve(entries.size());
    m_slots.Reserve(entries.size(), entries.size());
    m_records.reserve(entries.size());
    std::unordered_set<std::string> firstTexts;
    for (CStackEntry* entry : entries) {
        const EntryRowTexts texts = MakeEntryRow(*entry);
        const CRowTextTable::Id id = m_texts.Intern(texts);
        m_slots.Add(id, List::Stack, entry);
        AppendRow(id, entry);
        // With first texts "a", "b", "a" the third insert fails and sets the flag; from then on
        // the set is no longer consulted.
        if (!m_duplicates && !firstTexts.insert(texts[0]).second) m_duplicates = true;
    }
}

// The row's key is the index of its record, so the third record gets key 2 and records must keep
// their positions. The record is stored first because the list may ask for its texts as soon as
// the row is appended.
void CEntryEditSession::AppendRow(CRowTextTable::Id texts, const CStackEntry* entry)
{
    m_records.push_back({texts, entry});
    m_rows.AppendRow(m_records.size() - 1);
}

std::string_view CEntryEditSession::GetRowText(std::uintptr_t key, int column) const
{
    return key < m_records.size() ? m_texts.Get(m_records[key].texts, column) : std::string_view();
}

const CStackEntry* CEntryEditSession::GetRowEntry(std::uintptr_t key) const
{
    return key < m_records.size() ? m_records[key].entry : nullptr;
}

std::string_view CEntryEditSession::RowText(int row, int column) const
{
    return GetRowText(m_rows.GetRowKey(row), column);
}

std::string CEntryEditSession::MakeTitle(const std::string& title) const
{
    std::string text = "Edit: " + title + " [" + std::to_string(m_stack.GetEntryCount()) + " entries]";
    if (m_modified) text += " *";
    return text;
}

void CEntryEditSession::SetModified(bool modified)
{
    if (modified == m_modified) return;
    m_modified = modified;
    TitleChanged();
}

bool CEntryEditSession::HasPendingChanges() const
{
    // The counters are used because m_copySlots and m_newSlots may still name slots that have left
    // their lists.
    return m_copies > 0 || !m_removed.empty() || m_newEntries > 0;
}

void CEntryEditSession::TitleChanged()
{
    m_host.TitleChanged();
}

bool CEntryEditSession::ShowsFileStack() const
{
    return m_stack.IsFileStack();
}

// A stack of the file is its own target. Otherwise the host is asked, starting from the last pick,
// unless that pick was made the default; cancelling leaves both the pick and the default as they
// were.
CLevelStack* CEntryEditSession::ChooseTarget()
{
    if (ShowsFileStack()) return &m_stack;
    if (m_defaultTarget && m_target != nullptr) return m_target;
    bool useAsDefault = false;
    CLevelStack* target = m_host.AskTargetStack(m_target, useAsDefault);
    if (target == nullptr) return nullptr;
    m_target = target;
    m_defaultTarget = useAsDefault;
    return target;
}

// The entry gets the target as its owner, which Apply later reads back to know where to add it.
CEntrySlots::Slot CEntryEditSession::MakeNewEntry()
{
    CLevelStack* target = ChooseTarget();
    if (target == nullptr) return CEntrySlots::kNone;
    auto entry = std::make_unique<CStackEntry>(target);
    const Slot slot = m_slots.Add(m_texts.Intern(MakeEntryRow(*entry)), List::New, entry.get());
    m_slots[slot].owned = std::move(entry);
    m_newSlots.push_back(slot);
    ++m_newEntries;
    return slot;
}

// Does nothing unless the slot is still in the New list, so the counter drops once per entry.
// Retiring moves the object to m_retired, where pointers held by rows stay valid; otherwise it is
// deleted here.
void CEntryEditSession::DiscardNewEntry(Slot slot, bool retire)
{
    CEntrySlots::Entry& made = m_slots[slot];
    if (made.list != List::New) return;
    m_slots.Unlink(slot);
    --m_newEntries;
    if (retire) m_retired.push_back(std::move(made.owned));
    made.owned.reset();
    made.entry = nullptr;
}

// Looks for the row's texts among copies, then new entries, then untouched stack entries. Only the
// last case makes a copy: model keeps the stack's entry while entry points at the owned copy. The
// slot moves to Copies under the same texts, so until those change, an identical row finds this
// same copy.
CStackEntry* CEntryEditSession::FindEntryOfRow(int row)
{
    if (row >= m_rows.GetRowCount()) {
        const Slot made = MakeNewEntry();
        return made == CEntrySlots::kNone ? nullptr : m_slots[made].entry;
    }
    if (row < 0) return nullptr;
    const CRowTextTable::Id texts = RecordOf(row).texts;
    if (const Slot copy = m_slots.First(texts, List::Copies); copy != CEntrySlots::kNone) return m_slots[copy].entry;
    if (const Slot made = m_slots.First(texts, List::New); made != CEntrySlots::kNone) return m_slots[made].entry;
    const Slot slot = m_slots.First(texts, List::Stack);
    // A row that shows no entry any more is left alone.
    if (slot == CEntrySlots::kNone) return nullptr;
    CEntrySlots::Entry& taken = m_slots[slot];
    taken.model = taken.entry;
    taken.owned = std::make_unique<CStackEntry>(*taken.model);
    taken.entry = taken.owned.get();
    m_slots.MoveTo(slot, texts, List::Copies);
    m_copySlots.push_back(slot);
    ++m_copies;
    return taken.entry;
}

// Searches in the same order as FindEntryOfRow but makes no copy. A copy is dropped with its edits
// and its model entry is noted instead. Unlinking takes the entry out of the lookup, so the next
// identical row marks the next entry.
void CEntryEditSession::MarkRowRemoved(int row)
{
    if (row < 0 || row >= m_rows.GetRowCount()) return;
    const CRowTextTable::Id texts = RecordOf(row).texts;
    if (const Slot copy = m_slots.First(texts, List::Copies); copy != CEntrySlots::kNone) {
        CEntrySlots::Entry& dropped = m_slots[copy];
        m_slots.Unlink(copy);
        --m_copies;
        m_removed.push_back(dropped.model);
        dropped.owned.reset();
        dropped.entry = dropped.model;
        dropped.model = nullptr;
    } else if (const Slot made = m_slots.First(texts, List::New); made != CEntrySlots::kNone) {
        DiscardNewEntry(made, true);
    } else if (const Slot slot = m_slots.First(texts, List::Stack); slot != CEntrySlots::kNone) {
        m_slots.Unlink(slot);
        m_removed.push_back(m_slots[slot].entry);
    }
}

// The slot is looked up under the old texts and by the entry itself, since other entries may share
// those texts. Hence the record takes the new number only after the slot has moved; if the two
// differed, the row would no longer find its entry.
void CEntryEditSession::ChangeRowText(int row, int column, CStackEntry* entry, const std::string& text)
{
    RowRecord& record = RecordOf(row);
    const CRowTextTable::Id changed = m_texts.InternChanged(record.texts, column, text);
    for (const List list : {List::Copies, List::New}) {
        const Slot slot = m_slots.Find(record.texts, list, entry);
        if (slot == CEntrySlots::kNone) continue;
        m_slots.MoveTo(slot, changed, list);
        break;
    }
    record.texts = changed;
    m_rows.RowChanged(row);
}

// The range check comes first because FindEntryOfRow would make a new entry for a row past the
// end. Equal text returns before a copy is made, so leaving a cell unchanged creates no pending
// change.
bool CEntryEditSession::SetCellText(int row, int column, const std::string& text)
{
    if (column < 0 || column >= CStackEntry::kAttributeCount || row < 0 || row >= m_rows.GetRowCount()) return false;
    if (RowText(row, column) == text) return false;
    CStackEntry* entry = FindEntryOfRow(row);
    if (entry == nullptr) return false;
    entry->SetAttribute(column, text);
    ChangeRowText(row, column, entry, text);
    SetModified(true);
    return true;
}

// Writes copies back first, then takes out removed entries, then adds new ones. Emptying the slot
// lists and counters along the way lets editing go on afterwards with nothing pending.
void CEntryEditSession::Apply()
{
    for (const Slot slot : m_copySlots) {
        CEntrySlots::Entry& copied = m_slots[slot];
        if (copied.list != List::Copies) continue;  // removed since
        CStackEntry* model = copied.model;
        const CStackEntry& copy = *copied.owned;
        for (int i = 0; i < CStackEntry::kAttributeCount; ++i) model->SetAttribute(i, copy.GetAttribute(i));
        // The copy's date and counts as they are: through the test-state text the date would
        // move to the current time of day.
        model->SetRefreshDate(copy.GetRefreshDate());
        model->SetSuccesses(copy.GetSuccesses());
        model->SetFailures(copy.GetFailures());
        // The entry now shows what its rows show.
        copied.owned.reset();
        copied.entry = model;
        copied.model = nullptr;
        // Back in the Stack list, the entry is copied afresh at its next edit.
        m_slots.MoveTo(slot, copied.texts, List::Stack);
    }
    m_copySlots.clear();
    m_copies = 0;

    // Each stack that loses entries is walked once, however many it loses; each of its entries
    // is looked up by its address among the removed ones, at the same cost in any stack.
    const std::unordered_set<const CStackEntry*> removed(m_removed.begin(), m_removed.end());
    const auto isRemoved = [&removed](const CStackEntry* entry) { return removed.count(entry) != 0; };
    std::unordered_set<CLevelStack*> losing;
    for (CStackEntry* entry : m_removed) {
        if (entry->GetOwner() != nullptr) losing.insert(entry->GetOwner());
    }
    // The shown stack may list entries that other stacks own, so it is always walked too.
    losing.insert(&m_stack);
    // The entries must come out undeleted, as m_retired takes ownership of them next.
    for (CLevelStack* stack : losing) stack->RemoveEntries(isRemoved);
    // Rows with the same texts may still show them: they live as long as the editor.
    for (CStackEntry* entry : m_removed) m_retired.emplace_back(entry);
    m_removed.clear();

    for (const Slot slot : m_newSlots) {
        CEntrySlots::Entry& made = m_slots[slot];
        if (made.list != List::New) continue;  // discarded since
        // Ownership passes to the owner stack; the slot keeps its plain pointer to the same
        // object.
        CStackEntry* added = made.owned.release();
        m_slots.MoveTo(slot, made.texts, List::Stack);
        CLevelStack* owner = added->GetOwner();
        owner->AddEntry(added, 0);
        if (owner != &m_stack) m_stack.AddEntry(added, 1);
    }
    m_newSlots.clear();
    m_newEntries = 0;

    // Set directly, not through SetModified, which would skip the title when the flag is already
    // false, although the entry count in it may have changed.
    m_modified = false;
    if (CStackFile* file = GetFile()) {
        file->SetModified(true);
        file->RefreshAll(true);
    }
    TitleChanged();
}
