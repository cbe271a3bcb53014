/*
 * Draws the game's sprites from code. Each drawing function paints one picture onto a canvas of
 * fixed size by layering fills from back to front, so the order of the fills decides what stays
 * visible. Sprites meant to be tinted are painted in white and greys, which keep their shading
 * when multiplied by a colour. build() pairs the functions with names, sizes and descriptions,
 * catalogue() keeps that list for the whole run, and render() turns one entry into a canvas.
 */
#include "Catalogue.h"

#include <cmath>
#include <numbers>

#include "Shapes.h"

namespace sprites {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Turns the four corners about the centre by angle, in radians; as y grows downwards, a positive
// angle turns clockwise on screen. With hw 15, hh 5 and 45 degrees, the corner (15, 5) moves to
// about (7.1, 14.1).
Sdf rotatedRect(float cx, float cy, float hw, float hh, float angle) {
    const float c = std::cos(angle), s = std::sin(angle);
    std::vector<Pt> v;
    // The corners are listed in order round the outline; another order would make the edges cross.
    for (auto [x, y] : {Pt{-hw, -hh}, Pt{hw, -hh}, Pt{hw, hh}, Pt{-hw, hh}})
        v.push_back({cx + x * c - y * s, cy + x * s + y * c});
    return polygon(std::move(v));
}

// Call this before filling the shape itself, or the shadow darkens the shape. Softness 6 fades the
// edge over 6 px, and what falls outside the canvas is cut off.
void softShadow(Canvas& c, const Sdf& shape, float dy = 4.0F, float alpha = 0.22F) {
    c.fill(grow(shift(shape, 0, dy), 1.0F), grey(0, alpha), 6.0F);
}

// A raised plate: darker lip below, body with a soft gradient, light top band.
void plate(Canvas& c, float cx, float cy, float hw, float hh, float r, float lip) {
    // Lip and body are each lip px shorter than the plate and pushed to opposite ends. For the
    // number tile (cy 64, hh 60, lip 8) the lip covers y 12 to 124 and the body 4 to 116, so 8 px
    // of the lip show at the bottom.
    c.fill(roundRect(cx, cy + lip / 2, hw, hh - lip / 2, r), grey(0.68F));
    c.fill(roundRect(cx, cy - lip / 2, hw, hh - lip / 2, r), vertical(grey(0.97F), grey(0.88F), cy - hh, cy + hh));
    // The function is a half-plane, negative above cy - hh / 4, which cuts the inset body down to
    // its upper part. For the number tile the light band runs from y 8 to 49.
    c.fill(intersect(roundRect(cx, cy - lip / 2, hw - 4, hh - lip / 2 - 4, r - 3), [=](float, float y) {
               return y - (cy - hh * 0.25F);
           }),
           grey(1.0F, 0.55F));
}

// ---- game-1 tiles and the frames of multiples of five -------------------------------------------

void tile(Canvas& c) { plate(c, 64, 64, 60, 60, 24, 8); }

// The band straddles a line inset px inside the frame's outer rectangle, halfWidth to each side.
// The corner radius shrinks by 0.6 per px of inset to follow the smaller rectangle, and stays
// positive for the insets used here (22 - 9.6 = 12.4 at 16).
void frameBand(Canvas& c, float inset, float halfWidth, float shade) {
    c.fill(outline(roundRect(64, 62, 60 - inset, 56 - inset, 22 - inset * 0.6F), halfWidth), grey(shade));
}

// Puts one mark near each corner. The rows sit a little high, as the tile's body does above its
// lip: inset 16 gives x 16 and 112 but y 14 and 108.
void cornerMarks(Canvas& c, float inset, bool stars) {
    for (float x : {inset, 128 - inset})
        for (float y : {inset - 2, 124 - inset}) {
            if (stars)
                c.fill(star(x, y, 9, 4), grey(1.0F));
            else
                c.fill(circle(x, y, 5), grey(1.0F));
        }
}

// Around the cell a dragged number would land on: a light veil and a band
// just outside the tile's edge, which the dragged number does not cover
// (tinted: the accent to take the number, red to refuse it).
void cellFocus(Canvas& c) {
    c.fill(roundRect(64, 64, 62, 62, 28), grey(1.0F, 0.3F));
    // The band reaches from 56 to 63 px from the centre, across the tile's edge at 60 and still
    // inside the canvas, which ends at 64.
    c.fill(outline(roundRect(64, 64, 59.5F, 59.5F, 26), 3.5F), grey(1.0F));
}

void frame10(Canvas& c) {
    frameBand(c, 4, 3.5F, 0.55F);
    frameBand(c, 10, 1.2F, 1.0F);
}

void frame15(Canvas& c) {
    frameBand(c, 5, 5.0F, 0.5F);
    frameBand(c, 12, 1.4F, 1.0F);
    cornerMarks(c, 16, false);
}

void frame20(Canvas& c) {
    frameBand(c, 4, 4.0F, 0.45F);
    frameBand(c, 11, 2.0F, 1.0F);
    frameBand(c, 16, 1.6F, 0.5F);
    cornerMarks(c, 18, true);
}

void frame25(Canvas& c) {
    frameBand(c, 5, 6.0F, 0.4F);
    // Unlike in the other frames this light line lies on the middle of the dark band, so it has to
    // be filled after it.
    frameBand(c, 5, 1.6F, 1.0F);
    frameBand(c, 14, 1.6F, 1.0F);
    cornerMarks(c, 18, true);
    // A small crown on the top edge.
    c.fill(polygon({{50, 10}, {54, 2}, {59, 8}, {64, 0}, {69, 8}, {74, 2}, {78, 10}}), grey(1.0F));
}

// ---- game 2 and game 3 ---------------------------------------------------------------------------

void game2Tile(Canvas& c) {
    plate(c, 64, 64, 60, 60, 20, 7);
    // A gloss with a curved top: the bar spans y 16 to 52, and the large circle below trims its
    // upper edge to y 24 in the middle and about 37 at the sides.
    c.fill(intersect(roundRect(64, 34, 48, 18, 16), circle(64, 120, 96)), grey(1.0F, 0.35F));
}

// Half size 61 on a 128 px canvas leaves 3 px clear on each side, so adjoining cells show a gap.
void game3Cell(Canvas& c) { c.fill(roundRect(64, 64, 61, 61, 15), grey(1.0F)); }

void game3End(Canvas& c) {
    // The darker disc sits 3 px lower than the face, so only a thin crescent of it shows below.
    c.fill(circle(64, 66, 44), grey(0.72F));
    c.fill(circle(64, 63, 44), vertical(grey(1.0F), grey(0.9F), 20, 108));
    c.fill(outline(circle(64, 63, 37), 1.2F), grey(1.0F, 0.8F));
}

// A line piece is drawn 15 % longer than its cell, from its cell's centre
// towards the previous cell; the bar stops at both centres (8.35 of 128 px
// short of each end) and the round joints there join the pieces smoothly.
void game3LineH(Canvas& c) { c.fill(roundRect(64, 64, 55.65F, 19, 0), grey(1.0F)); }
// The same bar upright. The 128 px stand for 1.15 cells, so one cell, the distance between two
// centres, is 128 / 1.15 = 111.3 px; half of that is 55.65. A changed overlap needs both bars
// recomputed.
void game3LineV(Canvas& c) { c.fill(roundRect(64, 64, 19, 55.65F, 0), grey(1.0F)); }

// ---- symbols on game-3 end points (white with a dark rim, 64 px) ---------------------------------

Sdf symbolShape(const std::string& n) {
    // Everything is placed around the middle of a 64 px canvas. A name added to symbolNames()
    // needs its own branch here, and the other way round.
    const float m = 32;
    if (n == "circle") return circle(m, m, 13);
    if (n == "square") return roundRect(m, m, 12, 12, 2);
    if (n == "triangle") return regularPolygon(m, m + 3, 16, 3);
    if (n == "diamond") return regularPolygon(m, m, 16, 4);
    if (n == "star") return star(m, m + 1, 17, 7.5F);
    if (n == "plus") return unite(roundRect(m, m, 15, 5, 1.5F), roundRect(m, m, 5, 15, 1.5F));
    // The two bars of "plus", turned 45 degrees each way.
    if (n == "cross") return unite(rotatedRect(m, m, 15, 5, kPi / 4), rotatedRect(m, m, 15, 5, -kPi / 4));
    if (n == "heart") return heart(m, m, 15);
    if (n == "ring") return outline(circle(m, m, 11), 4.5F);
    if (n == "minus") return roundRect(m, m, 15, 5.5F, 2);
    if (n == "hexagon") return regularPolygon(m, m, 15, 6);
    // The bite is a smaller circle moved up and to the right, so the crescent is thickest at the
    // lower left.
    if (n == "moon") return subtract(circle(m, m, 14), circle(m + 8, m - 5, 11));
    if (n == "pair") return unite(circle(m - 8, m, 6.5F), circle(m + 8, m, 6.5F));
    if (n == "chevron") return unite(capsule({m - 13, m - 6}, {m, m + 7}, 4.5F), capsule({m, m + 7}, {m + 13, m - 6}, 4.5F));
    if (n == "bars") return unite(roundRect(m - 7, m, 4, 14, 1.5F), roundRect(m + 7, m, 4, 14, 1.5F));
    if (n == "frame") return outline(roundRect(m, m, 11, 11, 2), 3.5F);
    if (n == "trio") return unite(circle(m, m - 8, 5.5F), unite(circle(m - 8, m + 6, 5.5F), circle(m + 8, m + 6, 5.5F)));
    // Two triangles whose tips meet at the centre.
    if (n == "hourglass") return unite(polygon({{m - 12, m - 14}, {m + 12, m - 14}, {m, m}}), polygon({{m, m}, {m + 12, m + 14}, {m - 12, m + 14}}));
    // An unlisted name does not fail. It gives a circle of radius 0, of which symbol() shows no
    // more than the dark rim.
    return circle(m, m, 0);
}

void symbol(Canvas& c, const std::string& name) {
    const Sdf s = symbolShape(name);
    // The rim is the same shape grown by 3 px and filled first, so that it only shows around the
    // white symbol. It keeps the symbol readable on light line colours.
    c.fill(grow(s, 3.0F), grey(0.1F, 0.5F), 1.5F);
    c.fill(s, grey(1.0F));
}

// ---- dialog parts, bars, switches, badges --------------------------------------------------------

void button(Canvas& c) { plate(c, 80, 48, 78, 46, 26, 8); }
void buttonRound(Canvas& c) { plate(c, 56, 56, 54, 54, 54, 7); }

void panel(Canvas& c) {
    // The plate ends 10 px before the canvas edge, which leaves room for the shadow.
    softShadow(c, roundRect(128, 128, 118, 118, 36), 6, 0.25F);
    c.fill(roundRect(128, 128, 118, 118, 36), grey(0.86F));
    // The face is 3 px smaller and raised by 2, so the grey rim shows 1 px at the top, 3 at the
    // sides and 5 at the bottom.
    c.fill(roundRect(128, 126, 115, 115, 34), grey(1.0F));
}

// The square is twice as large as the canvas on purpose: its edges lie 4 px outside, so every
// pixel is fully covered and no soft border appears when the sprite is stretched.
void white(Canvas& c) { c.fill(roundRect(4, 4, 8, 8, 0), grey(1.0F)); }
// A corner radius equal to the half height gives the bar round ends.
void bar(Canvas& c) { c.fill(roundRect(64, 16, 62, 14, 14), grey(1.0F)); }

void switchOf(Canvas& c, bool on) {
    c.fill(roundRect(64, 36, 60, 30, 30), on ? rgb(0x2C9D63) : rgb(0xC4CBD9));
    // Both positions are 28 px from the middle, which leaves 8 px between the knob and the end of
    // the track at either side.
    const float kx = on ? 92 : 36;
    softShadow(c, circle(kx, 36, 24), 2, 0.25F);
    c.fill(circle(kx, 36, 24), vertical(grey(1.0F), grey(0.93F), 12, 60));
}

void badge(Canvas& c) {
    // The white disc is 4 px larger than the red one and remains as a ring that sets the badge off
    // from the button below it.
    c.fill(circle(24, 24, 22), grey(1.0F));
    c.fill(circle(24, 24, 18), vertical(rgb(0xFF7A7D), rgb(0xE8434A), 6, 42));
}

// ---- stars ---------------------------------------------------------------------------------------

void starGold(Canvas& c) {
    // The dark star is larger and 2 px lower than the bright one, so it remains as an edge that is
    // heavier at the bottom.
    const Sdf s = grow(star(64, 68, 56, 24), 4);
    softShadow(c, s);
    c.fill(s, rgb(0xE08E0B));
    c.fill(grow(star(64, 66, 50, 21), 3), vertical(rgb(0xFFE27A), rgb(0xFFB21F), 14, 110));
    // Intersecting with the face keeps the highlight from spilling over the star's edge.
    c.fill(intersect(grow(star(64, 66, 50, 21), 3), circle(40, 20, 52)), grey(1.0F, 0.25F));
}

// Uses the same two outlines as starGold, so a star does not move or change size when it is
// earned; change them together. Both layers are translucent: 0.6 over 0.5 gives an alpha of 0.6 +
// 0.5 * 0.4 = 0.8 on the face.
void starEmpty(Canvas& c) {
    c.fill(grow(star(64, 68, 56, 24), 4), grey(0.55F, 0.5F));
    c.fill(grow(star(64, 66, 50, 21), 3), grey(0.85F, 0.6F));
}

// An achievement tier medal: two ribbon tails over a rimmed disc with a star.
struct MedalColours {
    // Values are 0xRRGGBB, as rgb() takes them. The catalogue fills them in by position, so a new
    // order here must be followed there.
    std::uint32_t rim, light, dark, ribbon;
};

void medal(Canvas& c, MedalColours m) {
    // The two tails mirror each other about x = 64 and cross. This one goes down to the left and
    // has to be filled before the other.
    const Sdf back = polygon({{98, 6}, {72, 6}, {52, 56}, {78, 56}});
    c.fill(back, rgb(m.ribbon));
    c.fill(back, grey(0.0F, 0.2F));  // the tail behind, in shade
    c.fill(polygon({{30, 6}, {56, 6}, {76, 56}, {50, 56}}), rgb(m.ribbon));
    // The disc begins at y 38 and the tails end at y 56, so filling it after them hides their
    // lower ends.
    const Sdf disc = circle(64, 80, 42);
    softShadow(c, disc);
    c.fill(disc, rgb(m.rim));
    c.fill(circle(64, 78, 35), vertical(rgb(m.light), rgb(m.dark), 43, 113));
    c.fill(grow(star(64, 80, 22, 9.5F), 1), rgb(m.rim));
    c.fill(intersect(circle(64, 78, 35), circle(44, 52, 30)), grey(1.0F, 0.22F));
}

// ---- coloured item icons -------------------------------------------------------------------------

void diamond(Canvas& c) {
    const Sdf gem = polygon({{30, 30}, {98, 30}, {120, 56}, {64, 114}, {8, 56}});
    softShadow(c, gem);
    // This base colour is not only a backing: the facets below leave the lower right one open, and
    // it shows there.
    c.fill(gem, rgb(0x2F8FE8));
    c.fill(polygon({{30, 30}, {98, 30}, {120, 56}, {8, 56}}), rgb(0x7FD4FF));
    c.fill(polygon({{46, 30}, {82, 30}, {92, 56}, {36, 56}}), rgb(0xB8ECFF));
    c.fill(polygon({{36, 56}, {92, 56}, {64, 114}}), rgb(0x4FB3FF));
    c.fill(polygon({{8, 56}, {36, 56}, {64, 114}}), rgb(0x2378D8));
    c.fill(polygon({{50, 36}, {62, 36}, {56, 50}}), grey(1.0F, 0.8F));
}

void heartIcon(Canvas& c) {
    const Sdf h = heart(64, 66, 52);
    softShadow(c, h);
    c.fill(h, vertical(rgb(0xFF7A8A), rgb(0xE8344E), 20, 118));
    // Clipped to the heart, like the highlights on the star and the medal.
    c.fill(intersect(h, circle(44, 42, 16)), grey(1.0F, 0.4F));
}

void coin(Canvas& c) {
    softShadow(c, circle(64, 64, 54));
    // The dark disc lies 4 px below the face and gives the coin its thickness.
    c.fill(circle(64, 66, 54), rgb(0xD48A06));
    c.fill(circle(64, 62, 54), vertical(rgb(0xFFE07A), rgb(0xFFB21F), 8, 116));
    c.fill(outline(circle(64, 62, 40), 3), rgb(0xE39A12));
    c.fill(grow(star(64, 64, 24, 10), 2), rgb(0xE39A12));
}

void bomb(Canvas& c) {
    softShadow(c, circle(58, 74, 44));
    // Fuse and cap come before the body, which covers their lower ends.
    c.fill(capsule({78, 34}, {92, 20}, 6), rgb(0x8B5A2B));
    c.fill(roundRect(74, 38, 14, 10, 4), rgb(0x3A4256));
    c.fill(circle(58, 74, 44), vertical(rgb(0x4A5470), rgb(0x232838), 30, 118));
    c.fill(circle(42, 58, 12), grey(1.0F, 0.35F));
    c.fill(star(100, 16, 16, 6, 8), rgb(0xFFB21F));
    c.fill(circle(100, 16, 5), rgb(0xFFF3C2));
}

void hammer(Canvas& c) {
    softShadow(c, rotatedRect(64, 64, 12, 52, -kPi / 4));
    c.fill(rotatedRect(58, 70, 9, 46, -kPi / 4), vertical(rgb(0xC98A4B), rgb(0x8B5A2B), 20, 120));
    c.fill(grow(rotatedRect(80, 44, 34, 16, -kPi / 4), 2), rgb(0x5F6B80));
    c.fill(grow(rotatedRect(80, 42, 32, 14, -kPi / 4), 1), vertical(rgb(0xC9D2E0), rgb(0x8893A8), 10, 80));
}

void starProp(Canvas& c) {
    softShadow(c, capsule({24, 110}, {74, 60}, 8));
    // The stick goes first so that the star hides its upper end and drops its shadow on it.
    c.fill(capsule({24, 110}, {74, 60}, 7), rgb(0x7B3FBF));
    // Lies on the first part of the same line, so it recolours the lower end of the stick.
    c.fill(capsule({24, 110}, {40, 94}, 7), rgb(0xF2F2F6));
    starGold(c);
    c.fill(star(108, 100, 12, 4, 4), rgb(0xFFD34A));
    c.fill(star(22, 30, 9, 3, 4), rgb(0xFFD34A));
}

void finger(Canvas& c) {
    const Color skinTone = rgb(0xFFD7B0), rim = rgb(0xB7764A);
    const Sdf index = capsule({56, 20}, {56, 70}, 12);
    const Sdf palm = roundRect(66, 88, 30, 28, 14);
    const Sdf folded = unite(capsule({70, 66}, {86, 66}, 10), unite(capsule({72, 84}, {90, 84}, 10), capsule({72, 102}, {88, 102}, 9)));
    const Sdf thumb = capsule({40, 96}, {30, 78}, 10);
    // The parts are joined into one shape so that the rim runs round the whole hand and not around
    // each finger.
    const Sdf hand = unite(unite(index, palm), unite(folded, thumb));
    softShadow(c, hand);
    c.fill(grow(hand, 3), rim);
    c.fill(hand, skinTone);
    // Joining removed the edges between the folded fingers and the palm; this line draws them back
    // in.
    c.fill(outline(folded, 1.2F), rim);
    c.fill(capsule({54, 22}, {54, 34}, 4), grey(1.0F, 0.5F));
    c.fill(roundRect(66, 122, 24, 6, 3), rgb(0x4C8DF6));
}

void lock(Canvas& c) {
    softShadow(c, roundRect(64, 80, 44, 36, 12));
    // The shackle passes over the top from left to right. Its ends at y 52 disappear behind the
    // body, which starts at y 44 and is filled later.
    c.fill(arc(64, 52, 26, 8, kPi, 0), rgb(0x8893A8));
    c.fill(roundRect(64, 80, 44, 36, 12), vertical(rgb(0xFFD34A), rgb(0xF2A51A), 44, 116));
    c.fill(unite(circle(64, 74, 9), roundRect(64, 88, 4, 12, 2)), rgb(0x8B5A10));
}

void video(Canvas& c) {
    const Sdf body = roundRect(56, 64, 48, 38, 14);
    softShadow(c, body);
    // The horn starts at x 96 and the body reaches to 104, so filling the body second hides the
    // join.
    c.fill(polygon({{96, 52}, {122, 36}, {122, 92}, {96, 76}}), rgb(0xB44FE0));
    c.fill(body, vertical(rgb(0xC86BF0), rgb(0x8A3FD0), 26, 102));
    c.fill(grow(polygon({{46, 46}, {74, 64}, {46, 82}}), 2), grey(1.0F));
}

// ---- white glyph icons (tinted by the text or button colour) -------------------------------------

void settings(Canvas& c) {
    Sdf gear = circle(64, 64, 36);
    // Eight teeth at steps of 45 degrees, each turned by its own angle so that it points outwards.
    // A tooth covers 33 to 51 px from the centre and so overlaps the disc of 36 without a gap.
    for (int i = 0; i < 8; ++i) gear = unite(gear, rotatedRect(64 + 42 * std::cos(i * kPi / 4), 64 + 42 * std::sin(i * kPi / 4), 9, 10, i * kPi / 4));
    // The hole is cut after the teeth are joined. One single fill also avoids seams of
    // half-covered pixels where disc and teeth meet.
    c.fill(subtract(grow(gear, 1), circle(64, 64, 16)), grey(1.0F));
}

void mail(Canvas& c) {
    c.fill(subtract(roundRect(64, 66, 50, 36, 8), roundRect(64, 66, 42, 28, 3)), grey(1.0F));
    c.fill(unite(capsule({22, 38}, {64, 72}, 5), capsule({64, 72}, {106, 38}, 5)), grey(1.0F));
}

void social(Canvas& c) {
    c.fill(capsule({36, 64}, {92, 34}, 6), grey(1.0F));
    c.fill(capsule({36, 64}, {92, 94}, 6), grey(1.0F));
    for (auto [x, y] : {Pt{36, 64}, Pt{92, 34}, Pt{92, 94}}) c.fill(circle(x, y, 17), grey(1.0F));
}

void home(Canvas& c) {
    const Sdf roof = grow(polygon({{64, 16}, {116, 62}, {12, 62}}), 3);
    const Sdf walls = roundRect(64, 82, 38, 34, 6);
    // Door and walls both end at y 116, so the doorway is open at the bottom.
    c.fill(subtract(unite(roof, walls), roundRect(64, 98, 11, 18, 4)), grey(1.0F));
}

void restart(Canvas& c) {
    // Angles grow clockwise, 0 being to the right, and an end below the start runs on through a
    // full turn: from -54 to -90 degrees the arc covers 324. The 36 degrees left open at the top
    // make room for the arrow head.
    c.fill(arc(64, 66, 38, 8, -kPi * 0.3F, -kPi * 0.5F), grey(1.0F));
    c.fill(grow(polygon({{58, 10}, {84, 28}, {58, 46}}), 2), grey(1.0F));
}

// An arrow that turns back over the top and comes down on the left.
void undo(Canvas& c) {
    // Runs clockwise from the left (180 degrees) over the top to 60 degrees, at the lower right,
    // which is 240 in all. The arrow head below sits on the left end at x = 70 - 32 = 38.
    c.fill(arc(70, 70, 32, 8, kPi, kPi / 3), grey(1.0F));
    c.fill(grow(polygon({{18, 62}, {58, 62}, {38, 94}}), 2), grey(1.0F));
}

void play(Canvas& c) { c.fill(grow(polygon({{40, 22}, {104, 64}, {40, 106}}), 6), grey(1.0F)); }

void back(Canvas& c) {
    c.fill(capsule({28, 64}, {104, 64}, 9), grey(1.0F));
    c.fill(unite(capsule({28, 64}, {62, 30}, 9), capsule({28, 64}, {62, 98}, 9)), grey(1.0F));
}

void close(Canvas& c) {
    c.fill(unite(capsule({30, 30}, {98, 98}, 10), capsule({98, 30}, {30, 98}, 10)), grey(1.0F));
}

void check(Canvas& c) {
    c.fill(unite(capsule({22, 66}, {50, 94}, 10), capsule({50, 94}, {106, 34}, 10)), grey(1.0F));
}

void pause(Canvas& c) { c.fill(unite(roundRect(44, 64, 13, 42, 5), roundRect(84, 64, 13, 42, 5)), grey(1.0F)); }

void task(Canvas& c) {
    // The smaller rectangle is cut out, leaving a frame that shows the background; the rows are
    // then painted inside it.
    c.fill(subtract(roundRect(64, 70, 42, 50, 8), roundRect(64, 72, 33, 40, 3)), grey(1.0F));
    c.fill(roundRect(64, 22, 18, 9, 4), grey(1.0F));
    for (float y : {52.0F, 72.0F, 92.0F}) {
        c.fill(circle(46, y, 5), grey(1.0F));
        c.fill(roundRect(72, y, 18, 4, 2), grey(1.0F));
    }
}

void trophy(Canvas& c) {
    c.fill(unite(polygon({{30, 18}, {98, 18}, {92, 56}, {64, 76}, {36, 56}}), circle(64, 46, 30)), grey(1.0F));
    c.fill(outline(circle(30, 38, 14), 5), grey(1.0F));
    c.fill(outline(circle(98, 38, 14), 5), grey(1.0F));
    c.fill(roundRect(64, 86, 8, 14, 2), grey(1.0F));
    c.fill(roundRect(64, 106, 30, 9, 4), grey(1.0F));
}

void calendar(Canvas& c) {
    c.fill(subtract(roundRect(64, 70, 50, 46, 10), roundRect(64, 78, 42, 30, 3)), grey(1.0F));
    for (float x : {42.0F, 86.0F}) c.fill(capsule({x, 14}, {x, 30}, 6), grey(1.0F));
    // Six days in three columns (x 42, 64, 86) and two rows (y 70, 88).
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 2; ++j) c.fill(roundRect(42 + i * 22.0F, 70 + j * 18.0F, 6, 5, 2), grey(1.0F));
}

void shop(Canvas& c) {
    c.fill(subtract(roundRect(64, 78, 46, 40, 10), unite(circle(44, 58, 6), circle(84, 58, 6))), grey(1.0F));
    c.fill(arc(64, 40, 22, 6, kPi, 0), grey(1.0F));
}

void skinIcon(Canvas& c) {
    Sdf body = subtract(circle(64, 64, 52), circle(88, 88, 14));
    // Every pass wraps the shape so far in one more cut, so the fill below sees a single body with
    // the notch and four holes.
    for (auto [x, y] : {Pt{40, 50}, Pt{62, 34}, Pt{86, 44}, Pt{36, 78}}) body = subtract(body, circle(x, y, 9));
    c.fill(body, grey(1.0F));
}

void sound(Canvas& c) {
    c.fill(unite(roundRect(30, 64, 14, 18, 4), polygon({{36, 48}, {68, 22}, {68, 106}, {36, 80}})), grey(1.0F));
    // Both waves share the centre (70, 64) and cover 60 degrees above and below the horizontal.
    c.fill(arc(70, 64, 22, 5, -kPi / 3, kPi / 3), grey(1.0F));
    c.fill(arc(70, 64, 40, 5, -kPi / 3, kPi / 3), grey(1.0F));
}

void music(Canvas& c) {
    c.fill(polygon({{50, 26}, {102, 14}, {102, 28}, {50, 40}}), grey(1.0F));
    c.fill(roundRect(53, 64, 5, 40, 2), grey(1.0F));
    c.fill(roundRect(99, 54, 5, 40, 2), grey(1.0F));
    c.fill(circle(42, 102, 15), grey(1.0F));
    c.fill(circle(88, 92, 15), grey(1.0F));
}

void language(Canvas& c) {
    const Sdf globe = circle(64, 64, 50);
    c.fill(outline(globe, 5), grey(1.0F));
    // The meridians form an ellipse 25 px wide and 50 high from the centre: the factor 4 doubles
    // the horizontal distance. The value is therefore no true distance, and the line comes out
    // about half as thick at the sides as at the poles. Intersecting with the globe trims it at
    // the rim.
    c.fill(intersect(globe, outline([](float x, float y) { return std::sqrt((x - 64) * (x - 64) * 4 + (y - 64) * (y - 64)) - 50; }, 4.5F)), grey(1.0F));
    c.fill(intersect(globe, roundRect(64, 64, 50, 4, 0)), grey(1.0F));
    c.fill(intersect(globe, unite(roundRect(64, 40, 50, 3.5F, 0), roundRect(64, 88, 50, 3.5F, 0))), grey(1.0F));
}

void skinStateOwned(Canvas& c) {
    c.fill(circle(32, 32, 28), grey(1.0F, 0.9F));
    c.fill(outline(circle(32, 32, 24), 3), rgb(0x9AA3B8));
}

void skinStateUsed(Canvas& c) {
    c.fill(circle(32, 32, 28), grey(1.0F));
    c.fill(circle(32, 32, 24), rgb(0x2C9D63));
    c.fill(unite(capsule({19, 33}, {28, 42}, 4), capsule({28, 42}, {45, 24}, 4)), grey(1.0F));
}

// ---- effects and the start screen ---------------------------------------------------------------

void particleDot(Canvas& c) { c.fill(circle(16, 16, 6), grey(1.0F), 14.0F); }

void particleSpark(Canvas& c) {
    // Softness 10 lets the small disc fade to nothing 11 px from the centre, a faint core behind
    // the sharp star.
    c.fill(circle(32, 32, 6), grey(1.0F, 0.6F), 10.0F);
    c.fill(star(32, 32, 30, 5, 4), grey(1.0F));
}

void glow(Canvas& c) {
    // Six soft discs with radii 12 to 57 lie on top of each other. The middle is covered by all of
    // them and reaches an alpha of 1 - 0.84^6, about 0.65; further out fewer discs overlap and the
    // light falls off in smooth steps.
    for (int i = 0; i < 6; ++i) c.fill(circle(64, 64, 12.0F + i * 9.0F), grey(1.0F, 0.16F), 18.0F);
}

// The game's emblem: four tiles, one of them dropping into place.
void logoMark(Canvas& c) {
    const std::uint32_t colours[4] = {0xF25C54, 0x3DBE7A, 0x3C7BE8, 0xF7A33C};
    const Pt centres[4] = {{70, 110}, {150, 110}, {70, 190}, {150, 190}};
    for (int i = 0; i < 4; ++i) {
        // The second tile is lifted 58 px out of its place in the square; shadow, lip, face and
        // highlight all use dy and so move with it.
        const float dy = i == 1 ? -58.0F : 0.0F;
        const Sdf t = roundRect(centres[i].x, centres[i].y + dy, 36, 36, 12);
        softShadow(c, t);
        const Color face = rgb(colours[i]);
        // The lip is the face colour at 70 %. It sits 5 px lower than the face at equal size, so 5
        // px of it show below.
        c.fill(roundRect(centres[i].x, centres[i].y + dy + 3, 36, 34, 12), Color{face.r * 0.7F, face.g * 0.7F, face.b * 0.7F, 1});
        c.fill(roundRect(centres[i].x, centres[i].y + dy - 2, 36, 34, 12), rgb(colours[i]));
        c.fill(intersect(roundRect(centres[i].x, centres[i].y + dy - 2, 32, 30, 10),
                         [y0 = centres[i].y + dy - 14](float, float y) { return y - y0; }),
               grey(1.0F, 0.3F));
    }
    // Motion streaks above the falling tile.
    for (float x : {136.0F, 150.0F, 164.0F}) c.fill(capsule({x, 4}, {x, 24}, 3), rgb(colours[1], 0.5F));
    // Marks the empty place at (150, 110) where the lifted tile will land, so it must match that
    // tile's centre.
    c.fill(outline(roundRect(150, 110, 37, 37, 12), 2.0F), grey(0.6F, 0.5F));
}

std::vector<SpriteDef> build() {
    // Every entry whose flag is true draws in white and greys only; a coloured fill added to such
    // a sprite would be distorted by its tint. The drawing functions use fixed coordinates, so a
    // size can only be changed together with its function.
    std::vector<SpriteDef> v = {
        {"tile", 128, 128, true, "game-1 number tile and incoming number, tinted by tile colour", tile},
        {"cell_focus", 128, 128, true, "ring over the cell a dragged number would land on, tinted", cellFocus},
        {"tile_frame_10", 128, 128, true, "frame over 10 (frame sprite 0), tinted like its tile", frame10},
        {"tile_frame_15", 128, 128, true, "frame over 15 (frame sprite 1)", frame15},
        {"tile_frame_20", 128, 128, true, "frame over 20 (frame sprite 2)", frame20},
        {"tile_frame_25", 128, 128, true, "frame over 25 and above (frame sprite 3)", frame25},
        {"g2_tile", 128, 128, true, "game-2 tile, tinted by exponent colour", game2Tile},
        {"g3_cell", 128, 128, true, "game-3 background cell, tinted by cell colour", game3Cell},
        {"g3_end", 128, 128, true, "game-3 end point, tinted by line colour", game3End},
        {"g3_line_h", 128, 128, true, "game-3 horizontal line piece (sprite entry 2)", game3LineH},
        {"g3_line_v", 128, 128, true, "game-3 vertical line piece (sprite entry 3)", game3LineV},
        {"button", 160, 96, true, "dialog and menu button, stretch with slice border 40", button},
        {"button_round", 112, 112, true, "round icon button", buttonRound},
        {"panel", 256, 256, true, "dialog panel and card, stretch with slice border 56", panel},
        {"bar", 128, 32, true, "progress bar track and fill (experience, tasks)", bar},
        {"white", 8, 8, true, "flat fill: mask, separators, backgrounds", white},
        {"switch_on", 128, 72, false, "settings switch on", [](Canvas& c) { switchOf(c, true); }},
        {"switch_off", 128, 72, false, "settings switch off", [](Canvas& c) { switchOf(c, false); }},
        {"badge", 48, 48, false, "red dot on a button with something to claim", badge},
        {"skin_state_owned", 64, 64, false, "skin entry state: owned, not in use", skinStateOwned},
        {"skin_state_used", 64, 64, false, "skin entry state: in use (locked: icon_lock)", skinStateUsed},
        {"particle_dot", 32, 32, true, "soft particle of the burst effects, tinted by the start colour", particleDot},
        {"particle_spark", 64, 64, true, "sparkle particle", particleSpark},
        {"glow", 128, 128, true, "soft halo behind rewards and the level-up badge", glow},
        {"logo_mark", 220, 232, false, "the game's emblem on the start screen, beside the title text", logoMark},
        {"star", 128, 128, false, "star: joined end point, rating, rewards", starGold},
        {"star_empty", 128, 128, false, "star not earned", starEmpty},
        {"medal_1", 128, 128, false, "achievement tier 1 (bronze)", [](Canvas& c) { medal(c, {0x9A5A2E, 0xF0B27A, 0xC07A40, 0xE0564F}); }},
        {"medal_2", 128, 128, false, "achievement tier 2 (silver)", [](Canvas& c) { medal(c, {0x7D879A, 0xF4F6FA, 0xB5BECD, 0x4C8DF6}); }},
        {"medal_3", 128, 128, false, "achievement tier 3 (gold)", [](Canvas& c) { medal(c, {0xC98308, 0xFFE27A, 0xFFB21F, 0x36BF78}); }},
        {"medal_4", 128, 128, false, "achievement tier 4 (jade)", [](Canvas& c) { medal(c, {0x17805A, 0x8CEBC0, 0x2DB679, 0x8A55D8}); }},
        {"medal_5", 128, 128, false, "achievement tier 5 (amethyst)", [](Canvas& c) { medal(c, {0x6A2AA0, 0xDDB4FF, 0x9A52E0, 0xFFB81F}); }},
        {"icon_diamond", 128, 128, false, "diamond (the purse)", diamond},
        {"icon_heart", 128, 128, false, "heart", heartIcon},
        {"icon_coin", 128, 128, false, "coin", coin},
        {"icon_bomb", 128, 128, false, "bomb prop", bomb},
        {"icon_hammer", 128, 128, false, "hammer prop", hammer},
        {"icon_star_prop", 128, 128, false, "star prop (wand)", starProp},
        {"icon_finger", 128, 128, false, "pointing hand of the tutorials", finger},
        {"icon_lock", 128, 128, false, "locked", lock},
        {"icon_video", 128, 128, false, "rewarded video", video},
        {"icon_settings", 128, 128, true, "settings", settings},
        {"icon_mail", 128, 128, true, "support mail", mail},
        {"icon_social", 128, 128, true, "social page, sharing", social},
        {"icon_home", 128, 128, true, "home", home},
        {"icon_restart", 128, 128, true, "restart, new game", restart},
        {"icon_undo", 128, 128, true, "take back the last line drawn", undo},
        {"icon_continue", 128, 128, true, "continue, play", play},
        {"icon_back", 128, 128, true, "back, return", back},
        {"icon_close", 128, 128, true, "close a dialog", close},
        {"icon_check", 128, 128, true, "done, owned, in use", check},
        {"icon_pause", 128, 128, true, "pause", pause},
        {"icon_task", 128, 128, true, "daily tasks page", task},
        {"icon_trophy", 128, 128, true, "achievements page", trophy},
        {"icon_calendar", 128, 128, true, "sign-in calendar", calendar},
        {"icon_shop", 128, 128, true, "shop page", shop},
        {"icon_skin", 128, 128, true, "skins page", skinIcon},
        {"icon_sound", 128, 128, true, "sound effects switch", sound},
        {"icon_music", 128, 128, true, "music switch", music},
        {"icon_language", 128, 128, true, "language choice", language},
    };
    // The symbols are appended from symbolNames(), in its order. Each closure keeps its own copy
    // of the name because it runs later, when render() calls it.
    for (const std::string& s : symbolNames())
        v.push_back({"g3_sym_" + s, 64, 64, false, "game-3 end-point symbol", [s](Canvas& c) { symbol(c, s); }});
    return v;
}

}  // namespace

const std::vector<std::string>& symbolNames() {
    static const std::vector<std::string> names = {"circle", "square", "triangle", "diamond", "star",  "plus",
                                                   "cross",  "heart",  "ring",     "minus",   "hexagon", "moon",
                                                   "pair",   "chevron", "bars",    "frame",   "trio",  "hourglass"};
    return names;
}

const std::vector<SpriteDef>& catalogue() {
    // Built on the first call and kept until the program ends, so references to the entries stay
    // valid. As a local static it does not depend on the order in which other globals are set up.
    static const std::vector<SpriteDef> all = build();
    return all;
}

Canvas render(const SpriteDef& def) {
    // The canvas starts fully transparent, so whatever the function leaves unpainted stays
    // see-through in the sprite.
    Canvas c(def.width, def.height);
    def.draw(c);
    return c;
}

}  // namespace sprites
