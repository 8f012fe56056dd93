#pragma once
// CLocalstackFormView: the pane of the learn window's local stack (and of the match window's
// columns): an owner-drawn list whose item font can follow the list's size, and three radio
// buttons below it that choose which attribute the list shows (in a row, or in more rows when
// their labels do not fit the pane's width, so that every label shows whole). The window plugs in what happens on
// a selection change, a double click, a context menu inside the list and a click on a radio.

#include <wx/panel.h>

#include <array>
#include <functional>
#include <string>

class COwnerDrawListBox;
class wxRadioButton;

class CLocalstackFormView : public wxPanel {
public:
    static constexpr int kListId = 1068;
    static constexpr int kChoiceIds[3] = {1069, 1070, 1071};

    using Callback = std::function<void()>;
    using MenuCallback = std::function<void(int screenX, int screenY)>;

    CLocalstackFormView(wxWindow* parent, const wxSize& size);

    // Replaces item i by the text (model text in the list font's code page), selecting it when
    // asked.
    void SetLocalStackItem(int i, const std::string& text, bool select);
    // Radio i (0 to 2) gets the label (model text), the click callback and its check state.
    void SetChoiceButton(int i, const std::string& text, Callback click, bool checked);
    void ShowChoiceButtons(bool show);
    bool AreChoiceButtonsShown() const { return m_choicesShown; }
    void SetFontAutoSize(bool on) { m_fontAutoSize = on; }
    // With font auto-size on and items in the list: each item's font as high as lets all items fit
    // width x height (0 x 0: the list's own size), at most 50 pixels.
    void FitFont(int width, int height);

    void SetSelectionCallback(Callback callback) { m_onSelect = std::move(callback); }
    void SetDoubleClickCallback(Callback callback) { m_onDoubleClick = std::move(callback); }
    void SetContextMenuCallback(MenuCallback callback) { m_onContextMenu = std::move(callback); }

    COwnerDrawListBox* GetList() const { return m_list; }
    wxRadioButton* GetChoiceButton(int i) const { return m_choices[static_cast<std::size_t>(i)]; }

    bool Enable(bool enable = true) override;

private:
    void OnSize(wxSizeEvent& event);
    void LayoutPane();

    COwnerDrawListBox* m_list = nullptr;
    std::array<wxRadioButton*, 3> m_choices{};
    std::array<Callback, 3> m_choiceClicks;
    Callback m_onSelect;
    Callback m_onDoubleClick;
    MenuCallback m_onContextMenu;
    bool m_fontAutoSize = true;
    bool m_choicesShown = true;
};
