/*
 * Paints distance-function shapes into a float pixel buffer and turns the result into 8-bit pixels
 * or a PNG. Pixels are stored premultiplied, which keeps the "over" sums short; colours passed in
 * are straight and get multiplied by their alpha while painting. at() divides the alpha out again,
 * and rgba8() and savePng() both build on that.
 */
#include "Canvas.h"

#include <algorithm>
#include <cmath>

#include <SDL.h>
#include "engine/res/Png.h"

namespace sprites {

Color rgb(std::uint32_t hex, float alpha) {
    return {((hex >> 16) & 0xFF) / 255.0F, ((hex >> 8) & 0xFF) / 255.0F, (hex & 0xFF) / 255.0F, alpha};
}

Color grey(float v, float alpha) { return {v, v, v, alpha}; }

Canvas::Canvas(int width, int height) : w_(width), h_(height), px_(static_cast<std::size_t>(width * height), {0, 0, 0, 0}) {}

void Canvas::fill(const Sdf& shape, Color color, float softness) {
    fill(shape, [color](float, float) { return color; }, softness);
}

void Canvas::fill(const Sdf& shape, const Shader& shader, float softness) {
    for (int y = 0; y < h_; ++y) {
        for (int x = 0; x < w_; ++x) {
            const float cx = x + 0.5F, cy = y + 0.5F;
            // With softness 1 a pixel centre 0.5 px inside gets cover 1, one on the edge 0.5 and
            // one 0.5 px outside 0. Softness 6 stretches that ramp to 3 px either side; it must be
            // above 0.
            const float cover = std::clamp(0.5F - shape(cx, cy) / softness, 0.0F, 1.0F);
            if (cover <= 0.0F) continue;
            const Color c = shader(cx, cy);
            const float a = c.a * cover;
            Color& d = px_[static_cast<std::size_t>(y * w_ + x)];
            d = {c.r * a + d.r * (1 - a), c.g * a + d.g * (1 - a), c.b * a + d.b * (1 - a), a + d.a * (1 - a)};
        }
    }
}

void Canvas::blend(int x, int y, Color c) {
    if (x < 0 || y < 0 || x >= w_ || y >= h_) return;
    Color& d = px_[static_cast<std::size_t>(y * w_ + x)];
    d = {c.r * c.a + d.r * (1 - c.a), c.g * c.a + d.g * (1 - c.a), c.b * c.a + d.b * (1 - c.a), c.a + d.a * (1 - c.a)};
}

void Canvas::draw(const Canvas& other, int ox, int oy) {
    for (int y = 0; y < other.h_; ++y) {
        for (int x = 0; x < other.w_; ++x) {
            const int tx = ox + x, ty = oy + y;
            if (tx < 0 || ty < 0 || tx >= w_ || ty >= h_) continue;
            const Color s = other.px_[static_cast<std::size_t>(y * other.w_ + x)];
            Color& d = px_[static_cast<std::size_t>(ty * w_ + tx)];
            // The source is already premultiplied, so unlike in blend its colour is not multiplied
            // by alpha again.
            d = {s.r + d.r * (1 - s.a), s.g + d.g * (1 - s.a), s.b + d.b * (1 - s.a), s.a + d.a * (1 - s.a)};
        }
    }
}

Canvas Canvas::tinted(Color tint) const {
    Canvas out = *this;
    // Scaling premultiplied colour by the tint equals scaling the straight colour; the tint's own
    // alpha is ignored.
    for (Color& c : out.px_) c = {c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a};
    return out;
}

Color Canvas::at(int x, int y) const {
    const Color c = px_[static_cast<std::size_t>(y * w_ + x)];
    // Avoids dividing by zero on untouched pixels. x and y must lie inside the canvas.
    if (c.a <= 0.0F) return {0, 0, 0, 0};
    return {c.r / c.a, c.g / c.a, c.b / c.a, c.a};
}

std::vector<std::uint8_t> Canvas::rgba8() const {
    std::vector<std::uint8_t> out;
    out.reserve(px_.size() * 4);
    auto q = [](float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0F, 1.0F) * 255.0F)); };
    for (int y = 0; y < h_; ++y)
        for (int x = 0; x < w_; ++x) {
            const Color c = at(x, y);
            out.insert(out.end(), {q(c.r), q(c.g), q(c.b), q(c.a)});
        }
    return out;
}

bool savePng(const Canvas& canvas, const std::string& path, std::string& error) {
    std::vector<std::uint8_t> data = canvas.rgba8();
    // The surface borrows the bytes of data without copying them, so data must outlive it.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(data.data(), canvas.width(), canvas.height(), 32,
                                                        canvas.width() * 4, SDL_PIXELFORMAT_RGBA32);
    if (!s) {
        error = SDL_GetError();
        return false;
    }
    // The result is kept so that the surface is freed on failure as well.
    const bool ok = engine::savePng(*s, path, error);
    SDL_FreeSurface(s);
    return ok;
}

}  // namespace sprites
