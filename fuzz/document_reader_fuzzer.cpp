// Feeds bytes to the document reader. A damaged document must give exactly one message and open
// nothing; a document that reads must write, read back and write the same bytes again. The entry
// records are also read from memory and from a plain stream, which must agree.

#include "base/clock.h"
#include "base/prompter.h"
#include "fuzz/counting_prompter.h"
#include "base/windows_text.h"
#include "model/document_scan.h"
#include "model/format_version.h"
#include "model/stack_entry.h"
#include "model/stack_file.h"

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>

namespace {

// Aborts rather than asserts, so a broken rule stops the run in builds with NDEBUG too.
void Check(bool condition)
{
    if (!condition) std::abort();
}


// The same object that is installed as the program's prompter, kept here so that each input can
// reset and read its message count.
std::shared_ptr<CountingPrompter> g_prompter;

std::string Saved(CStackFile& file)
{
    std::ostringstream out;
    file.Save(out, true);
    return out.str();
}

// What one read left behind, both the stream's flags and the entry's fields, so that two readers
// can be compared after a failure as well as after a success.
struct RecordResult {
    bool good = false;
    bool eof = false;
    bool fail = false;
    std::string fields[CStackEntry::kAttributeCount];
    std::int64_t date = 0;
    int successes = 0;
    int failures = 0;
};

RecordResult ReadRecord(std::istream& in)
{
    CStackEntry entry;
    // Values set before the read show whether a read that stops early keeps or clears old fields;
    // both readers must do the same.
    entry.SetAttr1("before");
    entry.SetRefreshDate(7);
    entry.Read(in);
    RecordResult result;
    result.good = in.good();
    result.eof = in.eof();
    result.fail = in.fail();
    for (int i = 0; i < CStackEntry::kAttributeCount; ++i) result.fields[i] = entry.GetAttribute(i);
    result.date = entry.GetRefreshDate();
    result.successes = entry.GetSuccesses();
    result.failures = entry.GetFailures();
    return result;
}

void CheckRecordReadersAgree(const std::string& bytes)
{
    std::istringstream plain(bytes);
    const RecordResult fromStream = ReadRecord(plain);
    // Asked of the buffer because tellg gives -1 once the stream has failed, and the positions
    // must agree for damaged records too.
    const auto streamPosition = plain.rdbuf()->pubseekoff(0, std::ios_base::cur, std::ios_base::in);

    tessra::MemoryReadBuffer buffer(bytes);
    std::istream memory(&buffer);
    const RecordResult fromMemory = ReadRecord(memory);

    Check(fromStream.good == fromMemory.good && fromStream.eof == fromMemory.eof && fromStream.fail == fromMemory.fail);
    for (int i = 0; i < CStackEntry::kAttributeCount; ++i) Check(fromStream.fields[i] == fromMemory.fields[i]);
    Check(fromStream.date == fromMemory.date);
    Check(fromStream.successes == fromMemory.successes && fromStream.failures == fromMemory.failures);
    Check(static_cast<std::size_t>(streamPosition) == buffer.Offset());
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // A fixed time zone and clock keep results the same on every machine and run, so an input that
    // fails can be replayed.
    setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
    tessra::InstallClock(std::make_shared<tessra::FixedClock>(1711879200));
    g_prompter = std::make_shared<CountingPrompter>();
    tessra::InstallPrompter(g_prompter);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // As the document reads a file: its Windows line ends become LF first.
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const std::string text = tessra::FromWindowsLineEnds(bytes);
    // This is a global, so it is set before each input; otherwise one input's outcome could depend
    // on the one before.
    CurrentFormat = kFormatV20;
    g_prompter->messages = 0;

    CStackFile file;
    if (!file.LoadText(text)) {
        Check(g_prompter->messages == 1);
        Check(file.GetLessons().empty());
    } else {
        Check(g_prompter->messages == 0);
        file.RefreshAll(false);
        const std::string first = Saved(file);
        CStackFile again;
        Check(again.LoadText(first));
        // Compared with the first document, since equal bytes from the two saves would not reveal
        // an entry that the first save had already dropped.
        Check(again.GetEntryCount() == file.GetEntryCount());
        // The saves are compared with each other and not with the input, which may be a valid
        // document written differently.
        Check(Saved(again) == first);
    }

    // Takes the raw bytes, so carriage returns reach the record readers, and runs whether or not
    // the document loaded.
    CheckRecordReadersAgree(bytes);
    CurrentFormat = kFormatV20;
    return 0;
}
