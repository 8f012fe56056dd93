// Feeds arbitrary bytes to the colour-mode set reader, as the options block of a document (both
// versions). Whatever a successful read accepted must write and read back unchanged.

#include "base/prompter.h"
#include "fuzz/counting_prompter.h"
#include "model/color_mode_parameter.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>

namespace {

std::string Blocks(const CColorModeParameter& set)
{
    std::ostringstream out;
    set.WriteAll(out);
    return out.str();
}

void ReadAndCheck(const std::string& text, int version)
{
    CColorModeParameter set;
    std::istringstream in(text);
    if (!set.ReadAll(in, version))
        return;

    // An accepted set holds only what the program can show and write again.
    for (int id = 101; id <= 105; ++id) {
        const CColorMode* mode = set.GetColorMode(id);
        if (mode == nullptr || mode->GetId() != id || !CColorModeParameter::Clone(*mode))
            std::abort();
        (void)mode->GetText(CColorMode::kDetails);
        (void)mode->GetTooltip(0.5);
        (void)mode->GetFraction(7);
    }
    const std::string written = Blocks(set);
    CColorModeParameter again;
    std::istringstream reread(written);
    if (!again.ReadAll(reread, 2) || Blocks(again) != written)
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const bool installed = [] {
        tessra::InstallPrompter(std::make_shared<CountingPrompter>());
        return true;
    }();
    (void)installed;

    const std::string text(reinterpret_cast<const char*>(data), size);
    ReadAndCheck(text, 1);
    ReadAndCheck(text, 2);
    return 0;
}
