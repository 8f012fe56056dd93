#pragma once
// Printing into a PDF file without any dialog: the document's printout drawn on a cairo PDF surface
// through a wxGCDC. The tests print this way; the pages can be turned into pictures with pdftoppm.

#include "model/print_host.h"
#include "model/wx/dc_print_surface.h"

#include <string>

// Paper sizes in tenths of a millimetre.
constexpr PrintSize kPaperA4Portrait{2100, 2970};
constexpr PrintSize kPaperA4Landscape{2970, 2100};

// Prints the document into the file with pages of the paper's size. NoDevice when the file cannot
// be written, StartDocFailed when the document has no page on this paper.
PrintOutcome PrintDocumentToPdf(IPrintDocument& document, const std::string& path, PrintSize paper,
                                PrintTextDrawerFactory drawers = {});

// A print host that prints every document into one PDF file, asking nothing.
class CPdfPrintHost final : public IPrintHost {
public:
    CPdfPrintHost(std::string path, PrintSize paper, PrintTextDrawerFactory drawers = {});

    PrintOutcome Print(IPrintDocument& document) override;

private:
    std::string m_path;
    PrintSize m_paper;
    PrintTextDrawerFactory m_drawers;
};
