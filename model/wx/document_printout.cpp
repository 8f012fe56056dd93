/*
 * Lays a print document out on the DC that wx supplies and draws its pages one by one. Pagination
 * and each page first map the DC to tenths of a millimetre, so the document works in paper units
 * whatever the printer's resolution or the preview's scale. Pagination has to come first: the page
 * count it stores decides whether the document may begin and which pages exist.
 */
#include "model/wx/document_printout.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kTenthsPerInch = 254.0;

wxString DocumentTitle(const IPrintDocument& document)
{
    const std::string name = document.GetName();
    return wxString::FromUTF8(name.data(), name.size());
}

}  // namespace

CDocumentPrintout::CDocumentPrintout(std::shared_ptr<IPrintDocument> document, PrintTextDrawerFactory drawers)
    : wxPrintout(DocumentTitle(*document)), m_document(std::move(document)), m_drawers(std::move(drawers))
{
}

PrintSize CDocumentPrintout::MapDc()
{
    wxDC* dc = GetDC();
    int ppiX = 0, ppiY = 0;
    GetPPIPrinter(&ppiX, &ppiY);
    const wxRect paper = GetPaperRectPixels();
    int pageWidth = 0, pageHeight = 0;
    GetPageSizePixels(&pageWidth, &pageHeight);
    if (pageWidth <= 0 || pageHeight <= 0) {
        pageWidth = paper.width;
        pageHeight = paper.height;
    }
    // Without a DC, a resolution or a page size the DC stays unmapped, and the document is handed
    // a default PrintSize to lay out on.
    if (!dc || ppiX <= 0 || ppiY <= 0 || pageWidth <= 0 || pageHeight <= 0) return {};

    // A preview draws the printer's pixels smaller; a DC that knows no size of its own (a graphics
    // context on a PDF surface) has the printer's pixels.
    int dcWidth = 0, dcHeight = 0;
    dc->GetSize(&dcWidth, &dcHeight);
    // Ratio of the DC's pixels to the printer's. A preview 2976 pixels wide of a 5952 pixel page
    // gives 0.5, so at 720 dots per inch one tenth of a millimetre becomes 720 / 254 * 0.5, about
    // 1.42 DC pixels.
    const double deviceX = dcWidth > 0 ? static_cast<double>(dcWidth) / pageWidth : 1.0;
    const double deviceY = dcHeight > 0 ? static_cast<double>(dcHeight) / pageHeight : 1.0;

    MapDcToTenthsOfMillimetre(*dc, ppiX / kTenthsPerInch * deviceX, ppiY / kTenthsPerInch * deviceY,
                              wxPoint(static_cast<int>(std::lround(paper.x * deviceX)),
                                      static_cast<int>(std::lround(paper.y * deviceY))));
    return {static_cast<int>(std::lround(paper.width * kTenthsPerInch / ppiX)),
            static_cast<int>(std::lround(paper.height * kTenthsPerInch / ppiY))};
}

void CDocumentPrintout::Prepare()
{
    if (!GetDC()) return;
    // Set whatever page count follows, so that a document without pages is not paginated again by
    // GetPageInfo and still counts as laid out.
    m_prepared = true;
    CDcPrintSurface surface(*GetDC(), MapDc(), m_drawers);
    m_pageCount = m_document->Paginate(surface);
}

void CDocumentPrintout::OnPreparePrinting()
{
    Prepare();
}

void CDocumentPrintout::GetPageInfo(int* minPage, int* maxPage, int* pageFrom, int* pageTo)
{
    if (!m_prepared) Prepare();
    // A document without pages still reports one, so that wx starts it and learns from
    // OnBeginDocument that it cannot be printed.
    *minPage = 1;
    *maxPage = std::max(1, m_pageCount);
    *pageFrom = 1;
    *pageTo = *maxPage;
}

bool CDocumentPrintout::OnBeginDocument(int startPage, int endPage)
{
    if (m_pageCount <= 0) return false;
    m_begun = wxPrintout::OnBeginDocument(startPage, endPage);
    return m_begun;
}

bool CDocumentPrintout::HasPage(int page)
{
    return page >= 1 && page <= m_pageCount;
}

bool CDocumentPrintout::OnPrintPage(int page)
{
    if (!GetDC() || !HasPage(page)) {
        m_failedPage = true;
        return false;
    }
    // Each page maps the DC afresh, because the current DC need not be the one that pagination
    // measured on.
    CDcPrintSurface surface(*GetDC(), MapDc(), m_drawers);
    m_document->PrintPage(surface, page);
    return true;
}
