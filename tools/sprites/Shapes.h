#pragma once
// Signed distance shapes (pixels, y down) and their combinations.
#include <vector>

#include "Canvas.h"

namespace sprites {

struct Pt {
    float x, y;
};

Sdf circle(float cx, float cy, float r);
Sdf roundRect(float cx, float cy, float halfW, float halfH, float radius);
Sdf capsule(Pt a, Pt b, float radius);
Sdf polygon(std::vector<Pt> points);
// Regular star with n points, outer and inner radius; the first point straight up.
Sdf star(float cx, float cy, float outer, float inner, int points = 5);
Sdf regularPolygon(float cx, float cy, float r, int sides, float rotation = 0.0F);
// A heart filling about 2*size across, centred at (cx, cy).
Sdf heart(float cx, float cy, float size);
// Part of a ring of centre radius r and half thickness t, from angle a0 to a1
// (radians, 0 to the right, clockwise on screen because y points down).
Sdf arc(float cx, float cy, float r, float t, float a0, float a1);

Sdf unite(Sdf a, Sdf b);
Sdf subtract(Sdf a, Sdf b);
Sdf intersect(Sdf a, Sdf b);
Sdf grow(Sdf a, float d);           // d > 0 grows, d < 0 shrinks
Sdf outline(Sdf a, float halfWidth);  // a band along the edge
Sdf shift(Sdf a, float dx, float dy);

// Colour from top (y0) to bottom (y1).
Shader vertical(Color top, Color bottom, float y0, float y1);

}  // namespace sprites
