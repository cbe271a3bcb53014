#pragma once
// The look shared by every screen: colours (assets "theme/palette") and
// geometry, type sizes and sprite names (assets "theme/style"). Both files are
// read once through engine::Resources; a malformed file throws
// engine::ResourceError naming the file and the member.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Geometry.h"

namespace td {

struct Rgba {
    std::uint8_t r = 0, g = 0, b = 0, a = 255;
    bool operator==(const Rgba&) const = default;
};

// "#RRGGBB" or "#RRGGBBAA"; anything else throws engine::ResourceError.
Rgba parseRgba(std::string_view text);
// Linear blend in sRGB space, t = 0 gives from, t = 1 gives to.
Rgba mix(Rgba from, Rgba to, float t);
// The colour as images and texts take it.
inline engine::Color toColor(Rgba c) { return {c.r / 255.0F, c.g / 255.0F, c.b / 255.0F, c.a / 255.0F}; }

// A game-3 line colour and the symbol drawn on its end points (sprite "g3_sym_<symbol>"),
// so that no board depends on colour alone.
struct LineColor {
    Rgba color;
    std::string symbol;
};

// A colour of the skin by its use; themed elements name a role so that
// switching skin re-colours them (the member of SkinColors of the same name).
enum class SkinRole {
    background, surface, panel, panelBorder, board, cell, text, textMuted,
    textOnAccent, accent, secondary, success, danger, gold, symbol, switchOff
};

// The colours of one skin (skin 1 bright, skin 2 dark).
struct SkinColors {
    std::string name;
    Rgba background;   // screen background
    Rgba surface;      // bars, list rows
    Rgba panel;        // dialog panels
    Rgba panelBorder;  // outline and shadow of panels and cards
    Rgba board;        // board plate behind the cells
    Rgba cell;         // empty board cell
    Rgba text;         // main text
    Rgba textMuted;    // secondary text
    Rgba textOnAccent; // text on accent, secondary, success and danger buttons and on tiles
    Rgba accent;       // primary buttons, highlights
    Rgba secondary;    // secondary buttons
    Rgba success;      // claim, confirm
    Rgba danger;       // close, warning, badges
    Rgba gold;         // diamonds, stars, rewards
    Rgba symbol;       // symbols on game-3 end points
    Rgba switchOff;    // track of a switch that is off, and of progress bars

    const Rgba& operator[](SkinRole role) const;
};

struct Palette {
    std::vector<Rgba> game1Tiles;       // game-1 tile colours by colour index (20)
    std::vector<Rgba> game2Tiles;       // game-2 tile colours by exponent (entry 0 unused)
    std::vector<LineColor> game3Lines;  // game-3 line colours by colour number (entry 0: no colour)
    float game3CellTint = 0.3F;         // share of the line colour in a filled background cell
    std::vector<SkinColors> skins;      // skin 1 first

    // The colours of skin skinId (1-based); an unknown id gives skin 1.
    const SkinColors& skin(int skinId) const;
    // Game-3 background cell colours by colour number for skin skinId:
    // entry 0 is the empty cell, entry n the skin's cell tinted by line colour n.
    std::vector<Rgba> game3Cells(int skinId) const;

    static Palette parse(std::string_view text);
    // Loaded from "theme/palette" on first use.
    static const Palette& get();
};

struct Style {
    struct Radius {
        float tile, cell, button, panel, small;
    } radius;
    struct Spacing {
        float xs, s, m, l, xl;
    } spacing;
    struct Type {
        int title, heading, body, caption, button, counter, popup;
        int minimum;                     // the smallest size a text shrinks to when it fits its box
        std::vector<int> tileByDigits;   // game-1 tile (120 units) font size for 1..5 digits
        std::vector<int> game2ByDigits;  // game-2 tile (110 units) font size for 1..N digits
    } type;
    struct Button {
        std::string sprite;  // stretched with sliceBorder
        float sliceBorder, height, minWidth, iconSize, pressedScale;
    } button;
    struct Panel {
        std::string sprite;  // stretched with sliceBorder
        float sliceBorder, width, padding, titleHeight;
    } panel;
    struct Bars {
        float topHeight, bottomHeight, badgeSize;
    } bars;
    float maskDim;  // opacity of the black mask behind a dialog

    static Style parse(std::string_view text);
    // Loaded from "theme/style" on first use.
    static const Style& get();
};

}  // namespace td
