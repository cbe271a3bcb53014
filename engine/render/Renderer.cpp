/*
 * Turns a scene's draw list into pixels through SDL2, in a window or in an offscreen surface.
 * Drawing happens in two steps: the scene is first recorded into `frame` as rectangles, texture
 * copies and triangles in target pixels, and the record is then replayed through the SDL renderer.
 * Comparing the new record with `shown`, the last one drawn, lets an unchanged frame be skipped
 * and, on a target that keeps its picture, a changed one be redrawn in parts. What has been drawn
 * into a window's surface is remembered until present() copies it to the screen. The mesh and the
 * vertex and rectangle lists are shared scratch storage, refilled for each shape.
 */
#include "engine/render/Renderer.h"

#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/FrameRecord.h"
#include "engine/render/ImageMesh.h"
#include "engine/render/SurfaceCopy.h"
#include "engine/core/SdlPtr.h"
#include "engine/render/TextRenderer.h"
#include "engine/res/Fonts.h"
#include "engine/res/Textures.h"
#include "engine/scene/Button.h"
#include "engine/scene/Image.h"
#include "engine/scene/Node.h"
#include "engine/scene/ParticleBurst.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Text.h"

namespace engine {
namespace {

// A pressed button's picture is drawn this much darker.
constexpr float kPressedShade = 0.8f;

// Clamping comes before the scaling, so a channel above 1 or below 0 cannot wrap round in the
// byte. Values are rounded, not cut: 0.5 gives 127.5 and so 128.
SDL_Color toSdl(Color c) {
    auto byte = [](float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
    return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

// How a transform lays a picture's axes on the target (y down), when it keeps
// them axis-aligned; none when it turns them by anything but quarter turns.
// A quarter turn's cosine is not exactly zero in floats: matrix terms this
// much smaller than the others count as zero.
std::optional<Orientation> axisAligned(const Affine& w) {
    // The threshold is relative to the matrix's own size, so it works at any scale. A quarter turn
    // at scale 2 leaves terms of about 1e-7 beside two of size 2: tiny is then 4e-5 and the
    // remnants pass as zero.
    const float tiny = 1e-5f * (std::fabs(w.a) + std::fabs(w.b) + std::fabs(w.c) + std::fabs(w.d));
    // With b and c gone the axes keep their directions, and a negative a or d means a mirrored
    // one. An all-zero matrix also ends here, as unturned.
    if (std::fabs(w.b) <= tiny && std::fabs(w.c) <= tiny) return Orientation{false, w.a < 0, w.d < 0};
    // Transposed: the picture's u axis (the local x) runs along the target's
    // y, which points down, so it runs backwards where b is positive.
    if (std::fabs(w.a) <= tiny && std::fabs(w.d) <= tiny) return Orientation{true, w.b > 0, w.c > 0};
    return std::nullopt;
}

// A window surface has one pixel per window point and, in the browser, is
// copied to the page whole on every update: where the window has more pixels
// than points (a phone, a dense screen) or runs in the browser, the
// accelerated renderer draws at the window's full resolution instead.
bool windowSurfaceFits([[maybe_unused]] SDL_Window* window) {
#ifdef __EMSCRIPTEN__
    return false;
#else
    // A window of 400 x 800 points backed by 800 x 1600 pixels fails the test below; with equal
    // sizes it passes.
    int w = 0, h = 0, pw = 0, ph = 0;
    SDL_GetWindowSize(window, &w, &h);
    SDL_GetWindowSizeInPixels(window, &pw, &ph);
    return pw <= w && ph <= h;
#endif
}

}  // namespace

// Member order matters here, as members are destroyed in reverse: the text renderer, textures and
// fonts go before the SDL renderer they were built on, and that goes before the offscreen surface
// it draws into.
struct Renderer::Impl {
    SDL_Window* window = nullptr;
    SurfacePtr surface;  // the offscreen target
    RendererPtr renderer;
    std::unique_ptr<Fonts> fonts;
    std::unique_ptr<Textures> textures;
    std::unique_ptr<TextRenderer> texts;
    // The target's size in pixels, as measure() last saw it.
    int width = 0, height = 0;
    // Pixels per design unit, and the margins left and top of the centred design area. Recording,
    // text sizes and the coordinate conversions all depend on these three.
    float scale = 1, offsetX = 0, offsetY = 0;
    // Holds one shape at a time: ImageMesh::build overwrites it, so it must be drawn before the
    // next shape is built.
    Mesh mesh;
    std::vector<SDL_Vertex> vertices;
    std::vector<SDL_FRect> dst;
    std::vector<SDL_Rect> src;
    FrameRecord frame;  // being recorded
    FrameRecord shown;  // the last one drawn
    bool stale = true;  // the target may no longer show `shown`
    // The target keeps its picture between frames (an offscreen surface, or a
    // window's own surface), so a frame may redraw only where it changed.
    bool keepsPicture = false;
    bool windowSurface = false;  // a window drawn in software into its surface
    std::vector<SDL_Rect> unpresented;  // drawn since the last present
    bool unpresentedAll = false;
    std::uint64_t pixelsDrawn = 0;

    // Runs even when no renderer could be created, so that the objects textures() and fonts()
    // dereference exist. Fonts must come before the text renderer, which is given a reference to
    // them.
    void init() {
        SDL_SetRenderDrawBlendMode(renderer.get(), SDL_BLENDMODE_BLEND);
        fonts = std::make_unique<Fonts>();
        textures = std::make_unique<Textures>(renderer.get());
        texts = std::make_unique<TextRenderer>(renderer.get(), *fonts);
        measure();
    }
    // Fits the whole design area into the target at one scale and centres it. If the target were
    // 1200 x 500 and the design 1000 x 500, the scale would be min(1.2, 1) = 1 and offsetX 100. It
    // runs again for each recorded frame, which is how a resized window is noticed.
    void measure() {
        if (!renderer) return;
        SDL_GetRendererOutputSize(renderer.get(), &width, &height);
        scale = std::min(static_cast<float>(width) / Scene::kDesignWidth, static_cast<float>(height) / Scene::kDesignHeight);
        offsetX = (static_cast<float>(width) - Scene::kDesignWidth * scale) / 2;
        offsetY = (static_cast<float>(height) - Scene::kDesignHeight * scale) / 2;
    }
    // Design space has its origin in the centre with y up, while the target's origin is its top
    // left corner with y down, hence the subtraction for y.
    SDL_FPoint toPixel(Vec2 d) const {
        return {offsetX + (d.x + Scene::kDesignWidth / 2) * scale, offsetY + (Scene::kDesignHeight / 2 - d.y) * scale};
    }
    std::optional<SDL_Rect> pixelClip(const DrawItem& item) const {
        if (!item.clipped) return std::nullopt;
        // As y is flipped, the clip's upper edge, y + h, gives the top left pixel corner.
        SDL_FPoint a = toPixel({item.clip.x, item.clip.y + item.clip.h});
        SDL_FPoint b = toPixel({item.clip.x + item.clip.w, item.clip.y});
        return SDL_Rect{static_cast<int>(std::floor(a.x)), static_cast<int>(std::floor(a.y)),
                        static_cast<int>(std::ceil(b.x - a.x)), static_cast<int>(std::ceil(b.y - a.y))};
    }
    void setClip(const DrawItem& item) {
        const auto clip = pixelClip(item);
        frame.setClip(clip ? &*clip : nullptr);
    }
    // An unrotated plain rounded rectangle as rows of whole pixels: the
    // straight body as three rectangles and each corner row as the run of
    // pixels whose centres fall inside the rounding. No pixel is drawn twice,
    // so a translucent colour stays even, and software renderers fill plain
    // rectangles far faster than triangles. False (nothing drawn) when rotated.
    bool drawRounded(const DrawItem& item, const Rect& local, float radius, SDL_Color c) {
        const Affine& w = item.world;
        // Stricter than axisAligned: the terms must be exactly zero, and mirrored pictures are
        // refused too. A refused shape is built as a mesh instead.
        if (w.b != 0 || w.c != 0 || w.a <= 0 || w.d <= 0) return false;
        const SDL_FPoint a = toPixel(w.apply({local.x, local.y + local.h}));  // top left
        const SDL_FPoint b = toPixel(w.apply({local.x + local.w, local.y}));  // bottom right
        const float rx = radius * w.a * scale, ry = radius * w.d * scale;
        // The first pixel whose centre lies at or beyond the edge: 10.5 gives 10 and 10.6 gives
        // 11. The far edges use the same rule but are exclusive, so two shapes sharing an edge
        // neither overlap nor leave a gap.
        const int x0 = static_cast<int>(std::ceil(a.x - 0.5f)), x1 = static_cast<int>(std::ceil(b.x - 0.5f));
        const int y0 = static_cast<int>(std::ceil(a.y - 0.5f)), y1 = static_cast<int>(std::ceil(b.y - 0.5f));
        // The columns and rows given over to the corners. Capping them at half the size keeps
        // opposite corners apart: 5 pixels across with rx = 2.5 gives cx = min(3, 2) = 2 and
        // leaves one column between them.
        const int cx = std::min(static_cast<int>(std::ceil(rx)), (x1 - x0) / 2);
        const int cy = std::min(static_cast<int>(std::ceil(ry)), (y1 - y0) / 2);
        // No pixel centre is covered, so the shape is done. Returning false would send it on to
        // the mesh path.
        if (x1 <= x0 || y1 <= y0) return true;
        // Adds the pixels from l up to but not including r, and t up to btm; empty runs are
        // dropped, so callers need not check.
        const auto span = [&](int l, int t, int r, int btm) {
            if (r > l && btm > t)
                dst.push_back({static_cast<float>(l), static_cast<float>(t), static_cast<float>(r - l), static_cast<float>(btm - t)});
        };
        dst.clear();
        // The middle columns at full height, then the left and right strips between the corner
        // rows. The corner rows below fill just what these three leave.
        span(x0 + cx, y0, x1 - cx, y1);
        span(x0, y0 + cy, x0 + cx, y1 - cy);
        span(x1 - cx, y0 + cy, x1, y1 - cy);
        // The top pair of corners first (-1), then the bottom pair (1). Each row adds a left and a
        // right run that end where the middle columns begin.
        for (int sy : {-1, 1}) {
            const float oy = sy < 0 ? a.y + ry : b.y - ry;  // the corners' centres
            for (int row = sy < 0 ? y0 : y1 - cy; row < (sy < 0 ? y0 + cy : y1); ++row) {
                const float dy = static_cast<float>(sy) * (static_cast<float>(row) + 0.5f - oy);  // outwards
                // The row's centre is beyond the curve, so nothing of it is covered; this also
                // keeps the square root below from taking a negative number.
                if (dy >= ry) continue;
                // Half the ellipse's width at this row, or the full radius once the row is past
                // the corner's centre. With rx = ry = 8 and the shape's corner at 0, row 0 has dy
                // = 7.5 and half = 2.78, so left = ceil(8 - 2.78 - 0.5) = 5 and pixels 5 to 7 are
                // drawn.
                const float half = dy <= 0 ? rx : rx * std::sqrt(1 - (dy / ry) * (dy / ry));
                const int left = std::max(x0, static_cast<int>(std::ceil(a.x + rx - half - 0.5f)));
                const int right = std::min(x1, static_cast<int>(std::ceil(b.x - rx + half - 0.5f)));
                span(left, row, x0 + cx, row + 1);
                span(std::max(x1 - cx, x0 + cx), row, right, row + 1);
            }
        }
        frame.fillRects(dst.data(), dst.size(), c);
        return true;
    }
    // Quads that stay axis-aligned on the target (unturned, turned by
    // quarter turns or mirrored) go through the rectangle paths, which are
    // much faster than general triangles in software and clip exactly.
    bool drawRects(const Affine& world, SDL_Color c, SDL_Texture* texture, std::uint64_t textureId, const SDL_Surface* pixels) {
        if (!mesh.quads) return false;
        const std::optional<Orientation> turn = axisAligned(world);
        if (!turn) return false;
        int tw = 0, th = 0;
        if (texture) SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
        dst.clear();
        src.clear();
        // Relies on the vertex order that Mesh promises for quads: the first and third of each
        // four are opposite corners, which is enough to define an axis-aligned rectangle.
        for (std::size_t i = 0; i + 3 < mesh.vertices.size(); i += 4) {
            const MeshVertex& lo = mesh.vertices[i];      // lower left
            const MeshVertex& hi = mesh.vertices[i + 2];  // upper right
            const SDL_FPoint a = toPixel(world.apply({lo.pos.x, hi.pos.y}));
            const SDL_FPoint b = toPixel(world.apply({hi.pos.x, lo.pos.y}));
            // Mirroring or a quarter turn can swap which corner ends up left or on top, so the
            // rectangle is rebuilt from the smaller coordinates and absolute differences. The
            // orientation passed to copies() carries the turn itself.
            const SDL_FRect d{std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
            if (!texture) {
                dst.push_back(d);
                continue;
            }
            // The source area in whole texels. v is 0 at the picture's top, so the upper corner's
            // v gives the top row. A 64 texel wide picture filled to 0.3 uses lround(19.2) = 19
            // columns.
            SDL_Rect s{static_cast<int>(std::lround(lo.uv.x * static_cast<float>(tw))), static_cast<int>(std::lround(hi.uv.y * static_cast<float>(th))),
                       static_cast<int>(std::lround((hi.uv.x - lo.uv.x) * static_cast<float>(tw))),
                       static_cast<int>(std::lround((lo.uv.y - hi.uv.y) * static_cast<float>(th)))};
            // A part that rounds to no texels is left out of both lists, as src and dst must stay
            // paired by index.
            if (s.w > 0 && s.h > 0) {
                dst.push_back(d);
                src.push_back(s);
            }
        }
        if (texture)
            frame.copies(texture, textureId, pixels, src.data(), dst.data(), dst.size(), c, *turn);
        else
            frame.fillRects(dst.data(), dst.size(), c);
        return true;
    }
    // textureId: the text picture's id (sprites live as long as the renderer
    // and need none); pixels: the texture's picture as a surface.
    void drawMesh(const Affine& world, Color color, SDL_Texture* texture, std::uint64_t textureId = 0,
                  const SDL_Surface* pixels = nullptr) {
        // ImageMesh::build leaves no indices for an empty rectangle or a fill amount of zero, so
        // such shapes end here.
        if (mesh.indices.empty() || color.a <= 0) return;
        SDL_Color c = toSdl(color);
        if (drawRects(world, c, texture, textureId, pixels)) return;
        // The general path, for rounded or radial meshes and for quads at other angles. Each
        // vertex carries the same colour, and the indices go on as built because the vertex order
        // is unchanged.
        vertices.clear();
        for (const MeshVertex& v : mesh.vertices)
            vertices.push_back({toPixel(world.apply(v.pos)), c, {v.uv.x, v.uv.y}});
        frame.triangles(texture, textureId, vertices.data(), vertices.size(), mesh.indices.data(), mesh.indices.size());
    }
    void drawImage(const DrawItem& item, const Image& img) {
        Color color = img.color();
        color.a *= item.alpha;
        // Only the colour channels are darkened; the alpha stays, so a pressed button is no more
        // transparent than before.
        if (const Button* b = item.node->get<Button>(); b && b->pressed()) {
            color.r *= kPressedShade;
            color.g *= kPressedShade;
            color.b *= kPressedShade;
        }
        const Textures::Entry* sprite = img.sprite().empty() ? nullptr : &textures->get(img.sprite());
        SDL_Texture* texture = sprite ? sprite->texture : nullptr;
        ImageMesh::Shape shape;
        shape.fill = img.fillMethod();
        shape.amount = img.fillAmount();
        shape.origin = img.fillOrigin();
        shape.clockwise = img.fillClockwise();
        // Slicing needs a picture, because its size turns the border into a fraction of it: a
        // border of 12 on a picture 48 wide gives 0.25.
        if (texture && img.sliceBorder() > 0) {
            shape.border = img.sliceBorder();
            shape.borderUv = {img.sliceBorder() / static_cast<float>(sprite->width), img.sliceBorder() / static_cast<float>(sprite->height)};
        }
        if (!texture) shape.cornerRadius = img.cornerRadius();
        // drawRounded draws the whole shape, so it is tried only without a partial fill. The
        // radius is capped as in ImageMesh::build, so both paths round alike.
        if (shape.cornerRadius > 0 && shape.fill == FillMethod::None && color.a > 0) {
            const Rect r = item.node->localRect();
            const float radius = std::min({shape.cornerRadius, r.w / 2, r.h / 2});
            if (drawRounded(item, r, radius, toSdl(color))) return;
        }
        ImageMesh::build(item.node->localRect(), shape, mesh);
        drawMesh(item.world, color, texture, 0, sprite ? sprite->pixels : nullptr);
    }
    void drawText(const DrawItem& item, const Text& text) {
        // The text is rendered at the current scale and its size divided by it again, so at an
        // unscaled node one picture pixel covers one target pixel.
        const TextRenderer::Picture& pic = texts->render(text, scale);
        if (!pic.texture) return;
        Rect r = item.node->localRect();
        float w = static_cast<float>(pic.width) / scale, h = static_cast<float>(pic.height) / scale;
        // The alignment's value is row * 3 + column, with rows from the top and columns from the
        // left: 5 gives column 2 and row 1, which is right-aligned at middle height.
        int col = static_cast<int>(text.alignment()) % 3, row = static_cast<int>(text.alignment()) / 3;
        float x = col == 0 ? r.x : col == 1 ? r.x + (r.w - w) / 2 : r.x + r.w - w;
        float y = row == 0 ? r.y + r.h - h : row == 1 ? r.y + (r.h - h) / 2 : r.y;
        mesh.clear();
        ImageMesh::build({x, y, w, h}, {}, mesh);
        Color color = text.color();
        color.a *= item.alpha;
        drawMesh(item.world, color, pic.texture, pic.id, pic.pixels);
    }
    void record(const Scene& scene, Color clearColor);
    // The pixels that the software renderer draws into, for fills written directly.
    SDL_Surface* pixels() const {
        // The window's surface is fetched anew on each call because SDL invalidates it when the
        // window is resized. An accelerated window has no such surface and yields null.
        if (surface) return surface.get();
        return windowSurface ? SDL_GetWindowSurface(window) : nullptr;
    }
    void replayAll() {
        frame.replay(renderer.get(), pixels());
        // A whole redraw covers any areas still waiting, so the flag replaces the list.
        unpresented.clear();
        unpresentedAll = true;
        pixelsDrawn += static_cast<std::uint64_t>(width) * static_cast<std::uint64_t>(height);
    }
    void replayAreas(const std::vector<SDL_Rect>& areas) {
        frame.replay(renderer.get(), areas, pixels());
        // Areas are appended, not replaced: several frames may be drawn before one present, and it
        // must show the changes of them all.
        unpresented.insert(unpresented.end(), areas.begin(), areas.end());
        for (const SDL_Rect& a : areas) pixelsDrawn += static_cast<std::uint64_t>(a.w) * static_cast<std::uint64_t>(a.h);
    }
    void drawParticles(const DrawItem& item, const ParticleBurst& burst) {
        for (const ParticleBurst::Particle& p : burst.particles()) {
            Color c = burst.startColor();
            c.a *= ParticleBurst::fade(p) * item.alpha;
            // A square centred on the particle's own origin, so that its rotation turns it about
            // its middle. The particle's transform is applied first, then the node's.
            mesh.clear();
            ImageMesh::build({-p.size / 2, -p.size / 2, p.size, p.size}, {}, mesh);
            drawMesh(item.world * Affine::trs(p.position, p.rotation, {1, 1}), c, nullptr);
        }
    }
};

Renderer::Renderer(SDL_Window* window) : impl_(std::make_unique<Impl>()) {
    impl_->window = window;
    // The window's own framebuffer (X11 shared memory and the like), not one
    // that SDL emulates with a texture: only the former is cheap to update in parts.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // The software renderer draws into the window's own surface, so the hint has to be set before
    // this call takes that surface.
    if (windowSurfaceFits(window)) impl_->renderer.reset(SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE));
    impl_->windowSurface = impl_->keepsPicture = impl_->renderer != nullptr;
    if (!impl_->renderer) {
        Log::line(std::string("Renderer: no window surface for the window's pixels (") + SDL_GetError() +
                  "); every changed frame is drawn whole");
        // An accelerated back buffer need not keep its contents after a present, so keepsPicture
        // stays false here and partial redraws are ruled out.
        impl_->renderer.reset(SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
    }
    if (!impl_->renderer) Log::line(std::string("Renderer: cannot create a renderer: ") + SDL_GetError());
    impl_->init();
}

Renderer::Renderer(int width, int height) : impl_(std::make_unique<Impl>()) {
    // The size is raised to at least 1 x 1, so a zero or negative request still gives a surface.
    // With no window set, present() does nothing.
    impl_->surface.reset(SDL_CreateRGBSurfaceWithFormat(0, std::max(1, width), std::max(1, height), 32, SDL_PIXELFORMAT_ARGB8888));
    if (impl_->surface) impl_->renderer.reset(SDL_CreateSoftwareRenderer(impl_->surface.get()));
    if (!impl_->renderer) Log::line(std::string("Renderer: cannot create an offscreen renderer: ") + SDL_GetError());
    impl_->keepsPicture = true;
    impl_->init();
}

Renderer::~Renderer() = default;

// Fills `frame` and draws nothing yet. Measuring comes first because the positions and text sizes
// recorded after it use the scale.
void Renderer::Impl::record(const Scene& scene, Color clearColor) {
    measure();
    const SDL_FRect design{offsetX, offsetY, Scene::kDesignWidth * scale, Scene::kDesignHeight * scale};
    frame.begin(width, height, design, toSdl(clearColor));
    for (const DrawItem& item : scene.drawList()) {
        const Node& node = *item.node;
        const Graphic* g = node.graphic();
        const ParticleBurst* burst = node.get<ParticleBurst>();
        bool drawsGraphic = g && g->enabled();
        bool drawsParticles = burst && burst->enabled() && burst->playing();
        // Nodes with nothing to show are skipped before their clip is recorded.
        if (!drawsGraphic && !drawsParticles) continue;
        setClip(item);
        if (drawsGraphic) {
            if (const auto* img = dynamic_cast<const Image*>(g))
                drawImage(item, *img);
            else if (const auto* text = dynamic_cast<const Text*>(g))
                drawText(item, *text);
        }
        // A node may have both a graphic and a burst; recorded later, the particles land on top.
        if (drawsParticles) drawParticles(item, *burst);
    }
    texts->endFrame();
}

// Draws the whole frame even if nothing changed; drawIfChanged is the sparing variant.
void Renderer::draw(const Scene& scene) {
    Impl& m = *impl_;
    if (!m.renderer) return;
    m.record(scene, clearColor);
    m.replayAll();
    std::swap(m.frame, m.shown);  // the swap keeps both records' storage for reuse
    m.stale = false;
}

// Returns whether anything was drawn. A stale target is redrawn whole, which includes the first
// frame, as `stale` starts out true. Otherwise a target that keeps its picture gets just the
// changed areas, and one that does not gets a whole redraw if the records differ.
bool Renderer::drawIfChanged(const Scene& scene) {
    Impl& m = *impl_;
    if (!m.renderer) return false;
    m.record(scene, clearColor);
    if (m.stale || !m.keepsPicture) {
        if (!m.stale && m.frame == m.shown) return false;
        m.replayAll();
    } else {
        const std::vector<SDL_Rect> areas = m.frame.damageSince(m.shown, m.pixels());
        // Returning without the swap is right: `shown` still describes the target, and the next
        // recording starts `frame` afresh.
        if (areas.empty()) return false;
        m.replayAreas(areas);
    }
    // Must follow the replay, which reads `frame`; from here on `shown` is what the target holds.
    std::swap(m.frame, m.shown);
    m.stale = false;
    return true;
}

// Makes the next drawIfChanged redraw everything even if the scene's record is the same, for when
// the target's contents may have been lost.
void Renderer::invalidate() { impl_->stale = true; }

void Renderer::present() {
    Impl& m = *impl_;
    if (!m.renderer || !m.window) return;
    if (!m.windowSurface) {
        SDL_RenderPresent(m.renderer.get());
        return;
    }
    // SDL may still hold queued drawing commands; they must reach the surface before it is copied
    // to the screen.
    SDL_RenderFlush(m.renderer.get());
    if (m.unpresentedAll) SDL_UpdateWindowSurface(m.window);
    else if (!m.unpresented.empty())
        SDL_UpdateWindowSurfaceRects(m.window, m.unpresented.data(), static_cast<int>(m.unpresented.size()));
    // The next present then sends only what is drawn after this one, or nothing at all.
    m.unpresented.clear();
    m.unpresentedAll = false;
}

bool Renderer::writePng(const std::filesystem::path& file) {
    Impl& m = *impl_;
    if (!m.renderer) return false;
    SurfacePtr shot;
    SDL_Surface* source = m.surface.get();
    // An offscreen target is saved straight from its surface, while a window's pixels are first
    // read back into a temporary one. In an accelerated window that has to happen before
    // present(), after which the back buffer is undefined.
    if (!source) {
        shot.reset(SDL_CreateRGBSurfaceWithFormat(0, m.width, m.height, 32, SDL_PIXELFORMAT_ARGB8888));
        if (!shot || SDL_RenderReadPixels(m.renderer.get(), nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels, shot->pitch) != 0) {
            Log::line(std::string("Renderer: cannot read the frame: ") + SDL_GetError());
            return false;
        }
        source = shot.get();
    }
    if (IMG_SavePNG(source, file.string().c_str()) != 0) {
        Log::line("Renderer: cannot write " + file.string() + ": " + IMG_GetError());
        return false;
    }
    return true;
}

int Renderer::width() const { return impl_->width; }

int Renderer::height() const { return impl_->height; }

// The inverse of toPixel, with the scale and margins of the last measure().
Vec2 Renderer::pixelToDesign(Vec2 px) const {
    const Impl& m = *impl_;
    return {(px.x - m.offsetX) / m.scale - Scene::kDesignWidth / 2, Scene::kDesignHeight / 2 - (px.y - m.offsetY) / m.scale};
}

Vec2 Renderer::designToPixel(Vec2 d) const {
    SDL_FPoint p = impl_->toPixel(d);
    return {p.x, p.y};
}

Color Renderer::readPixel(int x, int y) const {
    const Impl& m = *impl_;
    Uint32 pixel = 0;
    if (m.surface) {
        if (x < 0 || y < 0 || x >= m.surface->w || y >= m.surface->h) return Color::clear();
        SDL_LockSurface(m.surface.get());
        // Rows are stepped by the pitch, which may be larger than the width times 4.
        pixel = *reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(m.surface->pixels) + y * m.surface->pitch + x * 4);
        SDL_UnlockSurface(m.surface.get());
    } else {
        SDL_Rect r{x, y, 1, 1};
        if (!m.renderer || SDL_RenderReadPixels(m.renderer.get(), &r, SDL_PIXELFORMAT_ARGB8888, &pixel, 4) != 0) return Color::clear();
    }
    // The pixel is ARGB with alpha in the top byte: 0x80ff0000 gives red 1 and alpha 128 / 255,
    // about 0.5.
    return {((pixel >> 16) & 0xff) / 255.0f, ((pixel >> 8) & 0xff) / 255.0f, (pixel & 0xff) / 255.0f, ((pixel >> 24) & 0xff) / 255.0f};
}

// Rows run from the top, packed without padding, hence the pitch of width * 4. A failed read gives
// an empty vector, not a partly filled one.
std::vector<std::uint32_t> Renderer::readPixels() const {
    const Impl& m = *impl_;
    std::vector<std::uint32_t> out(static_cast<std::size_t>(m.width) * static_cast<std::size_t>(m.height));
    if (!m.renderer || out.empty() ||
        SDL_RenderReadPixels(m.renderer.get(), nullptr, SDL_PIXELFORMAT_ARGB8888, out.data(), m.width * 4) != 0)
        out.clear();
    return out;
}

// A running total over the renderer's life: a whole redraw adds the full target size, a partial
// one the size of each of its areas.
std::uint64_t Renderer::pixelsDrawn() const { return impl_->pixelsDrawn; }

std::uint64_t Renderer::textRenders() const { return impl_->texts->renders(); }

// Measures by rendering through the same call as drawText, so the result matches what is drawn.
// Sizes are in design units: 90 pixels at scale 1.5 are 60.
TextExtent Renderer::textExtent(const Text& text) {
    const Impl& m = *impl_;
    if (!m.texts || m.scale <= 0) return {};
    const TextRenderer::Picture& pic = m.texts->render(text, m.scale);
    return {pic.lines, static_cast<float>(pic.width) / m.scale, static_cast<float>(pic.height) / m.scale};
}

// The renderer stays owned here; the pointer is null when none could be created.
SDL_Renderer* Renderer::sdl() const { return impl_->renderer.get(); }

Textures& Renderer::textures() { return *impl_->textures; }

Fonts& Renderer::fonts() { return *impl_->fonts; }

}  // namespace engine
