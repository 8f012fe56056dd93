/*
 * Draws single menu items onto a recording canvas and checks what was drawn, without a window. A
 * test adjusts an ItemFixture, passes its Info() to a draw method and reads the result back,
 * PixelColor() answering for fills alone and Of() for texts, images and dots. DrawItem picks the
 * style from modes set for the whole class, 0 classic and 1 XP, so tests that go through it for a
 * given style set them first, while others call DrawItemClassic or DrawItemXP directly. The last
 * two tests examine the embossing of disabled images by itself.
 */
#include "controls/disabled_image.h"
#include "controls/drawn_menu.h"
#include "tests/controls/menu_test_support.h"

#include <gtest/gtest.h>

namespace tessra {
namespace {

using test::DrawOp;
using test::RecordingCanvas;
using test::ScopedMenuPlatform;

constexpr COLORREF kFace = Rgb(212, 208, 200);
constexpr COLORREF kWhite = Rgb(255, 255, 255);
constexpr COLORREF kHighlight = Rgb(10, 36, 106);

// One item of a popup at (3, 10), 100 wide, drawn in a given state.
struct ItemFixture {
    // Declared first so that the fake platform is installed before the menu is built and removed
    // only after the menu is destroyed.
    ScopedMenuPlatform platform;
    CDrawnMenu menu;
    CMenuItemData data;
    RecordingCanvas canvas;

    ItemFixture()
    {
        menu.CreatePopupMenu();
        data.SetText("&Copy\tCtrl+C");
        data.m_flags = MF_OWNERDRAW;
        data.m_commandId = 77;
    }
    void GiveImage()
    {
        data.m_imageList = std::make_unique<ImageList>(16, 15);
        data.m_imageList->Add(test::MakeStrip(1));
        data.m_imageIndex = 0;
        data.m_imageSource = 0;
    }
    // The result points to the fixture's own canvas and data, so it must not outlive the fixture.
    MenuDrawItemInfo Info(UINT state, int height = 19)
    {
        MenuDrawItemInfo info;
        info.canvas = &canvas;
        info.rcItem = {3, 10, 103, 10 + height};
        info.itemState = state;
        info.itemData = &data;
        info.itemID = 77;
        info.menu = menu.GetSafeHmenu();
        return info;
    }
};

TEST(MenuDrawing, LightenColorMovesEachChannelTowardsWhite)
{
    // Each channel gains its distance to 255 times the factor, with the fraction cut off: 10 + 245
    // * 0.85 = 218.25 gives 218, and 127.5 gives 127. Factors outside 0 to 1 leave the colour as
    // it is.
    const struct {
        COLORREF color;
        double factor;
        COLORREF expected;
    } cases[] = {
        {Rgb(10, 36, 106), 1.0, kWhite},         {Rgb(10, 36, 106), 0.0, Rgb(10, 36, 106)},
        {Rgb(10, 36, 106), 1.5, Rgb(10, 36, 106)}, {Rgb(10, 36, 106), -0.2, Rgb(10, 36, 106)},
        {Rgb(10, 36, 106), 0.85, Rgb(218, 222, 232)}, {Rgb(212, 208, 200), 0.35, Rgb(227, 224, 219)},
        {Rgb(0, 0, 0), 0.5, Rgb(127, 127, 127)},
    };
    for (const auto& c : cases) EXPECT_EQ(CDrawnMenu::LightenColor(c.color, c.factor), c.expected) << c.factor;
}

TEST(MenuDrawing, ImageIsCentredVerticallyInTallItemsOnly)
{
    const struct {
        int height;
        int imageTop;
    } cases[] = {{19, 12}, {25, 15}, {26, 15}, {12, 12}};
    // The image is 15 high and the item starts at 10. Height 25 leaves (25 - 15) / 2 = 5, so the
    // top is 15, and 26 rounds down to the same. At height 12 the image keeps its offset of 2
    // rather than rising above the item.
    for (const auto& c : cases) {
        for (int mode : {0, 1}) {
            ItemFixture f;
            f.GiveImage();
            CDrawnMenu::SetMenuDrawModes(mode, mode);
            f.menu.DrawItem(f.Info(0, c.height));
            const auto images = f.canvas.Of(DrawOp::Image);
            ASSERT_EQ(images.size(), 1u);
            EXPECT_EQ(images[0].rect.top, c.imageTop) << c.height;
            EXPECT_EQ(images[0].rect.left, mode == 1 ? 6 : 5);
        }
    }
}

TEST(MenuDrawing, ClassicSelectionLeavesTheImageCellInTheMenuColour)
{
    ItemFixture f;
    f.GiveImage();
    f.menu.DrawItemClassic(f.Info(ODS_SELECTED));
    EXPECT_EQ(f.canvas.PixelColor(3 + 5 + 16, 15), kHighlight);
    // -1 means that no fill touched the pixel: the highlight starts one pixel further right, at
    // 24, and leaves the image cell alone.
    EXPECT_EQ(f.canvas.PixelColor(3 + 5 + 15, 15), -1);
    EXPECT_EQ(f.canvas.PixelColor(4, 11), kFace);  // the raised cell: F1 filled with the face colour
    const auto texts = f.canvas.Of(DrawOp::Text);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].color, kWhite);
    // The text rectangle lies one pixel higher than the item, 9 to 28 instead of 10 to 29.
    EXPECT_EQ(texts[0].rect, (Rect{3 + 25, 9, 103 - 16, 28}));
    EXPECT_EQ(texts[0].text, L"&Copy");
    EXPECT_EQ(texts[0].format, DT_LEFT | DT_SINGLELINE | DT_VCENTER);
    EXPECT_EQ(texts[1].text, L"Ctrl+C");
    EXPECT_EQ(texts[1].format, DT_RIGHT | DT_SINGLELINE | DT_VCENTER);

    ItemFixture plain;
    plain.menu.DrawItemClassic(plain.Info(ODS_SELECTED));
    EXPECT_EQ(plain.canvas.PixelColor(3, 15), kHighlight);  // no image, no check: the whole row
}

TEST(MenuDrawing, DisabledTextIsEmbossedInClassicAndGreyInXP)
{
    {
        ItemFixture f;
        f.menu.DrawItemClassic(f.Info(ODS_GRAYED));
        const auto texts = f.canvas.Of(DrawOp::Text);
        // Label and accelerator are each drawn twice. The white copy comes first, one pixel right
        // and down, so that the grey one lands on top of it.
        ASSERT_EQ(texts.size(), 4u);
        EXPECT_EQ(texts[0].color, kWhite);
        EXPECT_EQ(texts[0].rect, f.canvas.Of(DrawOp::Text)[2].rect.Offset(1, 1));
        EXPECT_EQ(texts[2].color, Rgb(128, 128, 128));
    }
    {
        ItemFixture f;  // selected while disabled: the classic style keeps the highlight
        f.menu.DrawItemClassic(f.Info(ODS_GRAYED | ODS_SELECTED));
        EXPECT_EQ(f.canvas.PixelColor(50, 15), kHighlight);
        EXPECT_EQ(f.canvas.Of(DrawOp::Text)[0].color, kFace);
    }
    {
        ItemFixture f;  // the XP style never highlights a disabled item
        f.menu.DrawItemXP(f.Info(ODS_GRAYED | ODS_SELECTED));
        EXPECT_EQ(f.canvas.PixelColor(50, 15), kWhite);
        const auto texts = f.canvas.Of(DrawOp::Text);
        ASSERT_EQ(texts.size(), 2u);
        EXPECT_EQ(texts[0].color, CDrawnMenu::LightenColor(Rgb(128, 128, 128), 0.55));
    }
}

TEST(MenuDrawing, XPColoursDependOnWhetherMenuAndFaceColoursDiffer)
{
    // When menu and face colours are equal, the column is lightened and the background turns white
    // to keep them apart. When they differ, both system colours are used as they are and the
    // selection is lightened less: 0.7 gives (181, 189, 210), 0.85 gives (218, 222, 232).
    const struct {
        COLORREF menuColor;
        COLORREF column;
        COLORREF background;
        COLORREF selection;
    } cases[] = {
        {kFace, CDrawnMenu::LightenColor(kFace, 0.35), kWhite, CDrawnMenu::LightenColor(kHighlight, 0.85)},
        {Rgb(240, 240, 240), kFace, Rgb(240, 240, 240), CDrawnMenu::LightenColor(kHighlight, 0.7)},
    };
    for (const auto& c : cases) {
        ItemFixture f;
        f.platform->colors[COLOR_MENU] = c.menuColor;
        f.menu.DrawItemXP(f.Info(0));
        EXPECT_EQ(f.canvas.PixelColor(5, 15), c.column);       // image column (left .. left + 21)
        // The column covers x = 3 to 23, so 24 is the first background pixel.
        EXPECT_EQ(f.canvas.PixelColor(3 + 21, 15), c.background);
        ItemFixture g;
        g.platform->colors[COLOR_MENU] = c.menuColor;
        g.menu.DrawItemXP(g.Info(ODS_SELECTED));
        EXPECT_EQ(g.canvas.PixelColor(5, 15), c.selection);
        EXPECT_EQ(g.canvas.PixelColor(3, 10), kHighlight);     // the one-pixel frame
        EXPECT_EQ(g.canvas.Of(DrawOp::Text)[0].color, 0u);      // menu text also when selected
    }
}

TEST(MenuDrawing, PaletteDeviceAlwaysDrawsClassic)
{
    ItemFixture f;
    // XP is requested on purpose, so that only the palette device can explain the classic result.
    CDrawnMenu::SetMenuDrawModes(1, 1);
    f.platform->palette = true;
    f.menu.DrawItem(f.Info(ODS_SELECTED));
    EXPECT_EQ(f.canvas.PixelColor(50, 15), kHighlight);  // the XP selection would be lightened
}

TEST(MenuDrawing, CheckMarkAndRadioDotWithoutImage)
{
    for (bool radio : {false, true}) {
        for (int mode : {0, 1}) {
            ItemFixture f;
            // The radio mark is kept with the menu and not in the item data. The item must
            // therefore exist in the menu under id 77, the id that Info() hands over with the
            // menu's handle.
            f.menu.AppendMenu(MF_CHECKED, 77, "&Copy");
            SetMenuItemRadioMark(f.menu.GetSafeHmenu(), 77, 0, radio);
            CDrawnMenu::SetMenuDrawModes(mode, mode);
            f.menu.DrawItem(f.Info(ODS_CHECKED));
            // Box left: left + 1 (classic) or left + 2 (XP); box top: top + 2.
            const int mark = mode == 1 ? 3 + 2 + 5 : 3 + 1 + (radio ? 5 : 4);
            if (radio) {
                const auto dots = f.canvas.Of(DrawOp::Ellipse);
                ASSERT_EQ(dots.size(), 1u);
                EXPECT_EQ(dots[0].rect, (Rect{mark, 16, mark + 6, 22}));
            } else {
                EXPECT_TRUE(f.canvas.Of(DrawOp::Ellipse).empty());
                // Seven strokes of three pixels, starting 2, 3, 4, 3, 2, 1, 0 rows down.
                const int starts[] = {2, 3, 4, 3, 2, 1, 0};
                for (int i = 0; i < 7; ++i) {
                    // Stroke 2, for example, starts at row 16 + 4 = 20 and covers 20 to 22. Row 23
                    // must not be black, which pins the thickness at three.
                    EXPECT_EQ(f.canvas.PixelColor(mark + i, 16 + starts[i]), 0) << i;
                    EXPECT_EQ(f.canvas.PixelColor(mark + i, 16 + starts[i] + 2), 0) << i;
                    EXPECT_NE(f.canvas.PixelColor(mark + i, 16 + starts[i] + 3), 0) << i;
                }
            }
        }
    }
}

TEST(MenuDrawing, SeparatorsDrawAnEtchedLine)
{
    for (int mode : {0, 1}) {
        ItemFixture f;
        f.data.m_flags = MF_SEPARATOR | MF_OWNERDRAW;
        CDrawnMenu::SetMenuDrawModes(mode, mode);
        f.menu.DrawItem(f.Info(0, 9));
        // In the XP style the line begins 4 pixels right of the 21-pixel image column, at 28. The
        // item is 9 high, so the grey row is 14, with the white one directly under it.
        const int lineLeft = mode == 1 ? 3 + 21 + 4 : 3;
        EXPECT_EQ(f.canvas.PixelColor(lineLeft, 14), Rgb(128, 128, 128));
        EXPECT_EQ(f.canvas.PixelColor(lineLeft, 15), kWhite);
        EXPECT_NE(f.canvas.PixelColor(lineLeft - 1, 14), Rgb(128, 128, 128));
        EXPECT_TRUE(f.canvas.Of(DrawOp::Text).empty());
    }
}

TEST(MenuDrawing, TextWithSeveralTabsShowsFirstLabelAndLastAccelerator)
{
    ItemFixture f;
    f.data.SetText("Go\tnowhere\tF9");
    f.menu.DrawItemXP(f.Info(0));
    const auto texts = f.canvas.Of(DrawOp::Text);
    // "nowhere", the piece between the two tabs, is not drawn at all.
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].text, L"Go");
    EXPECT_EQ(texts[1].text, L"F9");
    EXPECT_EQ(texts[1].rect.right, 103 - 16);
}

TEST(MenuDrawing, DisabledImageIsEmbossedInBothStyles)
{
    for (int mode : {0, 1}) {
        ItemFixture f;
        f.GiveImage();
        CDrawnMenu::SetMenuDrawModes(mode, mode);
        f.menu.DrawItem(f.Info(ODS_GRAYED));
        ASSERT_EQ(f.canvas.images.size(), 1u);
        const PixelImage& embossed = f.canvas.images[0];
        // The 16 x 15 image grows by one each way to make room for the highlight copy, which is
        // shifted right and down.
        EXPECT_EQ(embossed.width, 17);
        EXPECT_EQ(embossed.height, 16);
        // A disabled image sits at 5 in both styles, whereas an enabled one sits at 6 in the XP
        // style.
        EXPECT_EQ(f.canvas.Of(DrawOp::Image)[0].rect.left, 5);
        EXPECT_EQ(embossed.At(5, 5), Rgb(128, 128, 128));
        // Only the shifted copy of the image's last pixel, (15, 14), reaches this corner.
        EXPECT_EQ(embossed.At(16, 15), kWhite);
    }
}

TEST(DisabledImage, ShapeInShadowOverHighlightCopyOnBackground)
{
    // '#' dark pixel, 'f' face colour, '.' transparent.
    const char* rows[] = {"#f.", ".#.", "..."};
    PixelImage image(3, 3);
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) image.Set(x, y, rows[y][x] == '#' ? 0u : rows[y][x] == 'f' ? kFace : kTransparentPixel);
    }
    const EmbossColors colors{kFace, kWhite, Rgb(128, 128, 128), Rgb(1, 2, 3)};
    // The dark pixel at (1, 1) gives shadow there and highlight at (2, 2). The highlight of (0, 0)
    // would also fall on (1, 1), but shadow wins. Background fills the rest of the 3 x 3 square
    // and of its shifted copy, leaving just the corners (3, 0) and (0, 3) untouched.
    const PixelImage result = EmbossDisabledImage(image, colors);
    // S shadow, H highlight, B background, ' ' left alone.
    const char* expectedRows[] = {"SBB ", "BSBB", "BBHB", " BBB"};
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) {
            const char e = expectedRows[y][x];
            const std::uint32_t want = e == 'S' ? colors.shadow : e == 'H' ? colors.highlight : e == 'B' ? colors.background : kTransparentPixel;
            EXPECT_EQ(result.At(x, y), want) << x << "," << y;
        }
    }
}

TEST(DisabledImage, WhiteIsNoShapeUnderAnOffWhiteHighlight)
{
    // A white card with a dark mark, as the toolbar images draw it, on a desktop whose highlight is
    // GTK's off-white: only the mark is shape, as on the classic desktop.
    const EmbossColors offWhite{kFace, Rgb(248, 248, 247), Rgb(128, 128, 128), Rgb(1, 2, 3)};
    const EmbossColors classic{kFace, kWhite, Rgb(128, 128, 128), Rgb(1, 2, 3)};
    for (const EmbossColors& colors : {offWhite, classic}) {
        EXPECT_FALSE(IsShapePixel(kWhite, colors));
        EXPECT_FALSE(IsShapePixel(colors.highlight, colors));
        EXPECT_TRUE(IsShapePixel(0u, colors));
        // Near-white is still shape, so the exclusion is by exact colour and not by brightness.
        EXPECT_TRUE(IsShapePixel(Rgb(250, 250, 250), colors));
    }
}

}  // namespace
}  // namespace tessra
