#include "model/wx/wx_print_host.h"

#include "model/wx/document_printout.h"

#include <wx/cmndata.h>
#include <wx/print.h>

wxPrintData& SharedPrintData()
{
    static wxPrintData data;
    return data;
}

CWxPrintHost::CWxPrintHost(wxWindow* parent, PrintTextDrawerFactory drawers)
    : m_parent(parent), m_drawers(std::move(drawers))
{
}

PrintOutcome CWxPrintHost::Print(IPrintDocument& document)
{
    wxPrintDialogData dialogData(SharedPrintData());
    dialogData.EnableSelection(false);
    dialogData.EnablePageNumbers(false);
    dialogData.EnablePrintToFile(false);
    wxPrinter printer(&dialogData);

    // The printout borrows the document for the run.
    std::shared_ptr<IPrintDocument> borrowed(&document, [](IPrintDocument*) {});
    CDocumentPrintout printout(borrowed, m_drawers);
    const bool printed = printer.Print(m_parent, &printout, true);
    if (printed) {
        SharedPrintData() = printer.GetPrintDialogData().GetPrintData();
        return PrintOutcome::Printed;
    }
    if (wxPrinter::GetLastError() == wxPRINTER_CANCELLED) return PrintOutcome::Cancelled;
    if (!printout.IsPrepared()) return PrintOutcome::NoDevice;
    if (!printout.HasBegunDocument()) return PrintOutcome::StartDocFailed;
    return printout.HasFailedPage() ? PrintOutcome::StartPageFailed : PrintOutcome::EndPageFailed;
}

wxPreviewFrame* ShowPrintPreview(wxWindow* parent, std::shared_ptr<IPrintDocument> document,
                                 PrintTextDrawerFactory drawers)
{
    wxPrintDialogData dialogData(SharedPrintData());
    auto* preview = new wxPrintPreview(new CDocumentPrintout(document, drawers),
                                       new CDocumentPrintout(document, drawers), &dialogData);
    if (!preview->IsOk()) {
        delete preview;
        return nullptr;
    }
    const std::string name = document->GetName();
    auto* frame = new wxPreviewFrame(preview, parent, wxString::FromUTF8(name.data(), name.size()));
    frame->Initialize();
    frame->Show();
    return frame;
}
