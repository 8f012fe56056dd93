/*
 * Keeps a menu item's text as an optional wide string, converting ANSI on the way in and out, so a
 * missing text stays distinct from an empty one.
 */
#include "controls/menu_item_data.h"

#include "controls/menu_text.h"

void CMenuItemData::SetText(std::string_view ansi)
{
    m_text = tessra::AnsiToWide(ansi);
}

void CMenuItemData::SetWideText(const std::wstring* wide)
{
    if (wide) m_text = *wide;
    else m_text.reset();
}

void CMenuItemData::SetWideText(std::wstring_view wide)
{
    m_text = std::wstring(wide);
}

std::string CMenuItemData::GetText() const
{
    return m_text ? tessra::WideToAnsi(*m_text) : std::string();
}

const std::wstring& CMenuItemData::GetWideText() const
{
    // Static, so the returned reference stays valid after the call.
    static const std::wstring empty;
    return m_text ? *m_text : empty;
}
