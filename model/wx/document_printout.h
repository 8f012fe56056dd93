#pragma once
// The wxPrintout of a print document: wx asks it for pages (printing through the GTK print dialog,
// print preview, the PDF file of the tests) and it lays the document out on the DC wx gives it.

#include "model/print_host.h"
#include "model/wx/dc_print_surface.h"

#include <wx/print.h>

#include <memory>

class CDocumentPrintout final : public wxPrintout {
public:
    CDocumentPrintout(std::shared_ptr<IPrintDocument> document, PrintTextDrawerFactory drawers = {});

    void OnPreparePrinting() override;
    bool OnBeginDocument(int startPage, int endPage) override;
    void GetPageInfo(int* minPage, int* maxPage, int* pageFrom, int* pageTo) override;
    bool HasPage(int page) override;
    bool OnPrintPage(int page) override;

    // What the last run reached: laid out (with its page count), document begun, a page that
    // could not be drawn.
    bool IsPrepared() const { return m_prepared; }
    int GetPageCount() const { return m_pageCount; }
    bool HasBegunDocument() const { return m_begun; }
    bool HasFailedPage() const { return m_failedPage; }

private:
    // Maps the DC to tenths of a millimetre from the paper's top-left corner; the paper's size.
    PrintSize MapDc();
    void Prepare();

    std::shared_ptr<IPrintDocument> m_document;
    PrintTextDrawerFactory m_drawers;
    bool m_prepared = false;
    int m_pageCount = 0;
    bool m_begun = false;
    bool m_failedPage = false;
};
