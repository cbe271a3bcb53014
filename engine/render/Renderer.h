#pragma once
// Draws a scene with SDL_Renderer in the 720 x 1280 design space, scaled to
// fit the target and letterboxed. The target is a window or an offscreen
// software surface (headless runs); both can be saved as PNG.
//
// A window is drawn in software into its own surface, which keeps its
// picture between frames: a frame that differs from the last one redraws
// and presents only the areas where it differs, so a small animation over a
// still screen costs little. Where the platform offers no window surface, an
// accelerated renderer redraws every changed frame whole.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/scene/Geometry.h"
#include "engine/scene/TextMeasure.h"

struct SDL_Window;
struct SDL_Renderer;

namespace engine {

class Scene;
class Textures;
class Fonts;
class Text;

class Renderer {
public:
    // Draws into the window (accelerated with vsync when available, else software).
    explicit Renderer(SDL_Window* window);
    // Draws into an offscreen surface of width x height pixels.
    Renderer(int width, int height);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    void draw(const Scene& scene);
    // Draws the scene unless its picture is the one drawn last (and the
    // target still shows it): the frame is laid out and compared call by
    // call, without touching a pixel, and only the areas that differ are
    // drawn (all of it when the target cannot keep its picture). True when it
    // drew. A window presents only then, so an idle screen costs no raster work.
    bool drawIfChanged(const Scene& scene);
    // The target lost the last picture (window exposed, resized, restored,
    // renderer reset): the next drawIfChanged draws.
    void invalidate();
    // Shows what was drawn since the last present (a window); an offscreen
    // target keeps it for readPixel / writePng.
    void present();
    // Writes the last drawn frame; false (logged) on failure.
    bool writePng(const std::filesystem::path& file);

    // Pixel size of the target, and the mapping between pixels and design units.
    int width() const;
    int height() const;
    Vec2 pixelToDesign(Vec2 px) const;
    Vec2 designToPixel(Vec2 design) const;
    // Colour of the last drawn frame at a pixel (offscreen targets; tests).
    Color readPixel(int x, int y) const;
    // The whole last drawn frame, ARGB8888 row by row (tests).
    std::vector<std::uint32_t> readPixels() const;
    // Pixels drawn by the frames so far (each draw counts the areas it drew).
    std::uint64_t pixelsDrawn() const;
    Color clearColor = Color::black();

    // Text pictures made so far (each change of what a text shows makes one).
    std::uint64_t textRenders() const;
    // How a text is laid out at this target's scale, in design units (the
    // picture made for it is the one drawn next).
    TextExtent textExtent(const Text& text);

    SDL_Renderer* sdl() const;
    Textures& textures();
    Fonts& fonts();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
