#pragma once
// The print port: a document that can be laid out in pages, and the host that lets the user choose a
// printer and prints such a document on it. The GUI implements the host over its print dialog; a
// host that writes PDF files serves the tests.

#include "model/print_surface.h"

#include <memory>
#include <string>

// A document to print. The host calls Paginate once its surface knows the page size, then PrintPage
// for each page it prints (in any order, as a preview does).
class IPrintDocument {
public:
    virtual ~IPrintDocument() = default;

    virtual std::string GetName() const = 0;
    // Lays the whole document out on the surface without drawing; returns the number of pages.
    virtual int Paginate(IPrintSurface& surface) = 0;
    // Draws page `page` (from 1) of the last pagination.
    virtual void PrintPage(IPrintSurface& surface, int page) = 0;
};

// How a print run ended.
enum class PrintOutcome {
    Printed,
    Cancelled,         // the user cancelled the print dialog
    NoDevice,          // the chosen printer could not be opened
    StartDocFailed,    // the document could not be started
    StartPageFailed,   // a page could not be started
    EndPageFailed,     // a page could not be finished
};

class IPrintHost {
public:
    virtual ~IPrintHost() = default;

    // Lets the user choose the printer and prints the document on it.
    virtual PrintOutcome Print(IPrintDocument& document) = 0;
    // The system's number of the last error, shown with a print error; 0 when there is none.
    virtual int GetLastErrorNumber() const { return 0; }
};

// The process-wide print host. Until the GUI installs one, every print run ends as NoDevice: there
// is no printer to print on.
IPrintHost& PrintHost();
// Installs the print host for the process; null restores the one without printer.
void InstallPrintHost(std::shared_ptr<IPrintHost> host);
