// Writing the document text, and the question before a file changes its format version.

#include "model/stack_file.h"

#include "base/prompter.h"
#include "model/format_version.h"
#include "model/lesson_row.h"

#include <algorithm>

namespace {

// Writes the file as text: the format version line, the options as keywords with their values,
// then the lessons. Save settles the version first and stores it in CurrentFormat, which Write
// reads for both the header and the lesson layout. CurrentFormat must therefore hold the wanted
// version before Write runs.
constexpr char kNameSeparator = '\x1D';

// Uses unformatted output, so a width or fill set on the stream does not alter the text.
void Put(std::ostream& out, const std::string& text)
{
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
}

// Each value is followed by a space and the whole list by one more, so 1 and 2 become "1 2" with
// two spaces behind.
std::string Numbers(const std::array<int, CStackFile::kAttributeCount>& values)
{
    std::string text;
    for (const int value : values) text += std::to_string(value) + ' ';
    return text + ' ';
}

}  // namespace

void CStackFile::Save(std::ostream& out, bool useLatest)
{
    const std::string target = useLatest ? std::string(kFormatV20) : CurrentFormat;
    if (m_version != target) {
        const std::string question =
            target == kFormatV20
                ? "To store the new statistical data of Tessra 2.0, this file must be converted to the new format.\n"
                  "The new file format can only be opened with Tessra 2.0 beta 5 or higher.\n\n"
                  "Press YES to convert file format and save statistics, NO to keep the old file format and "
                  "ignore statistics.\n"
                : "Saving in different version.";
        const tessra::PromptAnswer answer = tessra::Prompter().MessageBox(
            {question, "Convert file", tessra::PromptButtons::YesNo, tessra::PromptIcon::Question});
        // Any other answer keeps m_version, and the file is still written, in the format it had.
        if (answer == tessra::PromptAnswer::Yes) m_version = target;
    }
    CurrentFormat = m_version;
    Write(out);
}

void CStackFile::Write(std::ostream& out) const
{
    Put(out, CurrentFormat + '\n');
    WriteOptions(out);
    // Every version other than kFormatV10 gets lesson layout 2.
    const int version = CurrentFormat == kFormatV10 ? 1 : 2;
    for (const auto& lesson : m_lessons) lesson->Write(out, version);
    out.flush();
}

void CStackFile::WriteOptions(std::ostream& out) const
{
    Put(out, "CMDES2 ");
    // Goes straight to the stream, so the options gathered below must be put out after it.
    m_colorModes.WriteAll(out);
    std::string options;
    options += "UnknownAction " + std::to_string(m_unknownAction) + ' ';
    options += "ColorMode " + std::to_string(GetColorModeId()) + ' ';
    options += "TestOrder " + Numbers(m_testOrder);
    options += "TestAutoSize " + Numbers(m_testAutoSize);
    options += "LearnAutoSize " + Numbers(m_learnAutoSize);
    options += "LocalStackSize " + std::to_string(m_localStackSize) + ' ';
    options += "LocalStackFontAutoSize " + std::to_string(m_localStackFontAutoSize) + ' ';
    options += "MatchListSize " + std::to_string(m_matchListSize) + ' ';
    options += "AttrNames ";
    // A separator opens the list and closes each name, so A and B become 0x1D A 0x1D B 0x1D, and
    // names may contain spaces.
    options += kNameSeparator;
    for (const std::string& name : m_attrNames) {
        // A name ends at the next 0x1D, so it must not carry one into the file.
        std::string written = name;
        std::replace(written.begin(), written.end(), kNameSeparator, ' ');
        options += written + kNameSeparator;
    }
    Put(out, options);
    for (int i = 0; i < kAttributeCount; ++i) {
        // An attribute without a font leaves no record. The keyword counts from 1, so index 0 is
        // written as Attr1Font.
        if (!HasAttrFont(i)) continue;
        Put(out, " Attr" + std::to_string(i + 1) + "Font ");
        WriteFontRecord(out, m_attrFonts[Index(i)]);
    }
    Put(out, " Data ");
}
