// Which strategy and painters the Japanese language support gives to a window, by its font.

#include "base/code_page.h"
#include "japanese/code_page_helpers.h"
#include "japanese/romaji_table.h"
#include "japanese/wx/cell_text_painter.h"
#include "japanese/wx/code_page_edit_strategy.h"
#include "japanese/wx/edit_host.h"
#include "dictionary/wx/japanese_support.h"
#include "japanese/wx/jpn_edit.h"
#include "japanese/wx/painted_static.h"
#include "japanese/wx/static_text_painter.h"

#include <gtest/gtest.h>
#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>

#include <memory>

namespace {

std::shared_ptr<tessra::Font> MakeFont(int charset)
{
    tessra::LogFont record;
    record.height = -16;
    record.charset = static_cast<unsigned char>(charset);
    record.faceName = charset == tessra::kShiftJisCharset ? "MS Gothic" : "MS Sans Serif";
    return std::make_shared<tessra::Font>(record, tessra::FontHeightUnit::Logical);
}

// The least an edit field is for the factory: a window with a font.
class FakeField : public wxWindow, public CEditHost {
public:
    explicit FakeField(std::shared_ptr<tessra::Font> font) : m_font(std::move(font)) {}
    wxWindow* GetEditWindow() override { return this; }
    bool IsEditCreated() const override { return created; }
    const tessra::Font* GetEditFont() const override { return m_font.get(); }
    unsigned GetEditStyle() const override { return 0; }
    bool HasBorder() const override { return false; }
    int GetFirstVisibleLine() const override { return 0; }
    int GetScrollLineCount() const override { return 1; }
    void SetScrollLineCount(int, int) override {}
    void ScrollEditLines(int) override {}
    void SetCaretPos(const wxPoint&, int) override {}
    wxPoint GetCaretPos() const override { return {}; }
    void ShowCaret(bool) override {}
    bool IsCaretShown() const override { return false; }
    void CaptureEditMouse() override {}
    void ReleaseEditMouse() override {}
    bool created = true;

private:
    std::shared_ptr<tessra::Font> m_font;
};

class EditStrategyFactoryTest : public testing::Test {
protected:
    void TearDown() override
    {
        SetSystemLanguageId(kLangEnglishUs);
        ResetLanguageSupport();
        CRomajiTable::Release();
    }
};

TEST_F(EditStrategyFactoryTest, StrategiesByFontAndSystem)
{
    CJapaneseSupport support;
    FakeField japanese(MakeFont(tessra::kShiftJisCharset));
    FakeField korean(MakeFont(tessra::kHangulCharset));
    FakeField ansi(MakeFont(tessra::kAnsiCharset));

    SetSystemLanguageId(kLangEnglishUs);
    auto strategy = support.CreateEditStrategy(&japanese, 0);
    ASSERT_NE(dynamic_cast<CJpnEdit*>(strategy.get()), nullptr);
    EXPECT_TRUE(strategy->IsActive());
    EXPECT_TRUE(strategy->CanTypeKana());
    EXPECT_EQ(support.CreateEditStrategy(&ansi, 0), nullptr);
    EXPECT_NE(dynamic_cast<CJpnEdit*>(support.CreateEditStrategy(&ansi, 1).get()), nullptr);

    // On a Japanese system a Japanese font is the system's own: the native edit, unless mode 1.
    SetSystemLanguageId(kLangJapanese);
    EXPECT_EQ(support.CreateEditStrategy(&japanese, 0), nullptr);
    EXPECT_NE(dynamic_cast<CJpnEdit*>(support.CreateEditStrategy(&japanese, 1).get()), nullptr);
    strategy = support.CreateEditStrategy(&korean, 0);
    ASSERT_NE(strategy, nullptr);
    EXPECT_EQ(dynamic_cast<CJpnEdit*>(strategy.get()), nullptr);
    EXPECT_EQ(strategy->GetCodePage(), 949);
    EXPECT_FALSE(strategy->CanTypeKana());

    // Before the window exists only mode 1 gives a strategy.
    japanese.created = false;
    SetSystemLanguageId(kLangEnglishUs);
    EXPECT_EQ(support.CreateEditStrategy(&japanese, 0), nullptr);
    EXPECT_NE(support.CreateEditStrategy(&japanese, 1), nullptr);
}

// Typed characters are Unicode: those of the field's code page are inserted as its bytes, control
// characters (C0, DEL, C1) and characters the code page lacks are not.
TEST_F(EditStrategyFactoryTest, TypedCharactersInTheFieldsCodePage)
{
    FakeField field(MakeFont(tessra::kShiftJisCharset));
    field.created = false;  // no window: the strategy edits its model alone
    CCodePageEditStrategy strategy(&field, tessra::kCodePageShiftJis);
    for (const int ch : {int{'a'}, 0x30A2, 0x85, 0x7F, 0x09, 0x00E9, 0xFF71, int{'?'}}) strategy.OnChar(ch);
    std::string text;
    strategy.GetText(text);
    EXPECT_EQ(text, "a\x83\x41\xB1?") << "a, katakana a, half-width a and ?; no C1, DEL, Tab or e-acute";
}

TEST_F(EditStrategyFactoryTest, PaintedLabelsAndCells)
{
    CJapaneseSupport::Create();
    auto* frame = new wxFrame(nullptr, wxID_ANY, wxS("Labels"));
    auto* label = new CPaintedStatic(true);
    label->Create(frame, wxID_ANY, "");
    label->SetFont(MakeFont(tessra::kShiftJisCharset));
    ASSERT_NE(dynamic_cast<CStaticTextPainter*>(label->GetPainter()), nullptr);
    EXPECT_EQ(dynamic_cast<CStaticTextPainter*>(label->GetPainter())->GetCodePage(), 932);
    label->SetFont(MakeFont(tessra::kAnsiCharset));
    EXPECT_EQ(label->GetPainter(), nullptr) << "a label in the system's code page paints itself";
    frame->Destroy();

    // A cell painter measures the text's extent and draws nothing.
    wxBitmap bitmap(200, 100);
    wxMemoryDC dc(bitmap);
    dc.SetFont(MakeFont(tessra::kShiftJisCharset)->GetWxFont());
    CCellTextPainter painter(tessra::kCodePageShiftJis);
    wxRect rect(5, 5, 1000, 20);
    painter.DrawText(dc, rect, tessra::Utf8ToCodePage(932, "\xE6\x97\xA5\xE6\x9C\xAC\r\n\xE8\xAA\x9E"), kDtCalcRect);
    EXPECT_EQ(rect.x, 5);
    EXPECT_EQ(rect.width, dc.GetTextExtent(wxString(L"日本")).x);
    EXPECT_EQ(rect.height, 2 * dc.GetCharHeight());
}

}  // namespace
