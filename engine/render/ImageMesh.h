#pragma once
// Triangles for an image in its node's space: a quad, nine slices, a
// partly filled rectangle (horizontal, vertical or radial) or a rounded
// rectangle. Texture coordinates run 0..1 with v = 0 at the picture's top.
#include <vector>

#include "engine/scene/Geometry.h"
#include "engine/scene/Image.h"

namespace engine {

struct MeshVertex {
    Vec2 pos;
    Vec2 uv;
};

struct Mesh {
    std::vector<MeshVertex> vertices;
    std::vector<int> indices;
    // Made only of axis-aligned quads, four vertices each (lower left, lower
    // right, upper right, upper left), which a renderer may draw as rectangles.
    bool quads = true;
    void clear() {
        vertices.clear();
        indices.clear();
        quads = true;
    }
};

class ImageMesh {
public:
    struct Shape {
        FillMethod fill = FillMethod::None;
        float amount = 1;
        int origin = 0;
        bool clockwise = true;
        float border = 0;        // nine-slice border in design units (0: none)
        Vec2 borderUv{};         // the same border as a fraction of the picture
        float cornerRadius = 0;  // plain rectangles only
    };

    static void build(const Rect& r, const Shape& shape, Mesh& out);

    // Area covered by the triangles (tests and sanity checks).
    static float area(const Mesh& m);

private:
    static void quad(const Rect& r, Vec2 uv0, Vec2 uv1, Mesh& out);
    static void radial(const Rect& r, const Shape& s, Mesh& out);
    static void rounded(const Rect& r, float radius, Mesh& out);
    static void sliced(const Rect& r, const Shape& s, Mesh& out);
};

}  // namespace engine
