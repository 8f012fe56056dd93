#include "model/wx/wx_print_host.h"

#include "model/wx/document_printout.h"

#include "base/file_folders.h"
#include "base/wx/user_folders.h"

#include <gtk/gtk.h>
#include <wx/cmndata.h>
#include <wx/evtloop.h>
#include <wx/gtk/print.h>
#include <wx/print.h>

#include <string>

namespace {

// Whether the user asked the GTK print dialog for a preview during the current print run.
bool& PreviewRequested()
{
    static bool requested = false;
    return requested;
}

void OnGtkPreviewReady(GtkPrintOperationPreview* preview, GtkPrintContext*, gpointer)
{
    gtk_print_operation_preview_end_preview(preview);
}

// GTK's own preview writes a PDF file and hands it to an outside viewer, which shows nothing where
// none is installed. This takes the place of GTK's default: it lets GTK's preview end as soon as
// it is ready, drawing no page, and leaves a note, so that the print run shows the program's own
// preview instead.
gboolean OnGtkPreview(GtkPrintOperation*, GtkPrintOperationPreview* preview, GtkPrintContext* context, GtkWindow*,
                      gpointer)
{
    PreviewRequested() = true;
    // GTK wants a surface for the preview's context, though no page is drawn on it.
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 1, 1);
    cairo_t* cr = cairo_create(surface);
    gtk_print_context_set_cairo_context(context, cr, 72, 72);
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
    g_signal_connect(preview, "ready", G_CALLBACK(OnGtkPreviewReady), nullptr);
    return TRUE;
}

void TakeOverGtkPreview()
{
    static const bool done = [] {
        // The class, and with it its signals, exists from its first reference on; keep it.
        g_type_class_ref(GTK_TYPE_PRINT_OPERATION);
        g_signal_override_class_handler("preview", GTK_TYPE_PRINT_OPERATION, G_CALLBACK(OnGtkPreview));
        return true;
    }();
    (void)done;
}

GtkPrintSettings* GtkSettingsOf(wxPrintData& data)
{
    auto* native = dynamic_cast<wxGtkPrintNativeData*>(data.GetNativeData());
    return native != nullptr ? native->GetPrintConfig() : nullptr;
}

// The local file that GTK's "Print to File" printer writes, as its settings name it; empty when
// they name none.
std::string PrintFileOf(GtkPrintSettings* settings)
{
    const char* uri = settings != nullptr ? gtk_print_settings_get(settings, GTK_PRINT_SETTINGS_OUTPUT_URI) : nullptr;
    gchar* path = uri != nullptr ? g_filename_from_uri(uri, nullptr, nullptr) : nullptr;
    std::string file = path != nullptr ? path : "";
    g_free(path);
    return file;
}

// GTK's "Print to File" proposes a file in the folder last used for printouts, else in the
// documents folder (GTK's own choice is the folder the program was started from). The file keeps
// the name it had. Answers the file proposed.
std::string ProposePrintFile(wxPrintData& data)
{
    GtkPrintSettings* settings = GtkSettingsOf(data);
    if (settings == nullptr) return {};
    std::string name = "output.pdf";
    if (const std::string previous = PrintFileOf(settings); !previous.empty()) {
        gchar* base = g_path_get_basename(previous.c_str());
        name = base;
        g_free(base);
    }
    const std::string folder = tessra::FileDialogStartFolder(tessra::kPrintFiles);
    gchar* path = g_build_filename(folder.c_str(), name.c_str(), nullptr);
    gchar* uri = g_filename_to_uri(path, nullptr, nullptr);
    if (uri != nullptr) gtk_print_settings_set(settings, GTK_PRINT_SETTINGS_OUTPUT_URI, uri);
    std::string proposed = path;
    g_free(uri);
    g_free(path);
    return proposed;
}

wxPreviewFrame* MakePreviewFrame(wxWindow* parent, const std::shared_ptr<IPrintDocument>& document,
                                 const PrintTextDrawerFactory& drawers)
{
    wxPrintDialogData dialogData(SharedPrintData());
    auto* preview = new wxPrintPreview(new CDocumentPrintout(document, drawers),
                                       new CDocumentPrintout(document, drawers), &dialogData);
    if (!preview->IsOk()) {
        delete preview;
        return nullptr;
    }
    const std::string name = document->GetName();
    return new wxPreviewFrame(preview, parent, wxString::FromUTF8(name.data(), name.size()));
}

}  // namespace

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
    TakeOverGtkPreview();
    PreviewRequested() = false;
    const std::string proposedFile = ProposePrintFile(SharedPrintData());
    wxPrintDialogData dialogData(SharedPrintData());
    dialogData.EnableSelection(false);
    dialogData.EnablePageNumbers(false);
    dialogData.EnablePrintToFile(false);
    wxPrinter printer(&dialogData);

    // The printout borrows the document for the run.
    std::shared_ptr<IPrintDocument> borrowed(&document, [](IPrintDocument*) {});
    CDocumentPrintout printout(borrowed, m_drawers);
    const bool printed = printer.Print(m_parent, &printout, true);
    if (PreviewRequested()) {
        PreviewRequested() = false;
        SharedPrintData() = printer.GetPrintDialogData().GetPrintData();
        RunPrintPreview(m_parent, borrowed, m_drawers);
        return PrintOutcome::Cancelled;
    }
    if (printed) {
        SharedPrintData() = printer.GetPrintDialogData().GetPrintData();
        // A file chosen elsewhere than proposed: its folder is the printouts' folder from now on.
        if (const std::string file = PrintFileOf(GtkSettingsOf(SharedPrintData())); !file.empty() && file != proposedFile) {
            tessra::KeepLastUsedFolder(tessra::kPrintFiles, file);
        }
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
    wxPreviewFrame* frame = MakePreviewFrame(parent, document, drawers);
    if (frame == nullptr) return nullptr;
    frame->Initialize();
    frame->Show();
    return frame;
}

bool RunPrintPreview(wxWindow* parent, std::shared_ptr<IPrintDocument> document, PrintTextDrawerFactory drawers)
{
    wxPreviewFrame* frame = MakePreviewFrame(parent, document, drawers);
    if (frame == nullptr) return false;
    frame->InitializeWithModality(wxPreviewFrame_AppModal);
    wxGUIEventLoop loop;
    frame->Bind(wxEVT_CLOSE_WINDOW, [&loop](wxCloseEvent& event) {
        event.Skip();
        loop.ScheduleExit();
    });
    frame->Show();
    loop.Run();
    return true;
}
