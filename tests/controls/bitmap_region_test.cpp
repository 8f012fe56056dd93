/*
 * Exercises OpaqueRuns, which cuts a picture into one-pixel-high rectangles, one for each
 * horizontal run of pixels that differ from the corner colour, listed from top to bottom and left
 * to right with exclusive right and bottom edges.
 */
#include "controls/bitmap_region.h"

#include <gtest/gtest.h>

namespace tessra {
namespace {

constexpr std::uint32_t K = Rgb(255, 0, 255);  // the corner colour: transparent
constexpr std::uint32_t O = Rgb(10, 20, 30);

PixelImage Picture(int width, const std::vector<std::uint32_t>& pixels)
{
    // The height follows from the pixel count, 15 / 5 = 3 rows, so the count must be a multiple of
    // a non-zero width.
    PixelImage image(width, static_cast<int>(pixels.size()) / width);
    image.pixels = pixels;
    return image;
}

TEST(BitmapRegion, OpaqueRunsPerRowWithHolesOfTheCornerColour)
{
    const PixelImage image = Picture(5, {
                                            K, K, K, K, K,  // a transparent row adds nothing
                                            K, O, O, O, K,
                                            O, O, K, O, O,  // the corner colour inside makes a hole
                                        });
    const std::vector<Rect> expected{{1, 1, 4, 2}, {0, 2, 2, 3}, {3, 2, 5, 3}};
    EXPECT_EQ(OpaqueRuns(image, 5, 3), expected);
}

TEST(BitmapRegion, ScanStopsAtTheSmallerOfPictureAndWindow)
{
    const PixelImage image = Picture(3, {
                                            K, O, O,
                                            O, O, O,
                                        });
    // The first row's run covers x 1 to 3 and is cut at the window's width, giving right edge 2.
    EXPECT_EQ(OpaqueRuns(image, 2, 1), (std::vector<Rect>{{1, 0, 2, 1}}));    // window smaller
    EXPECT_EQ(OpaqueRuns(image, 10, 10), (std::vector<Rect>{{1, 0, 3, 1}, {0, 1, 3, 2}}));  // picture smaller
    EXPECT_TRUE(OpaqueRuns(PixelImage(), 4, 4).empty());
}

}  // namespace
}  // namespace tessra
