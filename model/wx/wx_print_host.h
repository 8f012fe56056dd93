#pragma once
// Printing through the GTK print dialog, and the print preview, of print documents. The printer
// chosen last is kept for the next job of the program.

#include "model/print_host.h"
#include "model/wx/dc_print_surface.h"

#include <memory>

class wxPreviewFrame;
class wxPrintData;
class wxWindow;

// The printer settings shared by every print job and preview of the program.
wxPrintData& SharedPrintData();

class CWxPrintHost final : public IPrintHost {
public:
    // drawers makes the text drawers of the print fonts (the plain ones when not given).
    explicit CWxPrintHost(wxWindow* parent, PrintTextDrawerFactory drawers = {});

    // Shows the print dialog (no selection, no page numbers) and prints on the printer chosen. The
    // dialog's Preview button shows the pages in the program's preview window (the run then ends
    // as cancelled once that window closes).
    PrintOutcome Print(IPrintDocument& document) override;

private:
    wxWindow* m_parent;
    PrintTextDrawerFactory m_drawers;
};

// Opens the print preview window of a document; null (and a log message from wx) when wx cannot
// preview on the current printer settings. The window keeps the document while it is open.
wxPreviewFrame* ShowPrintPreview(wxWindow* parent, std::shared_ptr<IPrintDocument> document,
                                 PrintTextDrawerFactory drawers = {});
// The same preview, with every other window out of use until the user closes it; false when wx
// cannot preview.
bool RunPrintPreview(wxWindow* parent, std::shared_ptr<IPrintDocument> document, PrintTextDrawerFactory drawers = {});
