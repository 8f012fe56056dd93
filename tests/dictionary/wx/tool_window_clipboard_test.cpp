// The dictionary, kanji information and kanji selection windows take the clipboard's text in as a
// paste into a field does: what the general font's code page cannot hold (an emoji, hangul) is left
// out, the rest is taken, and the learner is told once, after the paste.

#include "base/incoming_text.h"
#include "dictionary/dict_file.h"
#include "dictionary/wx/list_creator.h"
#include "japanese/wx/painted_static.h"
#include "japanese/wx/strategy_edit.h"
#include "tests/dictionary/wx/kanji_window_fixture.h"

#include <wx/clipbrd.h>
#include <wx/dataobj.h>

#include <functional>

namespace tessra::test {
namespace {

class ToolWindowClipboardTest : public KanjiWindowTest {
protected:
    void SetUp() override
    {
        KanjiWindowTest::SetUp();
        TESSRA_REQUIRE_FILE(kDebianKanjidic);
        WriteEdictFileInfo(0, EdictInfo(m_folder.Write("edict", Euc("食べる [たべる] /(v1) to eat/\n"))));
        Profile().WriteProfileInt("DictFiles", "EdictCount", 1);
    }

    void TearDown() override
    {
        {
            wxClipboardLocker lock;
            wxTheClipboard->Clear();
        }
        KanjiWindowTest::TearDown();
    }

    TempFolder m_folder;
};

TEST_F(ToolWindowClipboardTest, ClipboardTextThatLeavesSomethingOutIsTakenAndTold)
{
    struct Case {
        const char* window;
        std::function<void()> read;
        std::function<std::string()> taken;  // UTF-8
        const char* expected;
    };
    const Case cases[] = {
        {"dictionary", [this] { m_manager->GetListCreator()->TakeClipboardInput(); },
         [this] { return Utf8FromSjis(m_manager->GetListCreator()->GetQueryField()->GetText()); }, "食べ"},
        {"kanji information", [this] { Info()->PasteFromClipboard(); },
         [this] { return Utf8FromSjis(Info()->GetLargeKanji()->GetWindowCodePageText()); }, "食"},
        {"kanji selection", [this] { Selection()->PasteFromClipboard(); },
         [this] { return Utf8FromSjis(Selection()->GetQueryEdit()->GetText()); }, "食べ"},
    };
    for (const Case& c : cases) {
        m_prompter->messages.clear();
        {
            wxClipboardLocker lock;
            ASSERT_TRUE(!!lock);
            wxTheClipboard->SetData(new wxTextDataObject(wxS("\u98DF\U0001F600\u3079\uD55C")));  // 食, an emoji, べ, 한
        }
        c.read();
        EXPECT_EQ(c.taken(), c.expected) << c.window;
        EXPECT_TRUE(WaitUntil([this] { return !m_prompter->messages.empty(); })) << c.window;
        Settle();
        ASSERT_EQ(m_prompter->messages.size(), 1u) << c.window;
        EXPECT_EQ(m_prompter->messages[0].text, kLeftOutMessage) << c.window;
    }
}

}  // namespace
}  // namespace tessra::test
