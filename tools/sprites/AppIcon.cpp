#include "AppIcon.h"

#include "Shapes.h"
#include "ui/Theme.h"

namespace sprites {
namespace {

Color fromRgba(td::Rgba c, float alpha = 1.0F) { return {c.r / 255.0F, c.g / 255.0F, c.b / 255.0F, alpha}; }

}  // namespace

// Designed on a 512-unit square: a dark rounded plate holding a row of three
// tiles and a two-tile row above it, with a fourth tile dropping into the gap.
// The maskable form (launchers that cut their own shape) fills the square
// with the plate and draws the tiles smaller, inside the central circle of
// 80 % that every mask keeps.
Canvas appIcon(const td::Palette& palette, int size, IconForm form) {
    Canvas c(size, size);
    const float k = size / 512.0F;
    const float s = form == IconForm::Maskable ? 0.7F : 1.0F;  // the tiles' scale about the centre
    const auto at = [k, s](float v) { return (256 + (v - 256) * s) * k; };
    const auto box = [&](float cx, float cy, float half, float r) { return roundRect(at(cx), at(cy), half * s * k, half * s * k, r * s * k); };
    const td::SkinColors& dark = palette.skin(2);
    const td::SkinColors& bright = palette.skin(1);

    const Sdf plate = form == IconForm::Maskable ? roundRect(256 * k, 256 * k, 256 * k, 256 * k, 0)
                                                 : roundRect(256 * k, 256 * k, 240 * k, 240 * k, 108 * k);
    c.fill(plate, vertical(fromRgba(dark.surface), fromRgba(dark.background), 16 * k, 496 * k));
    if (form == IconForm::Plain) c.fill(outline(plate, 3 * k), fromRgba(bright.secondary, 0.55F));

    const std::size_t colours[] = {8, 5, 1, 11, 3};
    const float cols[] = {136, 256, 376};
    const float half = 54, radius = 22;
    // Tile at (x, y): lip, body and a light top band.
    const auto tile = [&](float x, float y, td::Rgba colour, float alpha) {
        c.fill(box(x, y + 6, half, radius), fromRgba(td::mix(colour, {0, 0, 0, 255}, 0.3F), alpha));
        c.fill(box(x, y, half, radius), fromRgba(colour, alpha));
        c.fill(intersect(box(x, y - 4, half - 10, radius - 6), [=](float, float py) { return py - at(y - 20); }),
               grey(1.0F, 0.28F * alpha));
    };
    for (int i = 0; i < 3; ++i) tile(cols[i], 380, palette.game1Tiles[colours[i]], 1.0F);
    tile(cols[0], 262, palette.game1Tiles[colours[3]], 1.0F);
    tile(cols[2], 262, palette.game1Tiles[colours[4]], 1.0F);

    // The dropping tile with its trail.
    const td::Rgba drop = bright.accent;
    for (int i = -1; i <= 1; ++i) {
        const float x = 256 + i * 34.0F, top = i == 0 ? 44.0F : 70.0F;
        c.fill(capsule({at(x), at(top)}, {at(x), at(108)}, 8 * s * k), fromRgba(drop, i == 0 ? 0.7F : 0.45F));
    }
    tile(256, 190, drop, 1.0F);
    return c;
}

}  // namespace sprites
