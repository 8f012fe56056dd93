#pragma once
// The one window of a study tool: made, hidden, on first use and kept until the program releases
// it. A study window derives from CStudyWindowInstance<itself>, befriends it and calls
// ForgetInstance from its destructor.

#include "base/prompter.h"

#include <wx/gdicmn.h>

template <class Window>
class CStudyWindowInstance {
public:
    // The one window, made (hidden) on first use. Null when it could not be made: the user is told,
    // and the half-made window is gone, so nothing takes the main window out of use.
    static Window* GetInstance()
    {
        if (Slot() == nullptr) {
            auto* window = new Window();
            Slot() = window;
            if (!window->CreateTool(wxSize(Window::kInitialWidth, Window::kInitialHeight))) {
                DestroyInstance();
                tessra::ShowMessage("The window could not be created.", "Error", tessra::PromptIcon::Error);
                return nullptr;
            }
        }
        return Slot();
    }
    // The window when it exists, without making it.
    static Window* PeekInstance() { return Slot(); }
    // Deletes the window when there is one.
    static void DestroyInstance()
    {
        delete Slot();
        Slot() = nullptr;
    }

protected:
    static void ForgetInstance(const Window* window)
    {
        if (Slot() == window) Slot() = nullptr;
    }

private:
    static Window*& Slot()
    {
        static Window* window = nullptr;
        return window;
    }
};
