#pragma once
// An RGBA float canvas that fills shapes given as signed distance functions
// (negative inside, in pixels). Coverage comes from the distance at each pixel
// centre, which anti-aliases every edge over about one pixel.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace sprites {

struct Color {
    float r = 0, g = 0, b = 0, a = 1;
};

Color rgb(std::uint32_t hex, float alpha = 1.0F);
Color grey(float v, float alpha = 1.0F);

using Sdf = std::function<float(float x, float y)>;
using Shader = std::function<Color(float x, float y)>;

class Canvas {
public:
    Canvas(int width, int height);

    int width() const { return w_; }
    int height() const { return h_; }

    // Paints colour where the shape covers, "over" what is there. softness
    // widens the edge (soft shadows, glows).
    void fill(const Sdf& shape, Color color, float softness = 1.0F);
    void fill(const Sdf& shape, const Shader& shader, float softness = 1.0F);
    // Paints one pixel, "over" what is there.
    void blend(int x, int y, Color color);
    // Draws another canvas at (x, y), "over" what is there.
    void draw(const Canvas& other, int x, int y);
    // Multiplies every pixel's colour by tint (used to preview tinted sprites).
    Canvas tinted(Color tint) const;

    Color at(int x, int y) const;
    // Straight-alpha 8-bit RGBA rows, top row first.
    std::vector<std::uint8_t> rgba8() const;

private:
    int w_, h_;
    std::vector<Color> px_;  // premultiplied
};

// Writes the canvas as PNG; false (with SDL's message in error) when it fails.
bool savePng(const Canvas& canvas, const std::string& path, std::string& error);

}  // namespace sprites
