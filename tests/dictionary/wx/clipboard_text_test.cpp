#include "dictionary/wx/japanese_support.h"

#include "base/code_page.h"
#include "base/profile.h"
#include "japanese/code_page_helpers.h"

#include <gtest/gtest.h>
#include <wx/clipbrd.h>
#include <wx/dataobj.h>

namespace {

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

// Unicode clipboard text comes back in the general font's code page, its lines joined.
TEST_F(ClipboardTextTest, JapaneseSupportReadsShiftJisWithJoinedLines)
{
    CJapaneseSupport::Create();
    const auto support = GetLanguageSupport();
    struct Case {
        wxString clipboard;
        std::string expected;
    };
    const Case cases[] = {
        {wxS("a\r\n  b"), "ab"},
        {wxS("a\n  b"), "ab"},
        {wxS("\u65E5\u672C\n \u8A9E"), "\x93\xFA\x96\x7B\x8C\xEA"},  // 日本 / 語
        {wxS("\u2460\u9AD9"), "\x87\x40\xFB\xFC"},                     // ① 髙
    };
    for (const Case& c : cases) {
        PutText(c.clipboard);
        EXPECT_TRUE(support->IsClipboardTextAvailable());
        std::string text;
        support->GetClipboardText(text);
        EXPECT_EQ(text, c.expected);
    }
}

TEST_F(ClipboardTextTest, PlainServiceReadsTheSystemCodePage)
{
    PutText(wxS("caf\u00E9\nnext"));
    std::string text;
    GetLanguageSupport()->GetClipboardText(text);
    EXPECT_EQ(text, "caf\xE9\nnext");
}

TEST_F(ClipboardTextTest, EmptyClipboardGivesNoText)
{
    CJapaneseSupport::Create();
    ClearClipboard();
    std::string text = "old";
    GetLanguageSupport()->GetClipboardText(text);
    EXPECT_EQ(text, "");
    EXPECT_FALSE(GetLanguageSupport()->IsClipboardTextAvailable());
}

}  // namespace
