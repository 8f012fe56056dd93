// Feeds bytes to the entry-record reader as the stack reader does: records one after the other,
// each behind its 0x1E. Every record that reads must write and read back to the same fields in
// the version chosen by the first byte.

#include "base/clock.h"
#include "model/format_version.h"
#include "model/stack_entry.h"

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>

namespace {

void Check(bool condition)
{
    if (!condition) std::abort();
}

void CheckRoundTrip(const CStackEntry& entry)
{
    std::stringstream stream;
    entry.Write(stream);
    Check(stream.get() == 0x1E);
    CStackEntry back;
    Check(static_cast<bool>(back.Read(stream)));
    for (int i = 0; i < CStackEntry::kAttributeCount; ++i) Check(back.GetAttribute(i) == entry.GetAttribute(i));
    Check(back.GetRefreshDate() == entry.GetRefreshDate());
    const bool counted = CurrentFormat == kFormatV20;
    Check(back.GetSuccesses() == (counted ? entry.GetSuccesses() : 0));
    Check(back.GetFailures() == (counted ? entry.GetFailures() : 0));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
    tessra::InstallClock(std::make_shared<tessra::FixedClock>(1711879200));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0) return 0;
    const char* formats[] = {kFormatV10, kFormatV11, kFormatV20};
    CurrentFormat = formats[data[0] % 3];
    const std::string bytes(reinterpret_cast<const char*>(data) + 1, size - 1);

    std::istringstream in(bytes);
    for (;;) {
        in >> std::ws;
        if (in.peek() != 0x1E) break;
        in.get();
        CStackEntry entry;
        if (!entry.Read(in)) break;
        CheckRoundTrip(entry);
        (void)entry.GetTestStateText();
        (void)entry.TestStateTooltip();
        (void)entry.GetFailurePercent();
    }

    // The test-state text comes from the user as well.
    CStackEntry typed;
    if (typed.SetTestStateText(bytes)) CheckRoundTrip(typed);

    CurrentFormat = kFormatV20;
    return 0;
}
