#include "engine/render/ImageMesh.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float kPi = 3.14159265358979f;

Vec2 uvAt(const Rect& r, Vec2 p) { return {(p.x - r.x) / r.w, 1 - (p.y - r.y) / r.h}; }

// Angles are taken as if the rectangle were a square (the picture's own
// space), so the part shown is always `amount` of the whole.
// Where the ray from the centre at `angle` (radians, 0 = up, growing
// clockwise) leaves the rectangle.
Vec2 boundaryPoint(const Rect& r, float angle) {
    Vec2 d{std::sin(angle), std::cos(angle)};
    float k = 1 / std::max(std::fabs(d.x), std::fabs(d.y));
    return r.center() + Vec2{d.x * k * r.w / 2, d.y * k * r.h / 2};
}

}  // namespace

void ImageMesh::quad(const Rect& r, Vec2 uv0, Vec2 uv1, Mesh& out) {
    int base = static_cast<int>(out.vertices.size());
    // uv0 belongs to the lower-left corner, uv1 to the upper-right one.
    out.vertices.push_back({{r.x, r.y}, {uv0.x, uv0.y}});
    out.vertices.push_back({{r.x + r.w, r.y}, {uv1.x, uv0.y}});
    out.vertices.push_back({{r.x + r.w, r.y + r.h}, {uv1.x, uv1.y}});
    out.vertices.push_back({{r.x, r.y + r.h}, {uv0.x, uv1.y}});
    for (int i : {0, 1, 2, 0, 2, 3}) out.indices.push_back(base + i);
}

void ImageMesh::build(const Rect& r, const Shape& s, Mesh& out) {
    out.clear();
    if (r.w <= 0 || r.h <= 0) return;
    float amount = std::clamp(s.amount, 0.0f, 1.0f);
    switch (s.fill) {
        case FillMethod::Horizontal: {
            if (amount <= 0) return;
            float w = r.w * amount;
            Rect part = s.origin == 1 ? Rect{r.x + r.w - w, r.y, w, r.h} : Rect{r.x, r.y, w, r.h};
            Vec2 a = uvAt(r, {part.x, part.y}), b = uvAt(r, {part.x + part.w, part.y + part.h});
            quad(part, a, b, out);
            return;
        }
        case FillMethod::Vertical: {
            if (amount <= 0) return;
            float h = r.h * amount;
            Rect part = s.origin == 1 ? Rect{r.x, r.y + r.h - h, r.w, h} : Rect{r.x, r.y, r.w, h};
            Vec2 a = uvAt(r, {part.x, part.y}), b = uvAt(r, {part.x + part.w, part.y + part.h});
            quad(part, a, b, out);
            return;
        }
        case FillMethod::Radial360:
            if (amount <= 0) return;
            if (amount < 1) {
                radial(r, s, out);
                return;
            }
            break;
        case FillMethod::None: break;
    }
    if (s.border > 0)
        sliced(r, s, out);
    else if (s.cornerRadius > 0)
        rounded(r, std::min({s.cornerRadius, r.w / 2, r.h / 2}), out);
    else
        quad(r, {0, 1}, {1, 0}, out);
}

void ImageMesh::radial(const Rect& r, const Shape& s, Mesh& out) {
    // Origin 0..3: top, right, bottom, left; the fan sweeps from there.
    float start = static_cast<float>(((s.origin % 4) + 4) % 4) * kPi / 2;
    float sweep = 2 * kPi * std::clamp(s.amount, 0.0f, 1.0f) * (s.clockwise ? 1.0f : -1.0f);
    // Sample points every few degrees and at every corner, so that the edge follows the rectangle.
    std::vector<float> angles;
    constexpr int kSteps = 48;
    for (int i = 0; i <= kSteps; ++i) angles.push_back(start + sweep * static_cast<float>(i) / kSteps);
    const float cornerAngles[4] = {kPi / 4, 3 * kPi / 4, 5 * kPi / 4, 7 * kPi / 4};
    float lo = std::min(start, start + sweep), hi = std::max(start, start + sweep);
    for (float base : {-2 * kPi, 0.0f, 2 * kPi})
        for (float c : cornerAngles)
            if (c + base > lo && c + base < hi) angles.push_back(c + base);
    std::sort(angles.begin(), angles.end());
    if (!s.clockwise) std::reverse(angles.begin(), angles.end());

    Vec2 c = r.center();
    out.quads = false;
    int centre = static_cast<int>(out.vertices.size());
    out.vertices.push_back({c, uvAt(r, c)});
    for (float a : angles) {
        Vec2 p = boundaryPoint(r, a);
        out.vertices.push_back({p, uvAt(r, p)});
    }
    for (std::size_t i = 1; i + 1 < angles.size() + 1; ++i) {
        out.indices.push_back(centre);
        out.indices.push_back(centre + static_cast<int>(i));
        out.indices.push_back(centre + static_cast<int>(i) + 1);
    }
}

void ImageMesh::rounded(const Rect& r, float radius, Mesh& out) {
    // Horizontal bands from the bottom edge to the top one, each between the
    // left and the right outline at two heights: little overlap between the
    // triangles' bounds, which a software renderer scans whole.
    out.quads = false;
    constexpr int kPerCorner = 8;
    const float left = r.x + radius, right = r.x + r.w - radius;
    const float bottom = r.y + radius, top = r.y + r.h - radius;
    const int first = static_cast<int>(out.vertices.size());
    int levels = 0;
    auto level = [&](float y, float inset) {
        const Vec2 a{left - inset, y}, b{right + inset, y};
        out.vertices.push_back({a, uvAt(r, a)});
        out.vertices.push_back({b, uvAt(r, b)});
        ++levels;
    };
    for (int i = 0; i <= kPerCorner; ++i) {  // the lower corners, from the bottom edge up
        const float a = static_cast<float>(i) / kPerCorner * kPi / 2;
        level(bottom - std::cos(a) * radius, std::sin(a) * radius);
    }
    for (int i = 0; i <= kPerCorner; ++i) {  // the upper corners, up to the top edge
        const float a = static_cast<float>(i) / kPerCorner * kPi / 2;
        level(top + std::sin(a) * radius, std::cos(a) * radius);
    }
    for (int j = 0; j + 1 < levels; ++j) {
        const int lo = first + 2 * j, hi = lo + 2;
        for (int v : {lo, lo + 1, hi + 1, lo, hi + 1, hi}) out.indices.push_back(v);
    }
}

void ImageMesh::sliced(const Rect& r, const Shape& s, Mesh& out) {
    float bx = std::min(s.border, r.w / 2), by = std::min(s.border, r.h / 2);
    // The picture's border shrinks with the drawn one when the rectangle is too small for it.
    float ux = s.borderUv.x * (s.border > 0 ? bx / s.border : 0);
    float uy = s.borderUv.y * (s.border > 0 ? by / s.border : 0);
    float xs[4] = {r.x, r.x + bx, r.x + r.w - bx, r.x + r.w};
    float ys[4] = {r.y, r.y + by, r.y + r.h - by, r.y + r.h};
    float us[4] = {0, ux, 1 - ux, 1};
    float vs[4] = {1, 1 - uy, uy, 0};
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            Rect cell{xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]};
            if (cell.w <= 0 || cell.h <= 0) continue;
            quad(cell, {us[i], vs[j]}, {us[i + 1], vs[j + 1]}, out);
        }
}

float ImageMesh::area(const Mesh& m) {
    float total = 0;
    for (std::size_t i = 0; i + 2 < m.indices.size(); i += 3) {
        Vec2 a = m.vertices[static_cast<std::size_t>(m.indices[i])].pos;
        Vec2 b = m.vertices[static_cast<std::size_t>(m.indices[i + 1])].pos;
        Vec2 c = m.vertices[static_cast<std::size_t>(m.indices[i + 2])].pos;
        total += std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
    }
    return total;
}

}  // namespace engine
