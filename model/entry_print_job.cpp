/*
 * Lays entries out in two passes that share one routine. Paginate runs LayPage on a measuring
 * surface and records the range of entries each page takes; PrintPage, which needs those ranges,
 * runs it again to draw them. Both first put the job's own font copy back into CEntryPrinter,
 * whose fonts are class-wide and change with each layout. PrintEntries builds the job, hands it to
 * the host and shows at most one error message.
 */
#include "model/entry_print_job.h"

#include "base/prompter.h"
#include "model/general_font.h"
#include "model/wait_cursor.h"

#include <cstdio>
#include <ctime>
#include <utility>

const char kPrintErrorNoDevice[] = "device context on default printer error";
const char kPrintErrorStartDoc[] = "StartDoc() failed.";
const char kPrintErrorStartPage[] = "StartPage() failed.";
const char kPrintErrorEndPage[] = "EndPage() failed.";
const char kPrintErrorPageTooSmall[] = "The page is too small to print on.";

namespace {

// The entries printed as heading and title rows.
CStackEntry MakeHeadingRow(const std::string& text)
{
    // The id 1 makes CEntryPrinter draw a full-width heading with a rule below instead of columns.
    CStackEntry row(nullptr, 1);
    row.SetAttr1(text);
    return row;
}

}  // namespace

// The fonts are copied from CEntryPrinter here, so they must be set before the job is built. Page
// ranges index m_entries, which lacks the null entries of the caller's list.
CEntryPrintJob::CEntryPrintJob(const std::vector<CStackEntry*>& entries, int mode, std::string heading,
                               std::string title, tessra::Seconds time)
    : m_mode(mode), m_heading(std::move(heading)), m_title(std::move(title)), m_time(time),
      m_fonts(CEntryPrinter::GetPrintFontSet())
{
    m_entries.reserve(entries.size());
    for (const CStackEntry* entry : entries) {
        if (entry) m_entries.push_back(*entry);
    }
}

std::string CEntryPrintJob::FormatHeading(const std::string& heading, tessra::Seconds time, int page)
{
    const std::time_t t = static_cast<std::time_t>(time);
    std::tm local{};
    localtime_r(&t, &local);
    char stamp[64];
    std::snprintf(stamp, sizeof stamp, "%d.%d.%d  %02d:%02d  Page %d", local.tm_mday, local.tm_mon + 1,
                  local.tm_year + 1900, local.tm_hour, local.tm_min, page);
    return heading + std::string(15, ' ') + stamp;
}

// An unknown page gives 0 here and in GetEndEntry, together the empty range [0, 0).
std::size_t CEntryPrintJob::GetFirstEntry(int page) const
{
    return page >= 1 && page <= GetPageCount() ? m_pages[static_cast<std::size_t>(page - 1)].first : 0;
}

std::size_t CEntryPrintJob::GetEndEntry(int page) const
{
    return page >= 1 && page <= GetPageCount() ? m_pages[static_cast<std::size_t>(page - 1)].end : 0;
}

bool CEntryPrintJob::ScalePage(IPrintSurface& surface) const
{
    // The scale returns to 1 before the size is read, because PageScale works from the unscaled
    // page. A flashcard page of 350 x 900 against the minimum of 700 x 900 gives 0.5.
    surface.SetScale(1.0);
    const double scale = CEntryPrinter::PageScale(surface.GetPageSize(), m_mode);
    if (scale <= 0.0) return false;
    if (scale < 1.0) surface.SetScale(scale);
    return true;
}

// Returns the index after the last entry the page took. On a 2100 x 2970 page 3 columns and 3 rows
// hold 9 cards: with 20 entries from 0, the ninth card answers 0 and next is 9.
std::size_t CEntryPrintJob::LayPage(IPrintSurface& surface, int page, std::size_t first, std::size_t end,
                                    bool withTitle)
{
    int items = 0;
    if (m_mode == kPrintAsList) {
        // The heading must be item 0, the index at which CEntryPrinter resets its list position
        // for a new page. Entries then start at item 1, or at item 2 below a title.
        CEntryPrinter::PrintPage(MakeHeadingRow(FormatHeading(m_heading, m_time, page)), surface, m_mode, items++);
        if (withTitle) CEntryPrinter::PrintPage(MakeHeadingRow(m_title), surface, m_mode, items++);
    }
    std::size_t next = first;
    while (next < end) {
        const int result =
            CEntryPrinter::PrintPage(m_entries[next], surface, m_mode, items + static_cast<int>(next - first));
        // An entry that does not fit was not drawn, so next stays on it and it opens the following
        // page. A result of 0 means drawn and page full, so that entry is counted first.
        if (result == CEntryPrinter::kItemDoesNotFit) break;
        ++next;
        if (result == 0) break;
    }
    return next;
}

int CEntryPrintJob::Paginate(IPrintSurface& surface)
{
    m_pages.clear();
    m_pageUnusable = false;
    if (m_mode != kPrintAsFlashcards && m_mode != kPrintAsList) return 0;

    CEntryPrinter::SetPrintFontSet(m_fonts);
    CMeasuringPrintSurface measuring(surface);
    bool withTitle = m_mode == kPrintAsList && !m_title.empty();
    std::size_t first = 0;
    while (first < m_entries.size()) {
        if (!ScalePage(measuring)) {
            m_pageUnusable = true;
            m_pages.clear();
            return 0;
        }
        // The page is not in m_pages yet, hence the plus one; the measured heading must carry the
        // number PrintPage will draw.
        std::size_t next = LayPage(measuring, GetPageCount() + 1, first, m_entries.size(), withTitle);
        if (next == first) next = first + 1;  // every page takes at least one entry
        m_pages.push_back({first, next, withTitle});
        first = next;
        withTitle = false;
    }
    return GetPageCount();
}

void CEntryPrintJob::PrintPage(IPrintSurface& surface, int page)
{
    if (page < 1 || page > GetPageCount()) return;
    CEntryPrinter::SetPrintFontSet(m_fonts);
    if (!ScalePage(surface)) return;
    const PageRange& range = m_pages[static_cast<std::size_t>(page - 1)];
    LayPage(surface, page, range.first, range.end, range.withTitle);
}

void ShowPrintError(const std::string& message, int errorNumber)
{
    tessra::PromptRequest request;
    request.text = message;
    request.caption = "printting Stack! Error " + std::to_string(errorNumber);
    request.buttons = tessra::PromptButtons::Ok;
    request.icon = tessra::PromptIcon::Error;
    tessra::Prompter().MessageBox(request);
}

std::shared_ptr<CEntryPrintJob> MakeEntryPrintJob(const std::vector<CStackEntry*>& entries, int mode,
                                                  const tessra::LogFont* font0, const tessra::LogFont* font1,
                                                  const tessra::LogFont* font2, const std::string& heading,
                                                  const std::string& title)
{
    // The general font goes first: SetPrintFonts copies it for null records, and the job's
    // constructor then copies the whole set.
    CEntryPrinter::SetGeneralLogFont(GeneralFont());
    CEntryPrinter::SetPrintFonts(font0, font1, font2, nullptr);
    return std::make_shared<CEntryPrintJob>(entries, mode, heading, title, tessra::Clock().Now());
}

void PrintEntries(IPrintHost& host, const std::vector<CStackEntry*>& entries, int mode, const tessra::LogFont* font0,
                  const tessra::LogFont* font1, const tessra::LogFont* font2, const std::string& heading,
                  const std::string& title)
{
    CWaitCursor wait;
    const std::shared_ptr<CEntryPrintJob> job = MakeEntryPrintJob(entries, mode, font0, font1, font2, heading, title);
    bool anyEntry = false;
    // A list of nothing but null pointers counts as empty. The class-wide fonts have already been
    // set by then.
    for (const CStackEntry* entry : entries) anyEntry = anyEntry || entry != nullptr;
    if (!anyEntry || (mode != kPrintAsFlashcards && mode != kPrintAsList)) return;

    const PrintOutcome outcome = host.Print(*job);
    // Checked before the outcome, so that a page without area gets its own message.
    if (job->IsPageUnusable()) {
        ShowPrintError(kPrintErrorPageTooSmall, host.GetLastErrorNumber());
        return;
    }
    switch (outcome) {
    case PrintOutcome::Printed:
    case PrintOutcome::Cancelled:
        break;
    case PrintOutcome::NoDevice:
        ShowPrintError(kPrintErrorNoDevice, host.GetLastErrorNumber());
        break;
    case PrintOutcome::StartDocFailed:
        ShowPrintError(kPrintErrorStartDoc, host.GetLastErrorNumber());
        break;
    case PrintOutcome::StartPageFailed:
        ShowPrintError(kPrintErrorStartPage, host.GetLastErrorNumber());
        break;
    case PrintOutcome::EndPageFailed:
        ShowPrintError(kPrintErrorEndPage, host.GetLastErrorNumber());
        break;
    }
}
