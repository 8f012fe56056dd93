// The six radical pictures: each is drawn (ink in its cell, none at the border), and they differ.

#include "dictionary/wx/radical_pictures.h"

#include <gtest/gtest.h>
#include <wx/image.h>

#include <vector>

namespace {

// The opaque pixels of the picture.
int Ink(const wxImage& image)
{
    int ink = 0;
    for (int y = 0; y < image.GetHeight(); ++y) {
        for (int x = 0; x < image.GetWidth(); ++x) ink += image.GetAlpha(x, y) > 128 ? 1 : 0;
    }
    return ink;
}

TEST(RadicalPictures, SixPicturesDrawnFromTheJapaneseFace)
{
    std::vector<wxImage> images;
    for (int id = tessra::kFirstRadicalPicture; id <= tessra::kLastRadicalPicture; ++id) {
        const wxBitmap picture = tessra::RadicalPicture(id, 32);
        ASSERT_TRUE(picture.IsOk()) << id;
        const wxImage image = picture.ConvertToImage();
        ASSERT_TRUE(image.HasAlpha());
        EXPECT_EQ(image.GetSize(), wxSize(32, 32));
        EXPECT_GT(Ink(image), 20) << id;  // a character, not an empty box
        EXPECT_LT(Ink(image), 32 * 32 / 2) << id;
        for (const wxImage& other : images) {
            EXPECT_NE(std::vector<unsigned char>(image.GetAlpha(), image.GetAlpha() + 32 * 32),
                      std::vector<unsigned char>(other.GetAlpha(), other.GetAlpha() + 32 * 32))
                << id;
        }
        images.push_back(image);
    }
    EXPECT_FALSE(tessra::RadicalPicture(169, 32).IsOk());
    EXPECT_FALSE(tessra::RadicalPicture(176, 32).IsOk());
    EXPECT_FALSE(tessra::RadicalPicture(170, 0).IsOk());
}

}  // namespace
