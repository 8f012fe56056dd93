#pragma once
// COwnerDrawListBox: the list of the study windows and the tool windows. It draws each item
// itself, through a text drawer of the language support for its own font, so that Japanese items
// show in their code page. Each item's data is its text colour (0: the system colours); the
// selected item is filled with the highlight colour (0: the system highlight colour) and shows its
// colour inverted. A list made with wxLB_MULTIPLE lets several items be selected. The font height
// can change at run time, the item height following. A right click selects the clicked item
// when it lies outside the selection (else the selection stays), before the context menu event.
// A list too low for its scroll bar goes without it and still scrolls by keys and wheel.
//
// Item texts are bytes in the code page of the list's font.

#include "base/wx/font.h"
#include "controls/menu_types.h"
#include "controls/wx/text_drawer.h"

#include <wx/vlbox.h>

#include <memory>
#include <string>
#include <vector>

class COwnerDrawListBox : public wxVListBox {
public:
    static constexpr int kDefaultExtraItemHeight = 2;

    COwnerDrawListBox();
    COwnerDrawListBox(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                      const wxSize& size = wxDefaultSize, long style = 0);
    ~COwnerDrawListBox() override;
    bool Create(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, long style = 0);

    // The items. Indexes out of range change nothing (InsertString with -1 appends); AddString and
    // InsertString answer the new item's index.
    int AddString(const std::string& text);
    // Appends the texts in one go (the list measures and redraws once).
    void AddStrings(std::vector<std::string>::const_iterator first, std::vector<std::string>::const_iterator last);
    int InsertString(int index, const std::string& text);
    void DeleteString(int index);
    void ResetContent();
    int GetCount() const { return static_cast<int>(m_items.size()); }
    std::string GetString(int index) const;
    // The first item from start on whose text equals the text, ASCII letters compared without
    // case; -1 when none.
    int FindStringExact(int start, const std::string& text) const;

    // The item's text colour; the item is redrawn.
    void SetItemData(int index, COLORREF color);
    COLORREF GetItemData(int index) const;
    // The fill of the selected item; 0: the system highlight colour. A change redraws the
    // selected item.
    void SetHighlightColor(COLORREF color);
    COLORREF GetHighlightColor() const { return m_highlight; }
    // Items drawn centred, horizontally and vertically.
    void SetTextCentered();
    unsigned GetTextFormat() const { return m_format; }

    // The font of the items: the list takes it, every item becomes as high as the font's text plus
    // the extra height, and the text drawer is made for it.
    void ApplyFont(std::shared_ptr<const tessra::Font> font);
    void SetFont(std::shared_ptr<const tessra::Font> font) { ApplyFont(std::move(font)); }
    using wxVListBox::SetFont;
    // The current font at another logical height.
    void SetFontHeight(int height);
    const tessra::Font* GetDrawFont() const { return m_font.get(); }
    int GetExtraItemHeight() const { return m_extraItemHeight; }
    // The height every item has now.
    int GetItemHeight() const { return m_itemHeight; }

    // How an item is drawn now: its fill and its text colour.
    struct ItemColors {
        wxColour background;
        wxColour text;
    };
    ItemColors GetItemColors(int index) const;

protected:
    void DoMoveWindow(int x, int y, int width, int height) override;
    void OnDrawItem(wxDC& dc, const wxRect& rect, size_t n) const override;
    void OnDrawBackground(wxDC& dc, const wxRect& rect, size_t n) const override;
    wxCoord OnMeasureItem(size_t n) const override;

private:
    struct Item {
        std::string text;
        COLORREF color = 0;
    };

    void Init();
    void OnRightDown(wxMouseEvent& event);
    // The selected item of a single-selection list; wxNOT_FOUND for none and for a list with
    // several selectable items (made with wxLB_MULTIPLE).
    int SingleSelection() const;
    void MeasureItems();
    void ItemsChanged();

    std::vector<Item> m_items;
    std::shared_ptr<const tessra::Font> m_font;
    std::unique_ptr<CTextDrawer> m_drawer;
    unsigned m_format = kDtLeft | kDtTop;
    int m_extraItemHeight = kDefaultExtraItemHeight;
    int m_itemHeight = 16;
    COLORREF m_highlight = 0;
};
