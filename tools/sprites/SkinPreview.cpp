/*
 * Paints a miniature game screen from plain shapes, back to front, so each fill covers part of
 * what came before and the order of the calls matters. Text is suggested by thin rounded bars, so
 * no font is needed.
 */
#include "SkinPreview.h"

#include "Catalogue.h"
#include "Shapes.h"

namespace sprites {

namespace {
Color from(td::Rgba c) { return {c.r / 255.0F, c.g / 255.0F, c.b / 255.0F, c.a / 255.0F}; }
}  // namespace

Canvas skinPreview(const td::Palette& palette, int skin) {
    const td::SkinColors& s = palette.skin(skin);
    const float w = kSkinPreviewWidth, h = kSkinPreviewHeight;
    Canvas c(kSkinPreviewWidth, kSkinPreviewHeight);
    // Screen with its top bar, a board of tiles and a button below.
    c.fill(roundRect(w / 2, h / 2, w / 2, h / 2, 20), from(s.panelBorder));
    // Inset by 4 pixels, which leaves the first fill visible as a border.
    c.fill(roundRect(w / 2, h / 2, w / 2 - 4, h / 2 - 4, 17), from(s.background));
    c.fill(roundRect(w / 2, 26, w / 2 - 14, 12, 8), from(s.surface));
    c.fill(circle(30, 26, 7), from(s.gold));
    c.fill(roundRect(w / 2 + 20, 26, 34, 4, 2), from(s.accent));
    const float board = 138, cell = board / 4, left = (w - board) / 2, top = 64;
    c.fill(roundRect(w / 2, top + board / 2, board / 2 + 6, board / 2 + 6, 12), from(s.board));
    // Each number indexes game1Tiles, which therefore needs at least ten entries; 0 marks an empty
    // cell. Index 6 lands in column 2, row 1, centred at (107.25, 115.75).
    const int numbers[16] = {1, 2, 3, 5, 2, 4, 0, 1, 3, 0, 7, 2, 6, 8, 9, 4};
    for (int i = 0; i < 16; ++i) {
        const float cx = left + (i % 4 + 0.5F) * cell, cy = top + (i / 4 + 0.5F) * cell;
        const Color col = numbers[i] ? from(palette.game1Tiles[static_cast<std::size_t>(numbers[i])]) : from(s.cell);
        c.fill(roundRect(cx, cy, cell / 2 - 3, cell / 2 - 3, 7), col);
    }
    c.fill(roundRect(w / 2, 240, 56, 18, 14), from(s.accent));
    c.fill(roundRect(w / 2, 240, 24, 4, 2), from(s.textOnAccent));
    c.fill(roundRect(w / 2, 276, 40, 4, 2), from(s.textMuted));
    return c;
}

}  // namespace sprites
