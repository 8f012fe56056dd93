/*
 * Builds pixel images, cuts parts out of them and fills an image list through Crop, which cuts or
 * pads each entry to the list's size.
 */
#include "controls/pixel_image.h"

namespace tessra {

PixelImage::PixelImage(int w, int h, std::uint32_t fill)
    : width(w > 0 ? w : 0), height(h > 0 ? h : 0), pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), fill)
{
}

PixelImage PixelImage::Crop(int x, int y, int w, int h) const
{
    PixelImage part(w, h);
    for (int row = 0; row < part.height; ++row) {
        for (int col = 0; col < part.width; ++col) {
            const int sx = x + col;
            const int sy = y + row;
            if (sx >= 0 && sx < width && sy >= 0 && sy < height) part.Set(col, row, At(sx, sy));
        }
    }
    return part;
}

// The pointer leads into the vector, so adding images or clearing the list can invalidate it.
const PixelImage* ImageList::Get(int index) const
{
    if (index < 0 || index >= Count()) return nullptr;
    return &m_images[static_cast<std::size_t>(index)];
}

int ImageList::AddStrip(const PixelImage& strip)
{
    if (m_width <= 0 || strip.width < m_width || strip.height <= 0) return -1;
    const int first = Count();
    // A remainder narrower than one image is left out: a strip 40 pixels wide at width 16 gives
    // images from 0 and 16.
    for (int x = 0; x + m_width <= strip.width; x += m_width) m_images.push_back(strip.Crop(x, 0, m_width, m_height));
    return first;
}

int ImageList::Add(const PixelImage& image)
{
    m_images.push_back(image.Crop(0, 0, m_width, m_height));
    return Count() - 1;
}

}  // namespace tessra
