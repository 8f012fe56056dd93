// Entry printing on real pages: Japanese stacks printed as flashcards and as lists into PDF files,
// checked with poppler's tools; the pages are also turned into PNG pictures under print_output/
// beside the test program, to be looked at.

#include "model/entry_print_job.h"
#include "model/wx/dc_print_surface.h"
#include "model/wx/document_printout.h"
#include "model/wx/pdf_print.h"
#include "model/wx/wx_print_host.h"

#include "base/clock.h"
#include "model/general_font.h"
#include "base/file_folders.h"
#include "base/profile.h"
#include "tests/support/fake_prompter.h"
#include "tests/support/gtk_dialogs.h"
#include "tests/support/shown_window.h"
#include "tests/support/temp_folder.h"
#include "tests/support/wait_until.h"

#include <gtest/gtest.h>
#include <gtk/gtkunixprint.h>
#include <wx/app.h>
#include <wx/dcmemory.h>
#include <wx/cmndata.h>
#include <wx/print.h>
#include <wx/timer.h>
#include <wx/uiaction.h>
#include <wx/utils.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using tessra::LogFont;

constexpr tessra::Seconds kMarch5At0907 = 1772698020;  // 2026-03-05 09:07 CET

struct Word {
    const char* kanji;
    const char* reading;
    const char* meaning;
};

// Shift-JIS words: sensei, gakusei, nihongo, hon, mizu, taberu, nomu, ookii, chiisai, densha, eki, Toukyou.
const Word kWords[] = {
    {"\x90\xE6\x90\xB6", "\x82\xB9\x82\xF1\x82\xB9\x82\xA2", "teacher"},
    {"\x8A\x77\x90\xB6", "\x82\xAA\x82\xAD\x82\xB9\x82\xA2", "student"},
    {"\x93\xFA\x96\x7B\x8C\xEA", "\x82\xC9\x82\xD9\x82\xF1\x82\xB2", "Japanese language"},
    {"\x96\x7B", "\x82\xD9\x82\xF1", "book"},
    {"\x90\x85", "\x82\xDD\x82\xB8", "water"},
    {"\x90\x48\x82\xD7\x82\xE9", "\x82\xBD\x82\xD7\x82\xE9", "to eat"},
    {"\x88\xF9\x82\xDE", "\x82\xCC\x82\xDE", "to drink"},
    {"\x91\xE5\x82\xAB\x82\xA2", "\x82\xA8\x82\xA8\x82\xAB\x82\xA2", "big"},
    {"\x8F\xAC\x82\xB3\x82\xA2", "\x82\xBF\x82\xA2\x82\xB3\x82\xA2", "small"},
    {"\x93\x64\x8E\xD4", "\x82\xC5\x82\xF1\x82\xB5\x82\xE1", "train"},
    {"\x89\x77", "\x82\xA6\x82\xAB", "station"},
    {"\x93\x8C\x8B\x9E", "\x82\xC6\x82\xA4\x82\xAB\x82\xE5\x82\xA4", "Tokyo"},
};

std::string RunCommand(const std::string& command)
{
    std::string output;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[4096];
        size_t n = 0;
        while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) output.append(buffer, n);
        pclose(pipe);
    }
    return output;
}

int PdfPageCount(const fs::path& pdf)
{
    const std::string info = RunCommand("pdfinfo '" + pdf.string() + "' 2>/dev/null");
    const size_t pos = info.find("Pages:");
    return pos == std::string::npos ? -1 : std::stoi(info.substr(pos + 6));
}

// Turns the pages into PNG pictures beside the PDF (name-1.png, name-2.png ...).
void WritePngs(const fs::path& pdf)
{
    fs::path prefix = pdf;
    prefix.replace_extension();
    RunCommand("pdftoppm -png -r 60 '" + pdf.string() + "' '" + prefix.string() + "'");
}

class EntryPrintPdfTest : public testing::Test {
protected:
    // Each test starts from print settings as the program has them at its start, and the program's
    // own are back after it; no window is left.
    EntryPrintPdfTest() : m_programPrintData(SharedPrintData())
    {
        SharedPrintData() = wxPrintData();
        tessra::InstallClock(std::make_shared<tessra::FixedClock>(kMarch5At0907));
        m_japanese.height = -16;
        m_japanese.charset = tessra::kShiftJisCharset;
        m_japanese.faceName = "MS Gothic";
        m_western.height = -13;
        m_western.faceName = "Arial";
        m_general = m_japanese;
        m_general.height = 100;
        InstallGeneralFontSource([this] { return m_general; });
        m_outputDir = fs::read_symlink("/proc/self/exe").parent_path() / "print_output";
        fs::create_directories(m_outputDir);
    }
    ~EntryPrintPdfTest() override
    {
        tessra::InstallClock(nullptr);
        InstallGeneralFontSource({});
        CEntryPrinter::ReleasePrintFonts();
        SharedPrintData() = m_programPrintData;
        EXPECT_TRUE(tessra::test::WaitUntil(tessra::test::NoTopLevelWindowLeft));
    }

    void AddEntries(int count, bool withComment)
    {
        const int words = static_cast<int>(std::size(kWords));
        for (int i = 0; i < count; ++i) {
            const Word& word = kWords[i % words];
            auto entry = std::make_unique<CStackEntry>();
            entry->SetAttr1(word.kanji);
            entry->SetAttr2(word.reading);
            entry->SetAttr3(std::string(word.meaning) + " (" + std::to_string(i + 1) + ")");
            if (withComment) entry->SetAttr4(i % 3 == 0 ? "a comment that is long enough to wrap onto a second line of its column" : "note");
            m_pointers.push_back(entry.get());
            m_entries.push_back(std::move(entry));
        }
    }

    fs::path Output(const std::string& name) const
    {
        const fs::path path = m_outputDir / name;
        fs::remove(path);
        return path;
    }

    const wxPrintData m_programPrintData;
    LogFont m_japanese;
    LogFont m_western;
    LogFont m_general;
    fs::path m_outputDir;
    std::vector<std::unique_ptr<CStackEntry>> m_entries;
    std::vector<CStackEntry*> m_pointers;
};

TEST_F(EntryPrintPdfTest, FlashcardsShowJapaneseTextOnA4)
{
    tessra::test::ScopedFakePrompter prompter;
    AddEntries(12, false);
    const fs::path pdf = Output("flashcards_a4.pdf");
    CPdfPrintHost host(pdf.string(), kPaperA4Portrait);
    PrintEntries(host, m_pointers, kPrintAsFlashcards, &m_japanese, &m_japanese, &m_western, {}, {});
    EXPECT_TRUE(prompter->messages.empty());
    EXPECT_EQ(PdfPageCount(pdf), 2);  // nine cards and three
    EXPECT_NE(RunCommand("pdffonts '" + pdf.string() + "'").find("IPAGothic"), std::string::npos);
    const std::string text = RunCommand("pdftotext -layout '" + pdf.string() + "' -");
    EXPECT_NE(text.find("\u5148\u751F"), std::string::npos);  // sensei
    EXPECT_NE(text.find("\u3068\u3046\u304D\u3087\u3046"), std::string::npos);  // toukyou
    EXPECT_NE(text.find("teacher (1)"), std::string::npos);
    WritePngs(pdf);
}

TEST_F(EntryPrintPdfTest, ListRunsOverPagesWithItsHeading)
{
    AddEntries(75, true);
    const fs::path pdf = Output("list_a4.pdf");
    CEntryPrinter::SetGeneralLogFont(m_general);
    CEntryPrinter::SetPrintFonts(&m_japanese, &m_japanese, &m_western, nullptr);
    CEntryPrintJob job(m_pointers, kPrintAsList, "Complete stack listing", "Lesson 1 - 2 known", kMarch5At0907);
    EXPECT_EQ(PrintDocumentToPdf(job, pdf.string(), kPaperA4Portrait), PrintOutcome::Printed);
    EXPECT_GE(job.GetPageCount(), 2);
    EXPECT_EQ(PdfPageCount(pdf), job.GetPageCount());
    EXPECT_EQ(job.GetEndEntry(job.GetPageCount()), 75u);
    const std::string text = RunCommand("pdftotext -layout '" + pdf.string() + "' -");
    EXPECT_NE(text.find("Complete stack listing"), std::string::npos);
    EXPECT_NE(text.find("5.3.2026"), std::string::npos);
    EXPECT_NE(text.find("Page 2"), std::string::npos);
    EXPECT_NE(text.find("Lesson 1 - 2 known"), std::string::npos);
    EXPECT_NE(text.find("\u306B\u307B\u3093\u3054"), std::string::npos);  // nihongo
    WritePngs(pdf);
}

TEST_F(EntryPrintPdfTest, LandscapeAndNarrowPagesKeepCardsOnThePage)
{
    struct Case {
        const char* file;
        PrintSize paper;
        int mode;
        int pages;
    };
    const Case cases[] = {
        {"flashcards_a4_landscape.pdf", kPaperA4Landscape, kPrintAsFlashcards, 3},  // 8 cards a page
        {"flashcards_narrow.pdf", {400, 3000}, kPrintAsFlashcards, 4},             // 6 smaller cards a page
        {"list_a4_landscape.pdf", kPaperA4Landscape, kPrintAsList, -1},
        {"list_narrow.pdf", {400, 1200}, kPrintAsList, -1},
    };
    AddEntries(20, true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        tessra::test::ScopedFakePrompter prompter;
        const fs::path pdf = Output(c.file);
        CPdfPrintHost host(pdf.string(), c.paper);
        PrintEntries(host, m_pointers, c.mode, &m_japanese, &m_japanese, &m_western, "Listing", {});
        EXPECT_TRUE(prompter->messages.empty());
        const int pages = PdfPageCount(pdf);
        if (c.pages > 0) EXPECT_EQ(pages, c.pages);
        else EXPECT_GE(pages, 1);
        WritePngs(pdf);
    }

    // A page without area prints nothing and says so.
    tessra::test::ScopedFakePrompter prompter;
    const fs::path pdf = Output("no_area.pdf");
    CPdfPrintHost host(pdf.string(), {0, 0});
    PrintEntries(host, m_pointers, kPrintAsFlashcards, &m_japanese, &m_japanese, &m_western, {}, {});
    ASSERT_EQ(prompter->messages.size(), 1u);
    EXPECT_EQ(prompter->messages[0].text, "The page is too small to print on.");
    EXPECT_FALSE(fs::exists(pdf));
}

TEST_F(EntryPrintPdfTest, RowTallerThanThePageIsCutWithAnEllipsis)
{
    AddEntries(1, false);
    std::string comment;
    for (int i = 1; i <= 60; ++i) comment += "line " + std::to_string(i) + "\r\n";
    m_pointers[0]->SetAttr4(comment);
    const fs::path pdf = Output("list_a6_cut.pdf");
    CPdfPrintHost host(pdf.string(), {1050, 1480});
    PrintEntries(host, m_pointers, kPrintAsList, &m_japanese, &m_japanese, &m_western, "Listing", {});
    EXPECT_EQ(PdfPageCount(pdf), 1);
    const std::string text = RunCommand("pdftotext -layout '" + pdf.string() + "' -");
    EXPECT_NE(text.find("line 20"), std::string::npos);
    EXPECT_EQ(text.find("line 60"), std::string::npos);
    EXPECT_NE(text.find("..."), std::string::npos);
    WritePngs(pdf);
}

TEST_F(EntryPrintPdfTest, PrintFontsHaveTheirHeightOnTheDevice)
{
    // On a bitmap of 1 pixel per 0.2 mm and on the PDF's graphics context alike, a font record of
    // height 50 gives lines of about 5 mm.
    wxBitmap bitmap(1050, 1485);
    wxMemoryDC dc(bitmap);
    MapDcToTenthsOfMillimetre(dc, 0.5, 0.5, wxPoint(0, 0));
    CDcPrintSurface surface(dc, kPaperA4Portrait);
    LogFont font = m_japanese;
    font.height = 50;
    EXPECT_NEAR(surface.GetLineHeight(font), 50, 3);
    const PrintSize measured = surface.MeasureText(font, kWords[2].kanji, 1000);  // three kanji
    EXPECT_NEAR(measured.width, 150, 10);
    EXPECT_NEAR(measured.height, 50, 3);
    surface.SetScale(0.5);
    EXPECT_EQ(surface.GetPageSize(), (PrintSize{4200, 5940}));
    EXPECT_NEAR(surface.GetLineHeight(font), 50, 3);
    // Two lines when the width holds two kanji only.
    EXPECT_NEAR(surface.MeasureText(font, kWords[2].kanji, 110).height, 100, 6);
}

TEST_F(EntryPrintPdfTest, PreviewLaysOutThePages)
{
    AddEntries(20, false);
    const auto job = MakeEntryPrintJob(m_pointers, kPrintAsFlashcards, &m_japanese, &m_japanese, &m_western, {}, {});
    SharedPrintData().SetPaperId(wxPAPER_A4);
    wxPreviewFrame* frame = ShowPrintPreview(nullptr, job);
    ASSERT_NE(frame, nullptr);
    ASSERT_TRUE(tessra::test::WaitUntil([&job] { return job->GetPageCount() != 0; }, 10 * 1000));
    EXPECT_EQ(job->GetPageCount(), 3);  // 20 cards, 9 a page
    frame->Destroy();

    // A preview draws the printer's pixels smaller on a bitmap: page 3 of an A4 printer of 600 dpi
    // on a bitmap of 70 dpi.
    CDocumentPrintout printout(job);
    wxBitmap bitmap(579, 819);
    wxMemoryDC dc(bitmap);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    printout.SetDC(&dc);
    printout.SetPPIPrinter(600, 600);
    printout.SetPageSizePixels(4961, 7016);
    printout.SetPaperRectPixels(wxRect(0, 0, 4961, 7016));
    printout.OnPreparePrinting();
    EXPECT_EQ(printout.GetPageCount(), 3);
    ASSERT_TRUE(printout.OnPrintPage(3));
    dc.SelectObject(wxNullBitmap);
    const std::string png = Output("preview_flashcards-3.png").string();
    bitmap.SaveFile(wxString::FromUTF8(png.data(), png.size()), wxBITMAP_TYPE_PNG);
}

}  // namespace

// GTK's print dialog and file chooser, worked as the user works them: each step waits for what the
// user would wait for (a button that can be pressed, the printer chosen, the file named), and
// clicks with the real mouse.
namespace {

using tessra::test::ClickWidgetOfGtkDialog;
using tessra::test::ClickInGtkDialog;
using tessra::test::ShownGtkDialog;
using tessra::test::ShownGtkEntry;
using tessra::test::TempFolder;

// The time a dialog script may take, generous for the sanitizers; then the dialog is cancelled and
// the test fails.
constexpr std::chrono::seconds kDialogLimit(60);

// The first shown widget inside the widget (itself included) that matches; null when there is none.
GtkWidget* FindShownWidget(GtkWidget* widget, const std::function<bool(GtkWidget*)>& matches)
{
    if (!gtk_widget_get_mapped(widget)) return nullptr;
    if (matches(widget)) return widget;
    if (!GTK_IS_CONTAINER(widget)) return nullptr;
    GList* children = gtk_container_get_children(GTK_CONTAINER(widget));
    GtkWidget* found = nullptr;
    for (GList* child = children; child != nullptr && found == nullptr; child = child->next) {
        found = FindShownWidget(GTK_WIDGET(child->data), matches);
    }
    g_list_free(children);
    return found;
}

// The widget has been laid out (a widget shown a moment ago is mapped before it is placed).
bool IsPlaced(GtkWidget* widget)
{
    return widget != nullptr && gtk_widget_get_mapped(widget) && gtk_widget_get_allocated_width(widget) > 1 &&
           gtk_widget_get_allocated_height(widget) > 1;
}

// A click into the middle of a widget of the dialog, once the X server has all that the program
// asked of it (the dialog shown, its widgets drawn).
void ClickWidgetOf(GtkWidget* dialog, GtkWidget* widget)
{
    gdk_display_sync(gdk_display_get_default());
    int x = 0;
    int y = 0;
    gtk_widget_translate_coordinates(widget, dialog, gtk_widget_get_allocated_width(widget) / 2,
                                     gtk_widget_get_allocated_height(widget) / 2, &x, &y);
    ClickInGtkDialog(dialog, x, y);
}

// Clicks the dialog's button of the response if it can be pressed now; true when it clicked.
bool ClickResponseButton(GtkWidget* dialog, GtkResponseType response)
{
    GtkWidget* button = gtk_dialog_get_widget_for_response(GTK_DIALOG(dialog), response);
    if (!IsPlaced(button) || !gtk_widget_is_sensitive(button)) return false;
    ClickWidgetOf(dialog, button);
    return true;
}

// Clicks the first printer of the print dialog's list of printers ("Print to File", the only one
// without a print server) if the list shows it; true when it clicked.
bool ClickFirstPrinter(GtkWidget* dialog)
{
    GtkWidget* list = FindShownWidget(dialog, [](GtkWidget* widget) { return GTK_IS_TREE_VIEW(widget); });
    if (!IsPlaced(list)) return false;
    GtkTreeView* tree = GTK_TREE_VIEW(list);
    if (gtk_tree_model_iter_n_children(gtk_tree_view_get_model(tree), nullptr) == 0) return false;
    GtkTreePath* first = gtk_tree_path_new_first();
    GdkRectangle row{};
    gtk_tree_view_get_cell_area(tree, first, nullptr, &row);
    gtk_tree_path_free(first);
    if (row.height <= 0) return false;
    gdk_display_sync(gdk_display_get_default());
    int left = 0;
    int top = 0;
    gdk_window_get_origin(gtk_tree_view_get_bin_window(tree), &left, &top);
    tessra::test::ClickOnScreen(left + 40, top + row.y + row.height / 2);
    return true;
}

// The print dialog has "Print to File" chosen, ready to print.
bool PrintsToFile(GtkWidget* dialog)
{
    GtkPrinter* printer = gtk_print_unix_dialog_get_selected_printer(GTK_PRINT_UNIX_DIALOG(dialog));
    GtkWidget* print = gtk_dialog_get_widget_for_response(GTK_DIALOG(dialog), GTK_RESPONSE_OK);
    return printer != nullptr && gtk_printer_is_virtual(printer) && print != nullptr && gtk_widget_is_sensitive(print);
}

// The file the print dialog names while "Print to File" is chosen, as a URI.
std::string ProposedFile(GtkWidget* dialog)
{
    GtkPrintSettings* settings = gtk_print_unix_dialog_get_settings(GTK_PRINT_UNIX_DIALOG(dialog));
    const char* uri = gtk_print_settings_get(settings, GTK_PRINT_SETTINGS_OUTPUT_URI);
    std::string file = uri != nullptr ? uri : "";
    g_object_unref(settings);
    return file;
}

// The GTK print dialog's Preview button, clicked: the pages show in the program's own
// preview window (GTK's default hands a PDF to an outside viewer, which shows nothing when there is
// none), and printing ends without a page printed once the preview closes.
TEST_F(EntryPrintPdfTest, ThePrintDialogsPreviewButtonShowsThePages)
{
    AddEntries(20, false);
    const auto job = MakeEntryPrintJob(m_pointers, kPrintAsFlashcards, &m_japanese, &m_japanese, &m_western, {}, {});
    SharedPrintData().SetPaperId(wxPAPER_A4);

    bool previewClicked = false;
    bool previewShown = false;
    const auto limit = std::chrono::steady_clock::now() + kDialogLimit;
    wxTimer timer;
    timer.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        wxPreviewFrame* preview = nullptr;
        for (wxWindow* window : wxTopLevelWindows) {
            if (auto* frame = dynamic_cast<wxPreviewFrame*>(window); frame != nullptr && frame->IsShown()) preview = frame;
        }
        if (preview != nullptr && !previewShown) {
            previewShown = true;
            preview->SetSize(wxRect(0, 0, 700, 760));
            return;
        }
        if (preview != nullptr) {
            const std::string png = Output("print_dialog_preview.png").string();
            wxArrayString output;
            wxExecute(wxString::FromUTF8("import -window root -crop 700x760+0+0 +repage " + png), output,
                      wxEXEC_SYNC | wxEXEC_NODISABLE);
            preview->Close();
            return;
        }
        GtkWidget* dialog = ShownGtkDialog(GTK_TYPE_PRINT_UNIX_DIALOG);
        if (dialog == nullptr) return;
        if (std::chrono::steady_clock::now() > limit) {
            gtk_dialog_response(GTK_DIALOG(dialog), GTK_RESPONSE_CANCEL);  // no preview came
            return;
        }
        if (!previewClicked) previewClicked = ClickResponseButton(dialog, GTK_RESPONSE_APPLY);  // "Preview"
    });
    timer.Start(100);
    CWxPrintHost host(nullptr);
    EXPECT_EQ(host.Print(*job), PrintOutcome::Cancelled);
    timer.Stop();
    EXPECT_TRUE(previewShown);
    EXPECT_EQ(job->GetPageCount(), 3);
}

// Printing to a file: GTK's "Print to File" proposes a file in the folder last used for printouts
// (not the folder the program was started from), and a file chosen elsewhere makes its folder the
// printouts' folder for the next time. The prints follow each other in one run of the program,
// whose print settings remember the file last printed to: its name is proposed again, in the
// folder last used.
TEST_F(EntryPrintPdfTest, PrintToFileStartsInTheFolderLastUsed)
{
    TempFolder first;
    TempFolder second;
    auto profile = std::make_shared<tessra::MemoryProfile>();
    tessra::InstallProfile(profile);
    struct Restore {
        ~Restore() { tessra::InstallProfile(nullptr); }
    } restore;
    tessra::KeepLastUsedFolder(tessra::kPrintFiles, first.File("earlier.pdf"));
    AddEntries(3, false);
    const auto job = MakeEntryPrintJob(m_pointers, kPrintAsList, &m_japanese, &m_japanese, &m_western, {}, {});

    // The user picks "Print to File" in the list of printers, looks at the file proposed, and
    // either prints there or first chooses another file (typed into GTK's file chooser).
    const auto print = [&](const std::string& otherFile) {
        enum class Step { ChoosePrinter, LookAtTheFile, OpenTheChooser, NameTheFile, Print, Printing };
        Step step = Step::ChoosePrinter;
        std::string proposed;
        const auto limit = std::chrono::steady_clock::now() + kDialogLimit;
        wxTimer timer;
        timer.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
            if (GtkWidget* chooser = ShownGtkDialog(GTK_TYPE_FILE_CHOOSER_DIALOG)) {
                GtkWidget* name = ShownGtkEntry(chooser);
                if (std::chrono::steady_clock::now() > limit) {
                    gtk_dialog_response(GTK_DIALOG(chooser), GTK_RESPONSE_CANCEL);
                } else if (step == Step::NameTheFile && IsPlaced(name)) {
                    step = Step::Print;
                    gdk_display_sync(gdk_display_get_default());
                    ClickWidgetOfGtkDialog(name);
                    wxUIActionSimulator keys;
                    keys.Char('a', wxMOD_CONTROL);
                    keys.Text(otherFile.c_str());
                    keys.Char(WXK_RETURN);
                }
                return;
            }
            GtkWidget* dialog = ShownGtkDialog(GTK_TYPE_PRINT_UNIX_DIALOG);
            if (dialog == nullptr) return;
            if (std::chrono::steady_clock::now() > limit) {
                gtk_dialog_response(GTK_DIALOG(dialog), GTK_RESPONSE_CANCEL);
                return;
            }
            switch (step) {
            case Step::ChoosePrinter:
                if (ClickFirstPrinter(dialog)) step = Step::LookAtTheFile;
                break;
            case Step::LookAtTheFile:
                if (!PrintsToFile(dialog)) break;
                proposed = ProposedFile(dialog);
                step = otherFile.empty() ? Step::Print : Step::OpenTheChooser;
                break;
            case Step::OpenTheChooser: {
                // The button beside "File:" shows the file's name.
                gchar* shownName = g_path_get_basename(proposed.c_str());
                const std::string ending = shownName;
                g_free(shownName);
                GtkWidget* button = FindShownWidget(dialog, [&ending](GtkWidget* widget) {
                    const char* label = GTK_IS_BUTTON(widget) ? gtk_button_get_label(GTK_BUTTON(widget)) : nullptr;
                    const std::string text = label != nullptr ? label : "";
                    return text.size() >= ending.size() && text.compare(text.size() - ending.size(), ending.size(), ending) == 0;
                });
                if (!IsPlaced(button)) break;
                ClickWidgetOf(dialog, button);
                step = Step::NameTheFile;
                break;
            }
            case Step::Print:
                // Once the dialog names the file chosen.
                if (!otherFile.empty() && ProposedFile(dialog) != "file://" + otherFile) break;
                if (ClickResponseButton(dialog, GTK_RESPONSE_OK)) step = Step::Printing;
                break;
            default: break;
            }
        });
        timer.Start(100);
        CWxPrintHost host(nullptr);
        EXPECT_EQ(host.Print(*job), PrintOutcome::Printed);
        timer.Stop();
        return proposed;
    };

    EXPECT_EQ(print(""), "file://" + first.File("output.pdf"));
    EXPECT_TRUE(fs::exists(first.File("output.pdf")));
    EXPECT_EQ(tessra::LastUsedFolder(tessra::kPrintFiles, ""), first.Path().string());

    EXPECT_EQ(print(second.File("words.pdf")), "file://" + first.File("output.pdf"));
    EXPECT_TRUE(fs::exists(second.File("words.pdf")));
    EXPECT_EQ(tessra::LastUsedFolder(tessra::kPrintFiles, ""), second.Path().string());

    // The third print starts where the second went (the file moved away meanwhile, so that GTK does
    // not ask whether to replace it).
    fs::rename(second.File("words.pdf"), second.File("kept.pdf"));
    EXPECT_EQ(print(""), "file://" + second.File("words.pdf"));
    EXPECT_TRUE(fs::exists(second.File("words.pdf")));
    EXPECT_EQ(tessra::LastUsedFolder(tessra::kPrintFiles, ""), second.Path().string());
}

}  // namespace
