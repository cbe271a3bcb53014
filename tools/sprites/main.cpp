// Renders every sprite of the catalogue, and the skin previews drawn in the
// palette's colours, to <out>/<name>.png, or with
// --contact-sheet composes all of them, tinted as the game tints them, on the
// backgrounds of both skins into one picture for review.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include "AppIcon.h"
#include "Catalogue.h"
#include "Shapes.h"
#include "SkinPreview.h"
#include "ui/Theme.h"

namespace {

using namespace sprites;

// Turns command line modes into PNG files: main picks one, and each mode loads the palette, draws
// canvases and saves them. Plain sprite output goes through write() untinted, while the contact
// sheet has previewTint() choose colours, shrink() fit pictures to their cells and Labeller add
// text. Palette colours have 0..255 channels and canvas colours 0..1, so sheetColor() converts
// wherever this code tints or fills. A failed save prints its message and gives exit code 1; a
// missing sprite or unreadable palette throws and is reported by main.
Color sheetColor(td::Rgba c) { return {c.r / 255.0F, c.g / 255.0F, c.b / 255.0F, c.a / 255.0F}; }

// Box-filtered shrink so that large sprites fit a sheet cell.
Canvas shrink(const Canvas& src, int maxSide) {
    // The longer side sets the scale for both axes, so proportions hold: a 180x300 picture with
    // maxSide 150 has k = 2 and becomes 90x150. Pictures that already fit come back unchanged and
    // are never enlarged.
    const int side = std::max(src.width(), src.height());
    if (side <= maxSide) return src;
    const float k = static_cast<float>(side) / maxSide;
    const int w = static_cast<int>(src.width() / k), h = static_cast<int>(src.height() / k);
    Canvas out(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            Color sum{0, 0, 0, 0};
            int n = 0;
            // Box edges are truncated the same way at both ends, so neighbouring boxes meet
            // without gap or overlap. With k = 128/58, about 2.2, most boxes are 2 source pixels
            // wide and some are 3. As k is above 1 here, a box holds at least one pixel and n is
            // not zero.
            for (int sy = static_cast<int>(y * k); sy < static_cast<int>((y + 1) * k); ++sy)
                for (int sx = static_cast<int>(x * k); sx < static_cast<int>((x + 1) * k); ++sx, ++n) {
                    const Color c = src.at(sx, sy);
                    // Colours are weighted by alpha so that the colour stored in transparent
                    // pixels does not darken or tint the edges.
                    sum = {sum.r + c.r * c.a, sum.g + c.g * c.a, sum.b + c.b * c.a, sum.a + c.a};
                }
            if (sum.a > 0) {
                // Colour is divided by the alpha sum, but alpha by the pixel count: two opaque red
                // and two clear pixels give full red at alpha 0.5. A fully clear box is skipped,
                // which also avoids dividing by zero.
                const float a = sum.a / n;
                out.blend(x, y, Color{sum.r / sum.a, sum.g / sum.a, sum.b / sum.a, a});
            }
        }
    return out;
}

// Draws text with one font at one size. SDL_ttf counts its initialisations, so several labellers
// can live at once, each pairing its own TTF_Init with a TTF_Quit. If the font can't be opened,
// draw() does nothing and the sheet comes out without text.
class Labeller {
public:
    explicit Labeller(int size) {
        TTF_Init();
        font_ = TTF_OpenFont("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf", size);
    }
    ~Labeller() {
        // The font must be closed before TTF_Quit, which may shut the library down.
        if (font_) TTF_CloseFont(font_);
        TTF_Quit();
    }
    // Draws text centred on (cx, cy).
    void draw(Canvas& c, const std::string& text, float cx, float cy, Color color) const {
        if (!font_) return;
        SDL_Surface* raw = TTF_RenderUTF8_Blended(font_, text.c_str(), SDL_Color{255, 255, 255, 255});
        if (!raw) return;
        // RGBA32 puts the bytes in the order R, G, B, A on any machine, which is why the alpha is
        // read at offset 3 below.
        SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(raw);
        Canvas t(s->w, s->h);
        const auto* px = static_cast<const std::uint8_t*>(s->pixels);
        for (int y = 0; y < s->h; ++y)
            for (int x = 0; x < s->w; ++x) {
                // Rows are stepped by pitch, not by width * 4, because a surface may pad its rows.
                // Only the glyph's coverage is used: it replaces the alpha of the requested
                // colour.
                const std::uint8_t a = px[y * s->pitch + x * 4 + 3];
                if (a) t.blend(x, y, Color{color.r, color.g, color.b, a / 255.0F});
            }
        c.draw(t, static_cast<int>(cx - s->w / 2.0F), static_cast<int>(cy - s->h / 2.0F));
        SDL_FreeSurface(s);
    }

private:
    TTF_Font* font_ = nullptr;
};

// Throws for an unknown name, so a palette symbol without a matching "g3_sym_" sprite ends the run
// with an error instead of leaving a gap.
const SpriteDef& find(const std::string& name) {
    for (const SpriteDef& d : catalogue())
        if (d.name == name) return d;
    throw std::runtime_error("no sprite " + name);
}

// The colour a view gives a tinted sprite, for the preview.
Color previewTint(const std::string& name, const td::Palette& p, int skin) {
    // The fixed indices pick one sample colour from each palette list. Frames share the tile's
    // colour because the sheet lays them over a tile, and names not listed fall through to the
    // text colour.
    const td::SkinColors& s = p.skin(skin);
    if (name == "tile" || name.starts_with("tile_frame")) return sheetColor(p.game1Tiles[8]);
    if (name == "g2_tile") return sheetColor(p.game2Tiles[4]);
    if (name == "g3_cell") return sheetColor(p.game3Cells(skin)[2]);
    if (name == "g3_end") return sheetColor(p.game3Lines[1].color);
    if (name.starts_with("g3_line")) return sheetColor(p.game3Lines[2].color);
    if (name == "button" || name == "bar") return sheetColor(s.accent);
    if (name == "button_round") return sheetColor(s.secondary);
    if (name == "panel") return sheetColor(s.panel);
    if (name == "white") return sheetColor(s.textMuted);
    return sheetColor(s.text);
}

td::Palette loadPalette(const std::string& path) {
    std::ifstream in(path);
    if (!in) throw std::runtime_error("cannot read " + path);
    std::stringstream text;
    text << in.rdbuf();
    return td::Palette::parse(text.str());
}

int contactSheet(const std::string& out, const std::string& palettePath) {
    const td::Palette p = loadPalette(palettePath);

    const auto& all = catalogue();
    const int cell = 150, cols = 10, labelH = 22;
    // Rounds up so that a partly filled last row gets its space: 23 sprites in 10 columns make 3
    // rows.
    const int rows = static_cast<int>((all.size() + cols - 1) / cols);
    const int stripH = 2 * (cell + 10) + 160;
    // Height of one skin's part; skin 1 takes the upper half of the sheet and skin 2 the lower,
    // through top.
    const int half = rows * (cell + labelH) + stripH + 40;
    Canvas sheet(cols * cell, half * 2);
    Labeller labels(13), numbers(44);

    for (int skin : {1, 2}) {
        const td::SkinColors& s = p.skin(skin);
        const int top = (skin - 1) * half;
        sheet.fill(roundRect(sheet.width() / 2.0F, top + half / 2.0F, sheet.width() / 2.0F, half / 2.0F, 0), sheetColor(s.background));
        labels.draw(sheet, "skin " + std::to_string(skin) + " (" + s.name + ")", 80, top + 16, sheetColor(s.text));
        for (std::size_t i = 0; i < all.size(); ++i) {
            const SpriteDef& d = all[i];
            const int cx = static_cast<int>(i % cols) * cell + cell / 2;
            const int cy = top + 30 + static_cast<int>(i / cols) * (cell + labelH) + cell / 2;
            Canvas img = render(d);
            if (d.tinted) img = img.tinted(previewTint(d.name, p, skin));
            // A frame is laid over a tinted tile, so the tile has to become the base and the frame
            // be drawn second.
            if (d.name.starts_with("tile_frame")) {
                Canvas base = render(find("tile")).tinted(previewTint("tile", p, skin));
                base.draw(img, 0, 0);
                img = base;
            }
            // Drawn after tinting, so the symbol keeps its own colours. Line entry 1 also supplies
            // the tint in previewTint(), so colour and symbol belong together.
            if (d.name == "g3_end") img.draw(render(find("g3_sym_" + p.game3Lines[1].symbol)), 32, 30);
            img = shrink(img, cell - 16);
            sheet.draw(img, cx - img.width() / 2, cy - img.height() / 2);
            labels.draw(sheet, d.name, cx, cy + cell / 2 + 4, sheetColor(s.textMuted));
        }
        // Strips as the boards show them: game-1 numbers 1..25 with their frames,
        // game-3 end points of every line colour with their symbols.
        const int stripTop = top + 30 + rows * (cell + labelH);
        const Canvas tile = render(find("tile"));
        for (int n = 1; n <= 25; ++n) {
            // The index wraps at 20: number 20 takes colour 0 and 25 takes colour 5.
            const Color tint = sheetColor(p.game1Tiles[static_cast<std::size_t>(n % 20)]);
            Canvas t = tile.tinted(tint);
            // Multiples of 5 from 10 up get a frame: 10 / 5 - 2 = 0 picks the first and 25 the
            // last. 5 is left out, as it would give index -1.
            if (n % 5 == 0 && n > 5) {
                const char* frames[] = {"tile_frame_10", "tile_frame_15", "tile_frame_20", "tile_frame_25"};
                t.draw(render(find(frames[std::min(n / 5 - 2, 3)])).tinted(tint), 0, 0);
            }
            // The number goes on at full size, before shrinking, so it scales with the tile.
            numbers.draw(t, std::to_string(n), 64, 60, sheetColor(s.textOnAccent));
            t = shrink(t, 58);
            sheet.draw(t, 4 + (n - 1) * 59, stripTop);
        }
        for (int k : {1, 2}) {
            const Canvas preview = shrink(skinPreview(p, k), 150);
            sheet.draw(preview, sheet.width() - 230 + (k - 1) * 110, stripTop + 170);
        }
        const Canvas end = render(find("g3_end"));
        // Starts at 1, so entry 0 of the line list is not shown; the k - 1 below puts entry 1 at
        // the left edge.
        for (std::size_t k = 1; k < p.game3Lines.size(); ++k) {
            Canvas e = end.tinted(sheetColor(p.game3Lines[k].color));
            e.draw(render(find("g3_sym_" + p.game3Lines[k].symbol)), 32, 30);
            e = shrink(e, 70);
            sheet.draw(e, 6 + static_cast<int>(k - 1) * 80, stripTop + 80);
        }
    }
    std::string error;
    if (!savePng(sheet, out, error)) {
        std::fprintf(stderr, "tessel-sprites: %s: %s\n", out.c_str(), error.c_str());
        return 1;
    }
    return 0;
}

bool write(const Canvas& c, const std::filesystem::path& path) {
    std::string error;
    if (savePng(c, path.string(), error)) return true;
    std::fprintf(stderr, "tessel-sprites: %s: %s\n", path.string().c_str(), error.c_str());
    return false;
}

// The palette is read before the directory is made, so an unreadable one leaves nothing behind.
// The first failed save stops the run, and files already written stay.
int renderAll(const std::filesystem::path& dir, const std::string& palettePath) {
    const td::Palette p = loadPalette(palettePath);
    std::filesystem::create_directories(dir);
    for (const SpriteDef& d : catalogue())
        if (!write(render(d), dir / (d.name + ".png"))) return 1;
    for (int skin : {1, 2})
        if (!write(skinPreview(p, skin), dir / ("skin_preview_" + std::to_string(skin) + ".png"))) return 1;
    return 0;
}

// The application icon at each size, as <dir>/<size>x<size>/apps/<name>.png (the hicolor layout).
int renderIcons(const std::filesystem::path& dir, const std::string& name, const std::string& palettePath) {
    const td::Palette p = loadPalette(palettePath);
    for (int size : {16, 24, 32, 48, 64, 128, 256, 512}) {
        const std::string px = std::to_string(size);
        const std::filesystem::path apps = dir / (px + "x" + px) / "apps";
        std::filesystem::create_directories(apps);
        // The icon is drawn anew at each size, not scaled from a larger one. Size 48 lands in
        // 48x48/apps.
        if (!write(appIcon(p, size), apps / (name + ".png"))) return 1;
    }
    return 0;
}

// The browser build's icons: the sizes phones ask a web app for, plain and
// maskable, and the one iOS takes for the home screen.
int renderWebIcons(const std::filesystem::path& dir, const std::string& palettePath) {
    const td::Palette p = loadPalette(palettePath);
    std::filesystem::create_directories(dir);
    for (int size : {192, 512}) {
        const std::string px = std::to_string(size);
        if (!write(appIcon(p, size), dir / ("icon-" + px + ".png"))) return 1;
        if (!write(appIcon(p, size, IconForm::Maskable), dir / ("icon-maskable-" + px + ".png"))) return 1;
    }
    // iOS rounds the corners of home screen icons itself, so this one uses the maskable form.
    return write(appIcon(p, 180, IconForm::Maskable), dir / "apple-touch-icon.png") ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string usage =
        "usage: tessel-sprites OUT_DIR PALETTE.json | tessel-sprites --contact-sheet OUT.png PALETTE.json\n"
        "       tessel-sprites --icons OUT_DIR NAME PALETTE.json\n"
        "       tessel-sprites --web-icons OUT_DIR PALETTE.json\n";
    try {
        if (argc == 5 && std::string(argv[1]) == "--icons") return renderIcons(argv[2], argv[3], argv[4]);
        if (argc == 4 && std::string(argv[1]) == "--web-icons") return renderWebIcons(argv[2], argv[3]);
        // argc counts the program name, so this is the form with two arguments. Excluding the flag
        // sends a contact sheet call without its palette to the usage text, which exits with 2,
        // while failures at work exit with 1.
        if (argc == 3 && std::string(argv[1]) != "--contact-sheet") return renderAll(argv[1], argv[2]);
        if (argc == 4 && std::string(argv[1]) == "--contact-sheet") return contactSheet(argv[2], argv[3]);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "tessel-sprites: %s\n", e.what());
        return 1;
    }
    std::fputs(usage.c_str(), stderr);
    return 2;
}
