/*
 * Checks what the current language support reads from the real system clipboard. The Japanese
 * service turns Unicode text into Shift-JIS bytes and joins its lines, while the plain service
 * uses the system's code page and keeps line breaks. Language support, profile and system language
 * are global, so the fixture sets them before a test, then empties the clipboard and resets the
 * support afterwards.
 */
#include "dictionary/wx/japanese_support.h"

#include "base/code_page.h"
#include "base/profile.h"
#include "japanese/code_page_helpers.h"

#include <gtest/gtest.h>
#include <wx/clipbrd.h>
#include <wx/dataobj.h>

namespace {

// The clipboard takes ownership of the data object, so it is not deleted here. A failed ASSERT
// leaves only this helper, not the calling test.
void PutText(const wxString& text)
{
    wxClipboardLocker lock;
    ASSERT_FALSE(!lock);
    wxTheClipboard->SetData(new wxTextDataObject(text));
}

void ClearClipboard()
{
    wxClipboardLocker lock;
    wxTheClipboard->Clear();
}

class ClipboardTextTest : public testing::Test {
protected:
    void SetUp() override
    {
        ResetLanguageSupport();
        tessra::InstallProfile(nullptr);
        SetSystemLanguageId(kLangEnglishUs);
    }
    void TearDown() override
    {
        ClearClipboard();
        ResetLanguageSupport();
        SetSystemLanguageId(0);
    }
};

// Unicode clipboard text comes back in the general font's code page, its lines joined; the answer
// tells whether characters that the code page cannot hold were left out.
TEST_F(ClipboardTextTest, JapaneseSupportReadsShiftJisWithJoinedLines)
{
    CJapaneseSupport::Create();
    const auto support = GetLanguageSupport();
    struct Case {
        wxString clipboard;
        std::string expected;
        bool leftOut;
    };
    // In the first row the line break and the two blanks after it both go, leaving "ab". In the
    // last, only 日 has Shift-JIS bytes (93 FA), so leftOut is true.
    const Case cases[] = {
        {wxS("a\r\n  b"), "ab", false},
        {wxS("a\n  b"), "ab", false},
        {wxS("\u65E5\u672C\n \u8A9E"), "\x93\xFA\x96\x7B\x8C\xEA", false},  // 日本 / 語
        {wxS("\u2460\u9AD9"), "\x87\x40\xFB\xFC", false},                     // ① 髙
        {wxS("\u65E5\U0001F600\uD55C"), "\x93\xFA", true},                     // 日, an emoji, 한
    };
    for (const Case& c : cases) {
        PutText(c.clipboard);
        EXPECT_TRUE(support->IsClipboardTextAvailable());
        const tessra::IncomingText incoming = support->GetClipboardText();
        EXPECT_EQ(incoming.text, c.expected);
        EXPECT_EQ(incoming.leftOut, c.leftOut) << c.expected;
    }
}

TEST_F(ClipboardTextTest, PlainServiceReadsTheSystemCodePage)
{
    PutText(wxS("caf\u00E9\nnext"));
    // U+00E9 becomes the single byte E9, and the line feed stays.
    EXPECT_EQ(GetLanguageSupport()->GetClipboardText().text, "caf\xE9\nnext");
}

TEST_F(ClipboardTextTest, EmptyClipboardGivesNoText)
{
    CJapaneseSupport::Create();
    ClearClipboard();
    EXPECT_EQ(GetLanguageSupport()->GetClipboardText().text, "");
    EXPECT_FALSE(GetLanguageSupport()->IsClipboardTextAvailable());
}

}  // namespace
