// The demo document that the program ships and opens at its first start: a document as the
// program itself writes it (Shift-JIS, CR LF, the v2.0 header), with a few lessons of Japanese
// words, their readings and meanings, and the meaning in a Western font.

#include "base/code_page.h"
#include "model/document_file.h"
#include "model/lesson_row.h"
#include "model/level_stack.h"
#include "model/stack_entry.h"
#include "model/stack_file.h"
#include "tests/support/fake_prompter.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

namespace tessra::test {
namespace {

const std::string kDemoPath = std::string(TESSRA_TESTS_DIR) + "/../resources/demo/Tessra demo.tsq";

std::string ReadBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

bool HasNonAscii(const std::string& text)
{
    for (const char c : text) {
        if (static_cast<unsigned char>(c) >= 0x80) return true;
    }
    return false;
}

TEST(DemoDocument, IsADocumentAsTheProgramWritesIt)
{
    const std::string bytes = ReadBytes(kDemoPath);
    ASSERT_FALSE(bytes.empty()) << kDemoPath;
    EXPECT_EQ(bytes.rfind("#Tessra file format v2.0\r\n", 0), 0u);
    for (std::size_t i = bytes.find('\n'); i != std::string::npos; i = bytes.find('\n', i + 1)) {
        ASSERT_TRUE(i > 0 && bytes[i - 1] == '\r') << "bare LF at byte " << i;
    }

    ScopedFakePrompter prompter;
    CStackFile file;
    ASSERT_TRUE(LoadDocumentFile(file, kDemoPath));
    EXPECT_TRUE(prompter->messages.empty());
    ASSERT_GE(file.GetLessons().size(), 3u);
    for (const auto& lesson : file.GetLessons()) {
        SCOPED_TRACE(lesson->GetName());
        // Japanese names and words in Shift-JIS: they read back as the same text.
        EXPECT_TRUE(HasNonAscii(lesson->GetName()));
        EXPECT_FALSE(CodePageToUtf8(kCodePageShiftJis, lesson->GetName()).empty());
        int entries = 0;
        for (int level = 1; level <= 5; ++level) {
            for (const CStackEntry* entry : lesson->FindStack(level)->GetEntries()) {
                ++entries;
                EXPECT_TRUE(HasNonAscii(entry->GetAttr1()));
                EXPECT_TRUE(HasNonAscii(entry->GetAttr2()));  // the reading in kana
                EXPECT_FALSE(entry->GetAttr3().empty());     // the meaning
                const std::string reading = CodePageToUtf8(kCodePageShiftJis, entry->GetAttr2());
                EXPECT_EQ(Utf8ToCodePage(kCodePageShiftJis, reading), entry->GetAttr2());
            }
        }
        EXPECT_GE(entries, 5);
    }

    // Saved again by the program, the file stays byte for byte the same.
    TempFolder folder;
    const std::string copy = folder.File("copy.tsq");
    ASSERT_TRUE(SaveDocumentFile(file, copy));
    EXPECT_EQ(ReadBytes(copy), bytes);
}

// The demo teaches the habit of a Western font for the meaning: its third attribute (the
// translation) has a font of its own in the Western character set, so that its field takes English
// as typed while kana typing is on; the word and its reading keep the general, Japanese font.
TEST(DemoDocument, TheMeaningHasAWesternFontTheWordAndReadingAJapaneseOne)
{
    ScopedFakePrompter prompter;
    CStackFile file;
    ASSERT_TRUE(LoadDocumentFile(file, kDemoPath));
    EXPECT_EQ(file.GetAttrName(2), "Meaning");
    ASSERT_TRUE(file.HasAttrFont(2));
    EXPECT_EQ(file.GetAttrFont(2).charset, tessra::kAnsiCharset);
    for (const int i : {0, 1}) {
        EXPECT_FALSE(file.HasAttrFont(i)) << i;
        EXPECT_EQ(file.GetAttrFont(i).charset, tessra::kShiftJisCharset) << i;
    }
}

}  // namespace
}  // namespace tessra::test
