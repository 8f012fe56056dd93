#pragma once
// The document host port: what the content of a file asks of the document that holds it. The
// GUI's document implements it; tests use a fake.

#include <string>

// Commands that the model posts to the main window.
inline constexpr int kCommandFileOptions = 32772;   // "&File Options..."
inline constexpr int kCommandRemoveLesson = 32788;  // "R&emove lesson"

class IDocumentHost {
public:
    virtual ~IDocumentHost() = default;

    // The document's modified flag.
    virtual void SetModifiedFlag(bool modified) = 0;
    // The path of the document's file; empty for a document that was never saved.
    virtual std::string GetPathName() const = 0;
    // Every view of the document shows the content anew (the board after a lesson moved).
    virtual void UpdateAllViews() = 0;
    // Posts a menu command to the main window; it runs after the current one has finished.
    virtual void PostCommand(int commandId) = 0;
};
