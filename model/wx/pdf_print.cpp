/*
 * Prints a document into a PDF file by playing the part of wx's print framework. It wraps a cairo
 * PDF surface in a wxGCDC, gives a CDocumentPrintout the resolution and paper size, and then calls
 * its hooks in order: prepare, page info, begin, pages, end. The first step that fails sets the
 * outcome, and a failing page also ends the page loop. The print host forwards to the same
 * function with its stored settings.
 */
#include "model/wx/pdf_print.h"

#include "model/wx/document_printout.h"

#include <cairo-pdf.h>
#include <cairo.h>
#include <wx/dcgraph.h>
#include <wx/graphics.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>

namespace {

// The PDF pages are drawn in device units of 1/720 inch, a printer of 720 dots per inch.
constexpr int kDotsPerInch = 720;
constexpr double kTenthsPerInch = 254.0;
constexpr double kPointsPerInch = 72.0;

struct CairoSurfaceCloser {
    void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};
struct CairoCloser {
    void operator()(cairo_t* cr) const { cairo_destroy(cr); }
};

// Rounds to the nearest dot: 2100 tenths (A4 width) * 720 / 254 is 5952.76, which gives 5953.
int ToDots(int tenths)
{
    return static_cast<int>(std::lround(tenths * kDotsPerInch / kTenthsPerInch));
}

}  // namespace

PrintOutcome PrintDocumentToPdf(IPrintDocument& document, const std::string& path, PrintSize paper,
                                PrintTextDrawerFactory drawers)
{
    // The lower bound of 1 keeps the surface from having no area; the printout below still gets
    // the paper size as given. A4 width comes to 2100 * 72 / 254, about 595.3 points.
    const double widthPoints = std::max(1, paper.width) * kPointsPerInch / kTenthsPerInch;
    const double heightPoints = std::max(1, paper.height) * kPointsPerInch / kTenthsPerInch;
    std::unique_ptr<cairo_surface_t, CairoSurfaceCloser> pdf(
        cairo_pdf_surface_create(path.c_str(), widthPoints, heightPoints));
    // cairo reports failure through the status of the returned surface, not by a null pointer.
    if (cairo_surface_status(pdf.get()) != CAIRO_STATUS_SUCCESS) return PrintOutcome::NoDevice;
    std::unique_ptr<cairo_t, CairoCloser> cr(cairo_create(pdf.get()));
    // The surface counts in points, so this scale of 72 / 720 = 0.1 makes ten dots of drawing one
    // point on the page.
    cairo_scale(cr.get(), kPointsPerInch / kDotsPerInch, kPointsPerInch / kDotsPerInch);

    PrintOutcome outcome = PrintOutcome::Printed;
    {
        // The wxGCDC takes ownership of the context. Both end with this block, before the cairo
        // context and surface they draw on are released.
        wxGraphicsContext* context = wxGraphicsRenderer::GetCairoRenderer()->CreateContextFromNativeContext(cr.get());
        wxGCDC dc(context);
        // The empty deleter makes this a borrowed pointer: the caller keeps the document, which
        // outlives the printout.
        std::shared_ptr<IPrintDocument> borrowed(&document, [](IPrintDocument*) {});
        CDocumentPrintout printout(borrowed, std::move(drawers));
        // A paper without area gives the printout no page size: the document then has no page.
        const int dotsWide = ToDots(paper.width);
        const int dotsHigh = ToDots(paper.height);
        printout.SetDC(&dc);
        printout.SetPPIPrinter(kDotsPerInch, kDotsPerInch);
        printout.SetPPIScreen(kDotsPerInch, kDotsPerInch);
        printout.SetPageSizePixels(dotsWide, dotsHigh);
        printout.SetPageSizeMM(paper.width / 10, paper.height / 10);
        printout.SetPaperRectPixels(wxRect(0, 0, dotsWide, dotsHigh));

        printout.OnPreparePrinting();
        int minPage = 0, maxPage = 0, fromPage = 0, toPage = 0;
        printout.GetPageInfo(&minPage, &maxPage, &fromPage, &toPage);
        printout.OnBeginPrinting();
        if (!printout.OnBeginDocument(fromPage, toPage)) {
            outcome = PrintOutcome::StartDocFailed;
        } else {
            for (int page = fromPage; page <= toPage && printout.HasPage(page); ++page) {
                if (!printout.OnPrintPage(page)) {
                    outcome = PrintOutcome::StartPageFailed;
                    break;
                }
                // Flushing comes first so that pending drawing lands on this page; cairo_show_page
                // then emits the page and starts a blank one.
                context->Flush();
                cairo_show_page(cr.get());
                if (cairo_status(cr.get()) != CAIRO_STATUS_SUCCESS) {
                    outcome = PrintOutcome::EndPageFailed;
                    break;
                }
            }
            printout.OnEndDocument();
        }
        printout.OnEndPrinting();
        printout.SetDC(nullptr);
    }
    cr.reset();
    // Finishing writes the remaining output, so write errors may show only in the status read
    // after it. An outcome that already names an earlier failure is kept.
    cairo_surface_finish(pdf.get());
    if (outcome == PrintOutcome::Printed && cairo_surface_status(pdf.get()) != CAIRO_STATUS_SUCCESS) {
        outcome = PrintOutcome::EndPageFailed;
    }
    pdf.reset();
    // The surface is released before the file is removed. Only a document that never began loses
    // its file; after a page failure the file stays.
    if (outcome == PrintOutcome::StartDocFailed) std::remove(path.c_str());
    return outcome;
}

CPdfPrintHost::CPdfPrintHost(std::string path, PrintSize paper, PrintTextDrawerFactory drawers)
    : m_path(std::move(path)), m_paper(paper), m_drawers(std::move(drawers))
{
}

PrintOutcome CPdfPrintHost::Print(IPrintDocument& document)
{
    // Every call writes to the same path, so a later document replaces the earlier one. The
    // drawers are copied, which leaves the host ready for another run.
    return PrintDocumentToPdf(document, m_path, m_paper, m_drawers);
}
