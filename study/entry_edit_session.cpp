// The entry editor's bookkeeping: rows tied to entries by their texts, edited copies, removed and
// new entries, and the apply step that hands them to the model.

#include "study/entry_edit_session.h"

#include "model/level_stack.h"
#include "model/stack_entry.h"
#include "model/stack_file.h"
#include "study/entry_edit_rows.h"

#include <algorithm>
#include <unordered_set>

CEntryEditSession::CEntryEditSession(CLevelStack& stack, IEntryEditRows& rows, IEntryEditHost& host)
    : m_stack(stack), m_rows(rows), m_host(host)
{
}

CEntryEditSession::~CEntryEditSession() = default;

CStackFile* CEntryEditSession::GetFile() const
{
    return m_stack.GetFile();
}

void CEntryEditSession::FillRows()
{
    m_duplicates = false;
    std::unordered_set<std::string> firstTexts;
    for (CStackEntry* entry : m_stack.GetEntries()) {
        const EntryRowTexts texts = MakeEntryRow(*entry);
        m_rows.AppendRow(texts, entry);
        m_stackIndex.Add(entry, texts);
        if (!m_duplicates && !firstTexts.insert(texts[0]).second) m_duplicates = true;
    }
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
    return !m_copies.empty() || !m_removed.empty() || !m_newEntries.empty();
}

void CEntryEditSession::TitleChanged()
{
    m_host.TitleChanged();
}

bool CEntryEditSession::ShowsFileStack() const
{
    return m_stack.IsFileStack();
}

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

CStackEntry* CEntryEditSession::MakeNewEntry()
{
    CLevelStack* target = ChooseTarget();
    if (target == nullptr) return nullptr;
    auto entry = std::make_unique<CStackEntry>(target);
    m_newIndex.Add(entry.get(), MakeEntryRow(*entry));
    m_newEntries.push_back(std::move(entry));
    return m_newEntries.back().get();
}

void CEntryEditSession::DiscardNewEntry(CStackEntry* entry, bool retire)
{
    m_newIndex.Remove(entry);
    const auto it = std::find_if(m_newEntries.begin(), m_newEntries.end(),
                                 [entry](const std::unique_ptr<CStackEntry>& owned) { return owned.get() == entry; });
    if (it == m_newEntries.end()) return;
    if (retire) m_retired.push_back(std::move(*it));
    m_newEntries.erase(it);
}

CStackEntry* CEntryEditSession::FindEntryOfRow(int row)
{
    if (row >= m_rows.GetRowCount()) return MakeNewEntry();
    if (row < 0) return nullptr;
    const EntryRowTexts texts = ReadEntryRow(m_rows, row);
    if (CStackEntry* copy = m_copyIndex.First(texts)) return copy;
    if (CStackEntry* made = m_newIndex.First(texts)) return made;
    CStackEntry* model = m_stackIndex.TakeFirst(texts);
    // A row that shows no entry any more is left alone.
    if (model == nullptr) return nullptr;
    auto copy = std::make_unique<CStackEntry>(*model);
    CStackEntry* result = copy.get();
    m_copyIndex.Add(result, texts);
    m_modelOfCopy.emplace(result, model);
    m_copies.emplace(model, std::move(copy));
    return result;
}

void CEntryEditSession::MarkRowRemoved(int row)
{
    if (row < 0 || row >= m_rows.GetRowCount()) return;
    const EntryRowTexts texts = ReadEntryRow(m_rows, row);
    if (CStackEntry* copy = m_copyIndex.TakeFirst(texts)) {
        CStackEntry* model = m_modelOfCopy.at(copy);
        m_modelOfCopy.erase(copy);
        m_copies.erase(model);
        m_removed.push_back(model);
    } else if (CStackEntry* made = m_newIndex.First(texts)) {
        DiscardNewEntry(made, true);
    } else if (CStackEntry* model = m_stackIndex.TakeFirst(texts)) {
        m_removed.push_back(model);
    }
}

void CEntryEditSession::ChangeRowText(int row, int column, CStackEntry* entry, const std::string& text)
{
    EntryRowTexts texts = ReadEntryRow(m_rows, row);
    texts[static_cast<std::size_t>(column)] = text;
    if (m_copyIndex.Contains(entry)) m_copyIndex.Rekey(entry, texts);
    else m_newIndex.Rekey(entry, texts);
    m_rows.SetText(row, column, text);
}

bool CEntryEditSession::SetCellText(int row, int column, const std::string& text)
{
    if (column < 0 || column >= CStackEntry::kAttributeCount || row < 0 || row >= m_rows.GetRowCount()) return false;
    if (m_rows.GetText(row, column) == text) return false;
    CStackEntry* entry = FindEntryOfRow(row);
    if (entry == nullptr) return false;
    entry->SetAttribute(column, text);
    ChangeRowText(row, column, entry, text);
    SetModified(true);
    return true;
}

void CEntryEditSession::Apply()
{
    for (const auto& [model, copy] : m_copies) {
        for (int i = 0; i < CStackEntry::kAttributeCount; ++i) model->SetAttribute(i, copy->GetAttribute(i));
        // The copy's date and counts as they are: through the test-state text the date would
        // move to the current time of day.
        model->SetRefreshDate(copy->GetRefreshDate());
        model->SetSuccesses(copy->GetSuccesses());
        model->SetFailures(copy->GetFailures());
        // The entry now shows what its row shows.
        m_stackIndex.Add(model, *m_copyIndex.FindTexts(copy.get()));
    }
    m_copies.clear();
    m_modelOfCopy.clear();
    m_copyIndex.Clear();

    // Each stack that loses entries is walked once, however many it loses; the removed entries
    // are looked up in a sorted list that stays in the cache, however large the document.
    std::sort(m_removed.begin(), m_removed.end(), std::less<>());
    const auto isRemoved = [this](const CStackEntry* entry) {
        return std::binary_search(m_removed.begin(), m_removed.end(), entry, std::less<>());
    };
    std::unordered_set<CLevelStack*> losing;
    for (CStackEntry* entry : m_removed) {
        if (entry->GetOwner() != nullptr) losing.insert(entry->GetOwner());
    }
    losing.insert(&m_stack);
    for (CLevelStack* stack : losing) stack->RemoveEntries(isRemoved);
    // Rows with the same texts may still show them: they live as long as the editor.
    for (CStackEntry* entry : m_removed) m_retired.emplace_back(entry);
    m_removed.clear();

    for (std::unique_ptr<CStackEntry>& entry : m_newEntries) {
        CLevelStack* owner = entry->GetOwner();
        m_stackIndex.Add(entry.get(), *m_newIndex.FindTexts(entry.get()));
        CStackEntry* added = entry.release();
        owner->AddEntry(added, 0);
        if (owner != &m_stack) m_stack.AddEntry(added, 1);
    }
    m_newEntries.clear();
    m_newIndex.Clear();

    m_modified = false;
    if (CStackFile* file = GetFile()) {
        file->SetModified(true);
        file->RefreshAll(true);
    }
    TitleChanged();
}
