#pragma once
// A window that shows text in the code page of its font (a painted label, a strategy edit): the
// painters and strategies read its font and its text through this.

#include "base/wx/font.h"

#include <string>

class wxWindow;

class CCodePageWindow {
public:
    virtual ~CCodePageWindow() = default;
    // The window's font; null when it has none.
    virtual const tessra::Font* GetWindowFont() const = 0;
    // The window's text in the code page of its font.
    virtual std::string GetWindowCodePageText() const = 0;
};

// The font of a window that is a CCodePageWindow; null for any other window.
const tessra::Font* WindowFontOf(wxWindow* window);
