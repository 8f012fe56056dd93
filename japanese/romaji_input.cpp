/*
 * Collects typed keys until they match a key of the romaji table, then returns its kana. The
 * pending text is empty or the beginning of at least one table key.
 */
#include "japanese/romaji_input.h"

#include "japanese/romaji_table.h"

std::string CRomajiInput::TypeRomaji(char ch)
{
    if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
    const CRomajiTable& table = CRomajiTable::GetInstance();
    const std::string candidate = m_pending + ch;

    if (const auto it = table.Find(candidate); it != table.End()) {
        m_pending.clear();
        return it->second.Select().GetText();
    }
    if (table.HasKeyWithPrefix(candidate)) {
        m_pending = candidate;
        return {};
    }
    if (m_pending == "N") {
        // The N stands alone: it becomes ん and the new key starts afresh.
        std::string inserted = EndTyping();
        // EndTyping has emptied the pending text, so this call cannot come back to this branch.
        return inserted + TypeRomaji(ch);
    }
    if (!m_pending.empty() && m_pending.back() == ch) {
        // The result is used unchecked, so the table must keep its "XTU" entry.
        return table.Find("XTU")->second.Select().GetText();
    }
    return {};
}

std::string CRomajiInput::EndTyping()
{
    if (m_pending != "N") return {};
    m_pending.clear();
    return CRomajiTable::GetInstance().Find("N ")->second.Select().GetText();
}

bool CRomajiInput::RemoveLastPending()
{
    if (m_pending.empty()) return false;
    m_pending.pop_back();
    return true;
}
