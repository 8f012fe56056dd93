#pragma once
// The edit strategy: the object to which a strategy edit control hands its text, caret, selection,
// drawing, keyboard and clipboard work. The language support makes one for each edit field whose
// font needs it; this base is the abstract interface with harmless defaults and counts as inactive,
// so that the field behaves as a plain edit.

#include "controls/menu_types.h"
#include "japanese/code_page_helpers.h"

#include <wx/dc.h>
#include <wx/gdicmn.h>

#include <string>

class CEditHost;
class wxWindow;

// What a field hands its strategy before it handles it itself.
struct CEditMessage {
    enum Kind {
        KeyDown,  // key: virtual key; ctrl, shift: the modifiers
        VScroll,  // the field scrolled its lines
        Activate,
        SetText,  // text: the field's new text
        Cut,
        Copy,
        Paste,
    };
    Kind kind = KeyDown;
    int key = 0;
    bool ctrl = false;
    bool shift = false;
    std::string text;
};

class CEditStrategy {
public:
    CEditStrategy(CEditHost* edit, int codePage) : m_codePage(codePage), m_edit(edit) {}
    CEditStrategy(const CEditStrategy&) = delete;
    CEditStrategy& operator=(const CEditStrategy&) = delete;
    virtual ~CEditStrategy() = default;

    // Answers true when the strategy consumed the message.
    virtual bool PreTranslateMessage(const CEditMessage& message) = 0;
    virtual void OnPaint(wxDC& /*dc*/) {}
    // A typed character (a Unicode code point).
    virtual void OnChar(int /*ch*/) {}
    virtual void OnLButtonDown(unsigned /*flags*/, const wxPoint& /*point*/) {}
    virtual void OnLButtonUp(unsigned /*flags*/, const wxPoint& /*point*/) {}
    virtual void OnMouseMove(unsigned /*flags*/, const wxPoint& /*point*/) {}
    // Texts are bytes in the strategy's code page.
    virtual void GetText(std::string& /*out*/) {}
    virtual void SetText(const std::string& /*text*/) {}
    virtual void ReplaceSel(const std::string& /*text*/) {}
    virtual void Copy() {}
    virtual void Cut() {}
    virtual bool HasSelection() { return false; }
    // Measures the text wrapped into the rectangle's width: the rectangle takes the text's extent;
    // answers its height.
    virtual int CalcTextRect(wxDC& dc, wxRect& rect, const std::string& text);
    virtual void SelectAll() {}
    virtual void OnSetFocus(wxWindow* /*previous*/) {}
    virtual void OnKillFocus(wxWindow* /*next*/) {}
    // The typing in the field ends before anyone reads its text: Return or Tab is pressed (the
    // field's owner may act on them), or the focus leaves (OnKillFocus); and before the caret leaves
    // the place where it was typed: a caret key, a click, select all, or other text put in at the
    // caret (paste, the input method, a tool). Whatever still waits for more keys is settled there.
    virtual void EndTyping() {}
    virtual void OnSize(int /*type*/, int /*width*/, int /*height*/) {}
    virtual void GetSelectedText(std::string& out) { out.clear(); }
    virtual void SetColors(COLORREF /*background*/, COLORREF /*frame*/, int /*margin*/) {}
    virtual void ConvertToKanji() {}
    virtual void SetTextOffset(int /*x*/, int /*y*/) {}
    virtual void SetReadOnly(bool /*readOnly*/) {}
    virtual bool IsReadOnly() { return true; }

    int GetCodePage() const { return m_codePage.GetCodePage(); }
    bool IsActive() const { return m_active != 0; }
    bool CanTypeKana() const { return m_canTypeKana != 0; }

protected:
    CCodePage m_codePage;
    int m_active = 0;
    CEditHost* m_edit;
    unsigned char m_canTypeKana = 0;
};
