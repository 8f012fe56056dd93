// EDICT lines over arbitrary bytes: the entry's getters, the split of a line held in Shift-JIS, the
// test of the entry shape on every line (also of a line that comes in two pieces), and the check of
// a file's head that the setup and the reader make.

#include "base/code_page.h"
#include "dictionary/edict_entry.h"
#include "dictionary/edict_head_check.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <fcntl.h>
#include <string>
#include <string_view>
#include <unistd.h>

namespace {

const std::string& FilePath()
{
    static const std::string path = "/tmp/tessra-fuzz-edict-line-" + std::to_string(::getpid());
    return path;
}

// Some line of the text (without its line end) has the entry shape.
bool HoldsEdictLine(std::string_view text)
{
    for (std::size_t start = 0; start <= text.size();) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (IsEdictLine(line)) return true;
        start = end + 1;
    }
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const bool once = [] {
        (void)FilePath();  // made before the handler that uses it at exit, so destroyed after it
        std::atexit([] { std::remove(FilePath().c_str()); });
        return true;
    }();
    (void)once;
    const std::string line(reinterpret_cast<const char*>(data), size);
    CEdictEntry entry(line);
    (void)entry.GetKanji();
    (void)entry.GetReading();
    (void)entry.GetMeaning(true);
    (void)entry.GetMeaning(false);
    (void)entry.GetTypes();
    (void)entry.IsCommon();
    (void)entry.MatchesTerm("water");
    (void)entry.RemoveOwnTags();
    (void)SplitEdictLine(line, tessra::kCodePageShiftJis);
    (void)SplitEdictLine(line, tessra::kCodePageGbk);
    // A line of the entry shape has a headword before its first blank and ends its glosses.
    if (IsEdictLine(line) && (entry.GetKanji().GetEncoding() != kEncodingEuc || line.back() != '/')) __builtin_trap();
    // Cut anywhere, the line is judged as a whole.
    CEdictLineCheck pieces;
    const std::size_t cut = size == 0 ? 0 : data[0] % (size + 1);
    pieces.Feed(std::string_view(line).substr(0, cut));
    pieces.Feed(std::string_view(line).substr(cut));
    if (pieces.Passes() != IsEdictLine(line)) __builtin_trap();

    // The input as a file: taken as a dictionary only when one of its lines has the entry shape.
    std::FILE* file = std::fopen(FilePath().c_str(), "wb");
    if (file == nullptr) return 0;
    std::fwrite(line.data(), 1, line.size(), file);
    std::fclose(file);
    const int fd = ::open(FilePath().c_str(), O_RDONLY);
    if (fd < 0) return 0;
    const bool taken = EdictHeadProblem(fd).empty();
    ::close(fd);
    if (taken && !HoldsEdictLine(line)) __builtin_trap();
    return 0;
}
