#pragma once
// Plain pixel images, the form in which the menus hold toolbar images and compute disabled ones,
// and the image list that keeps images of one size.

#include "controls/menu_types.h"

#include <cstdint>
#include <vector>

namespace tessra {

// A pixel is a COLORREF, or kTransparentPixel where the image shows what lies beneath.
constexpr std::uint32_t kTransparentPixel = 0xFF000000u;

struct PixelImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;  // row by row, width x height

    PixelImage() = default;
    PixelImage(int w, int h, std::uint32_t fill = kTransparentPixel);

    bool IsEmpty() const { return width <= 0 || height <= 0; }
    std::uint32_t At(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }
    void Set(int x, int y, std::uint32_t pixel) { pixels[static_cast<std::size_t>(y * width + x)] = pixel; }
    // The part (x, y, w, h) of the image; pixels outside the image are transparent.
    PixelImage Crop(int x, int y, int w, int h) const;
    friend bool operator==(const PixelImage&, const PixelImage&) = default;
};

// Images of one size, addressed by index.
class ImageList {
public:
    ImageList(int width, int height) : m_width(width), m_height(height) {}

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    int Count() const { return static_cast<int>(m_images.size()); }
    // The image at the index, or null.
    const PixelImage* Get(int index) const;

    // Cuts a strip into images of the list's width (rows beyond the list's height are dropped) and
    // adds them; the index of the first, or -1 when the strip holds no whole image.
    int AddStrip(const PixelImage& strip);
    // Adds one image, cut or padded to the list's size; its index.
    int Add(const PixelImage& image);
    void Clear() { m_images.clear(); }

private:
    int m_width;
    int m_height;
    std::vector<PixelImage> m_images;
};

}  // namespace tessra
