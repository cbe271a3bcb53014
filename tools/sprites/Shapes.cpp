/*
 * Builds shapes as closures that take a point and return a signed distance: negative inside, zero
 * on the edge, positive outside. The primitives compute that number directly, while star,
 * regularPolygon and heart only generate vertices and leave the distance to polygon. The
 * combinators wrap other closures, so a drawing is a tree evaluated anew for each sampled point.
 * Everything is captured by value, so a shape shares no state and may outlive its arguments.
 */
#include "Shapes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace sprites {

namespace {
float len(float x, float y) { return std::sqrt(x * x + y * y); }
}  // namespace

Sdf circle(float cx, float cy, float r) {
    return [=](float x, float y) { return len(x - cx, y - cy) - r; };
}

// Measures against the rectangle shrunk by radius, then takes radius off again, which rounds the
// corners. With halfW 10 and radius 3, a point 10 right of the centre has qx = 3 and gives 3 - 3 =
// 0, the edge. The min term counts only inside the shrunk rectangle, where the len term is 0.
Sdf roundRect(float cx, float cy, float halfW, float halfH, float radius) {
    return [=](float x, float y) {
        const float qx = std::abs(x - cx) - halfW + radius;
        const float qy = std::abs(y - cy) - halfH + radius;
        return len(std::max(qx, 0.0F), std::max(qy, 0.0F)) + std::min(std::max(qx, qy), 0.0F) - radius;
    };
}

Sdf capsule(Pt a, Pt b, float radius) {
    return [=](float x, float y) {
        const float px = x - a.x, py = y - a.y, bx = b.x - a.x, by = b.y - a.y;
        const float dd = bx * bx + by * by;
        // h is the nearest position along the segment, 0 at a and 1 at b. When both ends coincide,
        // dd is 0 and the shape becomes a circle around a.
        const float h = dd > 0 ? std::clamp((px * bx + py * by) / dd, 0.0F, 1.0F) : 0.0F;
        return len(px - bx * h, py - by * h) - radius;
    };
}

// Needs at least one vertex, because v[0] seeds the minimum. Distances stay squared until the
// final root, and the order of winding does not matter.
Sdf polygon(std::vector<Pt> v) {
    return [v = std::move(v)](float x, float y) {
        float d = (x - v[0].x) * (x - v[0].x) + (y - v[0].y) * (y - v[0].y);
        bool inside = false;
        for (std::size_t i = 0, j = v.size() - 1; i < v.size(); j = i++) {
            const float ex = v[j].x - v[i].x, ey = v[j].y - v[i].y;
            const float wx = x - v[i].x, wy = y - v[i].y;
            const float h = std::clamp((wx * ex + wy * ey) / (ex * ex + ey * ey), 0.0F, 1.0F);
            const float bx = wx - ex * h, by = wy - ey * h;
            d = std::min(d, bx * bx + by * by);
            // Even-odd test: a ray to the right flips inside at each edge it crosses. The first
            // condition also guarantees that ey is not zero before the division.
            if ((v[i].y > y) != (v[j].y > y) && x < ex * (y - v[i].y) / ey + v[i].x) inside = !inside;
        }
        return (inside ? -1.0F : 1.0F) * std::sqrt(d);
    };
}

Sdf star(float cx, float cy, float outer, float inner, int points) {
    std::vector<Pt> v;
    for (int i = 0; i < points * 2; ++i) {
        // Starts at -90 degrees, which is up because y points down. Five points give ten vertices
        // 36 degrees apart, outer on even i.
        const float a = -std::numbers::pi_v<float> / 2 + i * std::numbers::pi_v<float> / points;
        const float r = i % 2 == 0 ? outer : inner;
        v.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
    }
    return polygon(std::move(v));
}

Sdf regularPolygon(float cx, float cy, float r, int sides, float rotation) {
    std::vector<Pt> v;
    for (int i = 0; i < sides; ++i) {
        const float a = rotation - std::numbers::pi_v<float> / 2 + i * 2 * std::numbers::pi_v<float> / sides;
        v.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
    }
    return polygon(std::move(v));
}

Sdf heart(float cx, float cy, float size) {
    std::vector<Pt> v;
    const int n = 96;
    for (int i = 0; i < n; ++i) {
        const float t = i * 2 * std::numbers::pi_v<float> / n;
        const float hx = 16 * std::pow(std::sin(t), 3.0F);
        const float hy = 13 * std::cos(t) - 5 * std::cos(2 * t) - 2 * std::cos(3 * t) - std::cos(4 * t);
        // hx spans -16 to 16 and hy about -17 to 12, so adding 2.5 centres the curve vertically.
        // Subtracting from cy puts the tip at the bottom.
        v.push_back({cx + hx / 16 * size, cy - (hy + 2.5F) / 16 * size});
    }
    return polygon(std::move(v));
}

Sdf arc(float cx, float cy, float r, float t, float a0, float a1) {
    return [=](float x, float y) {
        float a = std::atan2(y - cy, x - cx);
        const float twoPi = 2 * std::numbers::pi_v<float>;
        // Brings an angle into 0 to 2 pi, also for negative input: -pi/2 becomes 3 pi/2. This lets
        // the sweep cross the point where atan2 jumps from pi to -pi.
        auto norm = [twoPi](float v) { return std::fmod(std::fmod(v, twoPi) + twoPi, twoPi); };
        const float span = norm(a1 - a0);
        if (norm(a - a0) <= span) return std::abs(len(x - cx, y - cy) - r) - t;
        // Outside the swept angle: distance to the nearer end cap (flat ends).
        auto endDist = [&](float ang) {
            // Each end is a disc of radius t on the centre line, as thick as the ring it closes.
            const float ex = cx + r * std::cos(ang), ey = cy + r * std::sin(ang);
            return len(x - ex, y - ey) - t;
        };
        return std::min(endDist(a0), endDist(a1));
    };
}

Sdf unite(Sdf a, Sdf b) {
    return [=](float x, float y) { return std::min(a(x, y), b(x, y)); };
}
// Negating b turns it inside out, so max keeps only points in a and outside b. The sign is exact,
// but near corners the value can be less than the true distance.
Sdf subtract(Sdf a, Sdf b) {
    return [=](float x, float y) { return std::max(a(x, y), -b(x, y)); };
}
Sdf intersect(Sdf a, Sdf b) {
    return [=](float x, float y) { return std::max(a(x, y), b(x, y)); };
}
Sdf grow(Sdf a, float d) {
    return [=](float x, float y) { return a(x, y) - d; };
}
Sdf outline(Sdf a, float halfWidth) {
    return [=](float x, float y) { return std::abs(a(x, y)) - halfWidth; };
}
Sdf shift(Sdf a, float dx, float dy) {
    return [=](float x, float y) { return a(x - dx, y - dy); };
}

// The colour is constant beyond y0 and y1, which must differ because their difference is the
// divisor.
Shader vertical(Color top, Color bottom, float y0, float y1) {
    return [=](float, float y) {
        const float t = std::clamp((y - y0) / (y1 - y0), 0.0F, 1.0F);
        return Color{top.r + (bottom.r - top.r) * t, top.g + (bottom.g - top.g) * t, top.b + (bottom.b - top.b) * t,
                     top.a + (bottom.a - top.a) * t};
    };
}

}  // namespace sprites
