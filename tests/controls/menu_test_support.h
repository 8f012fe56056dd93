#pragma once
// Fakes for the menu tests: a platform with fixed colours and a 7-pixel-per-character font that
// answers popups with a preset command, and a canvas that records what is drawn.

#include "controls/menu_canvas.h"
#include "controls/menu_platform.h"
#include "controls/menu_resources.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace tessra::test {

class FakeMenuPlatform : public IMenuPlatform {
public:
    std::map<int, COLORREF> colors;  // overrides of the classic palette
    int lineHeight = 19;
    bool palette = false;
    UINT answer = 0;                             // what a tracked popup returns
    std::function<void(MenuHandle)> onTrack;     // looks at the popup while it is shown
    int tracked = 0;

    COLORREF GetSysColor(int index) const override
    {
        const auto it = colors.find(index);
        return it != colors.end() ? it->second : ClassicSysColor(index);
    }
    MenuSize GetMenuTextExtent(std::wstring_view text) const override { return {7 * static_cast<int>(text.size()), 13}; }
    int GetMenuLineHeight() const override { return lineHeight; }
    bool IsPaletteDevice() const override { return palette; }
    UINT TrackPopupMenu(MenuHandle menu, UINT, int, int) override
    {
        ++tracked;
        if (onTrack) onTrack(menu);
        return answer;
    }
};

// Installs a fake platform for the life of the object; registered resources are forgotten at its end.
class ScopedMenuPlatform {
public:
    ScopedMenuPlatform() : platform(std::make_shared<FakeMenuPlatform>()) { InstallMenuPlatform(platform); }
    ~ScopedMenuPlatform()
    {
        InstallMenuPlatform(nullptr);
        ClearMenuResources();
    }
    FakeMenuPlatform* operator->() const { return platform.get(); }
    std::shared_ptr<FakeMenuPlatform> platform;
};

struct DrawOp {
    enum Kind { Fill, Text, Image, Ellipse } kind;
    Rect rect;
    COLORREF color = 0;
    std::wstring text;
    UINT format = 0;
};

class RecordingCanvas : public IMenuCanvas {
public:
    std::vector<DrawOp> ops;
    std::vector<PixelImage> images;

    void FillRect(const Rect& rect, COLORREF color) override { ops.push_back({DrawOp::Fill, rect, color, {}, 0}); }
    void DrawText(const Rect& rect, std::wstring_view text, UINT format, COLORREF color) override
    {
        ops.push_back({DrawOp::Text, rect, color, std::wstring(text), format});
    }
    void DrawImage(int x, int y, const PixelImage& image) override
    {
        ops.push_back({DrawOp::Image, {x, y, x + image.width, y + image.height}, 0, {}, 0});
        images.push_back(image);
    }
    void Ellipse(const Rect& rect, COLORREF color) override { ops.push_back({DrawOp::Ellipse, rect, color, {}, 0}); }

    std::vector<DrawOp> Of(DrawOp::Kind kind) const
    {
        std::vector<DrawOp> found;
        for (const DrawOp& op : ops) {
            if (op.kind == kind) found.push_back(op);
        }
        return found;
    }
    // The colour of a pixel after every fill, as far as fills decide it (-1: never filled).
    long long PixelColor(int x, int y) const
    {
        long long color = -1;
        for (const DrawOp& op : ops) {
            if (op.kind == DrawOp::Fill && op.rect.Contains(x, y)) color = op.color;
        }
        return color;
    }
};

// A strip of count images of w x h, image i filled with colour i + 1 and a transparent top-left
// pixel.
inline PixelImage MakeStrip(int count, int w = 16, int h = 15)
{
    PixelImage strip(w * count, h);
    for (int i = 0; i < count; ++i) {
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) strip.Set(i * w + x, y, (x == 0 && y == 0) ? kTransparentPixel : static_cast<std::uint32_t>(i + 1));
        }
    }
    return strip;
}

}  // namespace tessra::test
