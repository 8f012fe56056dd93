#pragma once
// The print job of entries: a list of entries printed as flashcards or as a list, page by page.
// CEntryPrintJob is the document that a print host lays out and prints; PrintEntries runs the whole
// job through the host (print dialog, pages, error messages).

#include "base/clock.h"
#include "base/log_font.h"
#include "model/entry_printer.h"
#include "model/print_host.h"
#include "model/stack_entry.h"

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

class CEntryPrintJob final : public IPrintDocument {
public:
    // Copies the entries (null pointers are skipped) and the print fonts set now, so that the job
    // can be laid out again later, as a preview does. The title prints below the heading of the
    // first list page; flashcards print neither heading nor title.
    CEntryPrintJob(const std::vector<CStackEntry*>& entries, int mode, std::string heading, std::string title,
                   tessra::Seconds time);

    std::string GetName() const override { return "Stack!"; }
    int Paginate(IPrintSurface& surface) override;
    void PrintPage(IPrintSurface& surface, int page) override;

    int GetPageCount() const { return static_cast<int>(m_pages.size()); }
    // The entries of a page (from 1) of the last pagination: [first, end) of the job's entries.
    std::size_t GetFirstEntry(int page) const;
    std::size_t GetEndEntry(int page) const;
    // True when the last pagination met a page without area; nothing can be printed then.
    bool IsPageUnusable() const { return m_pageUnusable; }

    // The heading line of a list page: the heading, 15 blanks, "5.3.2026  09:07  Page 3" in local time.
    static std::string FormatHeading(const std::string& heading, tessra::Seconds time, int page);

private:
    struct PageRange {
        std::size_t first = 0;
        std::size_t end = 0;
        bool withTitle = false;
    };

    bool ScalePage(IPrintSurface& surface) const;
    std::size_t LayPage(IPrintSurface& surface, int page, std::size_t first, std::size_t end, bool withTitle);

    std::vector<CStackEntry> m_entries;
    int m_mode;
    std::string m_heading;
    std::string m_title;
    tessra::Seconds m_time;
    EntryPrintFonts m_fonts;
    std::vector<PageRange> m_pages;
    bool m_pageUnusable = false;
};

// Prints the entries (not owned) as flashcards (mode 0) or as a list (mode 1) on a printer that the
// user chooses through the host, with the wait cursor shown. font0 to font2 are the records of
// attributes 0 to 2 (null or of height 0: the general font); the comment always prints in the
// general font. Lists pass a heading and a title, flashcards empty ones. Failures are shown with ShowPrintError; a cancelled print
// dialog ends the job quietly. An empty list, or an unknown mode, prints nothing and asks nothing.
void PrintEntries(IPrintHost& host, const std::vector<CStackEntry*>& entries, int mode, const tessra::LogFont* font0,
                  const tessra::LogFont* font1, const tessra::LogFont* font2, const std::string& heading,
                  const std::string& title);

// The job PrintEntries prints, made with the same fonts (for a print preview): the print fonts are
// set as PrintEntries sets them, and the job takes the clock's time now.
std::shared_ptr<CEntryPrintJob> MakeEntryPrintJob(const std::vector<CStackEntry*>& entries, int mode,
                                                  const tessra::LogFont* font0, const tessra::LogFont* font1,
                                                  const tessra::LogFont* font2, const std::string& heading,
                                                  const std::string& title);

// The message box of a failed print step; the caption carries the system's error number.
void ShowPrintError(const std::string& message, int errorNumber);

// The texts of the print errors.
extern const char kPrintErrorNoDevice[];
extern const char kPrintErrorStartDoc[];
extern const char kPrintErrorStartPage[];
extern const char kPrintErrorEndPage[];
extern const char kPrintErrorPageTooSmall[];
