/*
 * Turns the counts of imports and exports into messages, and stays silent when nothing was
 * skipped, refused or lost. The Report functions each show one result at once. CFilesImportReport
 * instead gathers lines from Refused and Imported over many files, and Show puts them into a
 * single box at the end.
 */
#include "model/exchange_report.h"

#include "base/incoming_text.h"
#include "base/prompter.h"

namespace {

std::string Entries(int count)
{
    return std::to_string(count) + (count == 1 ? " entry" : " entries");
}

std::string Lines(int count)
{
    return std::to_string(count) + (count == 1 ? " line was" : " lines were");
}

// "1 entry was imported", "2 entries were exported".
std::string EntriesWere(int count, const std::string& done)
{
    return (count == 1 ? "1 entry was " : Entries(count) + " were ") + done;
}

// "2 entries lost characters ...": the entries imported without the characters that the code page
// of a field (its column's font) cannot hold, or exported without those that the file's cannot.
std::string LeftOutText(int entries, const std::string& codePage = "a field's code page")
{
    // Ends without punctuation, since callers add a full stop or a colon and a list of files.
    return Entries(entries) + " lost characters that " + codePage + " cannot hold (they were left out)";
}

}  // namespace

void ReportImport(const CLevelStack::ImportResult& result)
{
    // A file with no entries and no skipped lines also ends here, without a message.
    if (result.skipped == 0 && result.leftOut == 0) return;
    if (result.added == 0) {
        tessra::ShowMessage("The file holds no entries in the chosen format. Nothing was imported.", "Import",
                            tessra::PromptIcon::Error);
        return;
    }
    // With 3 added, 1 skipped and 2 left out: "3 entries were imported; 1 line was not in the
    // chosen format and skipped; 2 entries lost characters ...".
    std::string text = EntriesWere(result.added, "imported");
    if (result.skipped > 0) text += "; " + Lines(result.skipped) + " not in the chosen format and skipped";
    if (result.leftOut > 0) text += "; " + LeftOutText(result.leftOut);
    tessra::ShowMessage(text + ".", "Import", tessra::PromptIcon::Warning);
}

void ReportLeftOutEntries(int entries)
{
    if (entries > 0) tessra::ShowMessage(LeftOutText(entries) + ".", tessra::kLeftOutCaption, tessra::PromptIcon::Warning);
}

void ReportExport(const CLevelStack::ExportResult& result)
{
    if (result.leftOut == 0) return;
    tessra::ShowMessage(EntriesWere(result.written, "exported") + "; " +
                            LeftOutText(result.leftOut, "the file's code page") + ".",
                        "Export", tessra::PromptIcon::Warning);
}

void CFilesImportReport::Refused(const std::string& path, const std::string& reason)
{
    // Each line brings its own leading line break, so the list can follow the colon that Show
    // writes.
    m_refused += "\n" + tessra::ToPromptText(path) + ": " + reason + ".";
    ++m_refusedFiles;
}

void CFilesImportReport::Imported(const std::string& fileName, const CLevelStack::ImportResult& result)
{
    if (result.leftOut == 0) return;
    m_leftOut += "\n" + tessra::ToPromptText(fileName) + ": " + Entries(result.leftOut);
    m_leftOutEntries += result.leftOut;
}

void CFilesImportReport::Show() const
{
    // The total heads the per-file lines. Losses alone give a warning; with any refused file they
    // follow its list after a blank line, under the error icon.
    const std::string leftOut = m_leftOutEntries == 0 ? std::string() : LeftOutText(m_leftOutEntries) + ":" + m_leftOut;
    if (m_refusedFiles == 0) {
        if (!leftOut.empty()) tessra::ShowMessage(leftOut, "Import", tessra::PromptIcon::Warning);
        return;
    }
    // The other files are imported; the refused ones are named together.
    const std::string files = m_refusedFiles == 1 ? "the file" : std::to_string(m_refusedFiles) + " files";
    tessra::ShowMessage("Can't import " + files + ":" + m_refused + (leftOut.empty() ? "" : "\n\n" + leftOut), "Error",
                        tessra::PromptIcon::Error);
}
