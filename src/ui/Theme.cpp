/*
 * Turns the two JSON theme resources into a Palette and a Style, checking the kind of each value
 * on the way. get() loads a resource's text and hands it to parse(), which pulls the members out
 * through a Reader; the member path travels along so that a failure names the exact spot. Failure
 * is by exception, so a caller receives a complete object or none. The skin lookup leans on the
 * minimum list size that parse() enforces.
 */
#include "ui/Theme.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/res/Resources.h"

namespace td {

namespace {

using nlohmann::json;

// Gives 0 to 15 in either letter case ('b' and 'B' give 11), and -1 for other characters, which
// parseRgba tests for.
int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Reads members by name and throws ResourceError with the resource and the
// member path when one is missing or of the wrong kind.
class Reader {
public:
    explicit Reader(std::string_view resource) : resource_(resource) {}

    json parse(std::string_view text) const {
        try {
            return json::parse(text);
        } catch (const json::parse_error& e) {
            fail("", std::string("not valid JSON: ") + e.what());
        }
    }

    // The reference points into obj, so the parsed document must outlive it. The object test comes
    // first because find() on another JSON kind just returns end(), which would be reported as a
    // missing member.
    const json& member(const json& obj, const std::string& path, const char* name) const {
        if (!obj.is_object()) fail(path, "expected an object");
        auto it = obj.find(name);
        if (it == obj.end()) fail(join(path, name), "missing");
        return *it;
    }

    // Whole numbers pass too: 4 and 4.5 are both accepted and become float.
    float number(const json& obj, const std::string& path, const char* name) const {
        const json& v = member(obj, path, name);
        if (!v.is_number()) fail(join(path, name), "expected a number");
        return v.get<float>();
    }

    // Stricter than number(): 4 passes, while 4.0 is stored as floating point and is refused.
    int integer(const json& obj, const std::string& path, const char* name) const {
        const json& v = member(obj, path, name);
        if (!v.is_number_integer()) fail(join(path, name), "expected an integer");
        return v.get<int>();
    }

    std::string text(const json& obj, const std::string& path, const char* name) const {
        const json& v = member(obj, path, name);
        if (!v.is_string()) fail(join(path, name), "expected a string");
        return v.get<std::string>();
    }

    Rgba color(const json& obj, const std::string& path, const char* name) const {
        return colorValue(member(obj, path, name), join(path, name));
    }

    Rgba colorValue(const json& v, const std::string& path) const {
        if (!v.is_string()) fail(path, "expected a colour string");
        try {
            return parseRgba(v.get<std::string>());
        } catch (const engine::ResourceError& e) {
            // parseRgba knows only the colour text, so its message is wrapped once more to add the
            // resource and the member path.
            fail(path, e.what());
        }
    }

    const json& array(const json& obj, const std::string& path, const char* name) const {
        const json& v = member(obj, path, name);
        if (!v.is_array()) fail(join(path, name), "expected an array");
        return v;
    }

    std::vector<Rgba> colors(const json& obj, const std::string& path, const char* name) const {
        std::vector<Rgba> out;
        const json& list = array(obj, path, name);
        for (std::size_t i = 0; i < list.size(); ++i)
            out.push_back(colorValue(list[i], join(path, name) + "[" + std::to_string(i) + "]"));
        return out;
    }

    std::vector<int> integers(const json& obj, const std::string& path, const char* name) const {
        std::vector<int> out;
        const json& list = array(obj, path, name);
        for (std::size_t i = 0; i < list.size(); ++i) {
            if (!list[i].is_number_integer())
                fail(join(path, name) + "[" + std::to_string(i) + "]", "expected an integer");
            out.push_back(list[i].get<int>());
        }
        return out;
    }

    // Being [[noreturn]] lets the value-returning readers end in a call to it without a dummy
    // return.
    [[noreturn]] void fail(const std::string& path, const std::string& what) const {
        std::string where = "resource \"" + resource_ + "\"";
        if (!path.empty()) where += ", member \"" + path + "\"";
        throw engine::ResourceError(where + ": " + what);
    }

    // join("skins[0]", "cell") gives "skins[0].cell"; with an empty path, meaning the top level,
    // the name stands alone.
    static std::string join(const std::string& path, const char* name) {
        return path.empty() ? std::string(name) : path + "." + name;
    }

private:
    std::string resource_;
};

constexpr const char* kPalette = "theme/palette";
constexpr const char* kStyle = "theme/style";

}  // namespace

// The length test admits just 7 or 9 characters, which also keeps text[i + 1] below in range,
// since the digits then come in whole pairs. "#FF8000" gives 255, 128, 0 and keeps the preset
// alpha of 255; "#FF800080" replaces that alpha with 128.
Rgba parseRgba(std::string_view text) {
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#')
        throw engine::ResourceError("colour \"" + std::string(text) + "\" is not #RRGGBB or #RRGGBBAA");
    std::uint8_t parts[4] = {0, 0, 0, 255};
    for (std::size_t i = 1, k = 0; i < text.size(); i += 2, ++k) {
        int hi = hexDigit(text[i]);
        int lo = hexDigit(text[i + 1]);
        if (hi < 0 || lo < 0)
            throw engine::ResourceError("colour \"" + std::string(text) + "\" has a character that is not hexadecimal");
        parts[k] = static_cast<std::uint8_t>(hi * 16 + lo);
    }
    return {parts[0], parts[1], parts[2], parts[3]};
}

Rgba mix(Rgba from, Rgba to, float t) {
    t = std::clamp(t, 0.0F, 1.0F);
    auto lerp = [t](std::uint8_t a, std::uint8_t b) {
        return static_cast<std::uint8_t>(std::lround(a + (b - a) * t));
    };
    return {lerp(from.r, to.r), lerp(from.g, to.g), lerp(from.b, to.b), lerp(from.a, to.a)};
}

// A new role needs its own case here, otherwise it silently shows the main text colour through the
// return at the end.
const Rgba& SkinColors::operator[](SkinRole role) const {
    switch (role) {
        case SkinRole::background: return background;
        case SkinRole::surface: return surface;
        case SkinRole::panel: return panel;
        case SkinRole::panelBorder: return panelBorder;
        case SkinRole::board: return board;
        case SkinRole::cell: return cell;
        case SkinRole::text: return text;
        case SkinRole::textMuted: return textMuted;
        case SkinRole::textOnAccent: return textOnAccent;
        case SkinRole::accent: return accent;
        case SkinRole::secondary: return secondary;
        case SkinRole::success: return success;
        case SkinRole::danger: return danger;
        case SkinRole::gold: return gold;
        case SkinRole::symbol: return symbol;
        case SkinRole::switchOff: return switchOff;
    }
    return text;
}

// front() needs a non-empty list; parse() guarantees at least two skins, but a Palette filled by
// hand must see to that itself.
const SkinColors& Palette::skin(int skinId) const {
    if (skinId < 1 || skinId > static_cast<int>(skins.size())) return skins.front();
    return skins[static_cast<std::size_t>(skinId - 1)];
}

// The result has one entry per entry of game3Lines, so both lists share the same colour number as
// index. The loop starts at 1 because entry 0 stays the untinted cell. With a tint of 0.3, a cell
// channel of 200 and a line channel of 100 give 170.
std::vector<Rgba> Palette::game3Cells(int skinId) const {
    const Rgba empty = skin(skinId).cell;
    std::vector<Rgba> out{empty};
    for (std::size_t i = 1; i < game3Lines.size(); ++i) out.push_back(mix(empty, game3Lines[i].color, game3CellTint));
    return out;
}

// Each list is checked for its minimum size right after it is read, so the error names that list
// rather than showing up later as a bad index.
Palette Palette::parse(std::string_view text) {
    const Reader rd(kPalette);
    const json doc = rd.parse(text);
    Palette p;
    p.game1Tiles = rd.colors(doc, "", "game1Tiles");
    if (p.game1Tiles.size() < 20) rd.fail("game1Tiles", "needs 20 colours, one per colour index");
    p.game2Tiles = rd.colors(doc, "", "game2Tiles");
    if (p.game2Tiles.size() < 2) rd.fail("game2Tiles", "needs entry 0 and at least the colour of 2");
    p.game3CellTint = rd.number(doc, "", "game3CellTint");

    const json& lines = rd.array(doc, "", "game3Lines");
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string path = "game3Lines[" + std::to_string(i) + "]";
        p.game3Lines.push_back({rd.color(lines[i], path, "color"), rd.text(lines[i], path, "symbol")});
    }
    if (p.game3Lines.size() < 2) rd.fail("game3Lines", "needs entry 0 and at least one line colour");

    const json& skins = rd.array(doc, "", "skins");
    for (std::size_t i = 0; i < skins.size(); ++i) {
        const json& s = skins[i];
        const std::string path = "skins[" + std::to_string(i) + "]";
        // Binds the current skin and its path, so that each colour below needs just its name.
        auto c = [&](const char* name) { return rd.color(s, path, name); };
        // The values fill SkinColors by position, so their order must match the order of its
        // members. The colours all share one type, so two swapped names would still compile and
        // simply show wrong colours.
        p.skins.push_back({rd.text(s, path, "name"), c("background"), c("surface"), c("panel"), c("panelBorder"),
                           c("board"), c("cell"), c("text"), c("textMuted"), c("textOnAccent"), c("accent"),
                           c("secondary"), c("success"), c("danger"), c("gold"), c("symbol"), c("switchOff")});
    }
    if (p.skins.size() < 2) rd.fail("skins", "needs skin 1 and skin 2");
    return p;
}

// The local static is parsed on the first call and kept until the program ends, so references to
// it stay valid. If parsing throws, the static stays uninitialised and the next call tries again.
const Palette& Palette::get() {
    static const Palette palette = parse(engine::Resources::requireText(kPalette));
    return palette;
}

Style Style::parse(std::string_view text) {
    const Reader rd(kStyle);
    const json doc = rd.parse(text);
    // The braces zero the plain numbers, which have no defaults of their own in Style.
    Style s{};
    const json& r = rd.member(doc, "", "radius");
    // Filled by position, here and in the groups below: the order must follow the members of each
    // struct, because neighbours of the same type can be swapped without a compile error.
    s.radius = {rd.number(r, "radius", "tile"), rd.number(r, "radius", "cell"), rd.number(r, "radius", "button"),
                rd.number(r, "radius", "panel"), rd.number(r, "radius", "small")};
    const json& sp = rd.member(doc, "", "spacing");
    s.spacing = {rd.number(sp, "spacing", "xs"), rd.number(sp, "spacing", "s"), rd.number(sp, "spacing", "m"),
                 rd.number(sp, "spacing", "l"), rd.number(sp, "spacing", "xl")};
    const json& t = rd.member(doc, "", "type");
    s.type = {rd.integer(t, "type", "title"),   rd.integer(t, "type", "heading"),
              rd.integer(t, "type", "body"),    rd.integer(t, "type", "caption"),
              rd.integer(t, "type", "button"),  rd.integer(t, "type", "counter"),
              rd.integer(t, "type", "popup"),   rd.integer(t, "type", "minimum"),
              rd.integers(t, "type", "tileByDigits"),
              rd.integers(t, "type", "game2ByDigits")};
    if (s.type.tileByDigits.size() < 5) rd.fail("type.tileByDigits", "needs a size for 1 to 5 digits");
    if (s.type.game2ByDigits.empty()) rd.fail("type.game2ByDigits", "needs at least one size");
    const json& b = rd.member(doc, "", "button");
    s.button = {rd.text(b, "button", "sprite"), rd.number(b, "button", "sliceBorder"), rd.number(b, "button", "height"),
                rd.number(b, "button", "minWidth"), rd.number(b, "button", "iconSize"),
                rd.number(b, "button", "pressedScale")};
    const json& pn = rd.member(doc, "", "panel");
    s.panel = {rd.text(pn, "panel", "sprite"), rd.number(pn, "panel", "sliceBorder"), rd.number(pn, "panel", "width"),
               rd.number(pn, "panel", "padding"), rd.number(pn, "panel", "titleHeight")};
    const json& bars = rd.member(doc, "", "bars");
    s.bars = {rd.number(bars, "bars", "topHeight"), rd.number(bars, "bars", "bottomHeight"),
              rd.number(bars, "bars", "badgeSize")};
    s.maskDim = rd.number(doc, "", "maskDim");
    if (s.maskDim < 0.0F || s.maskDim > 1.0F) rd.fail("maskDim", "must lie between 0 and 1");
    return s;
}

// Same loading as Palette::get(), with its own resource, so a fault in one does not keep the other
// from loading.
const Style& Style::get() {
    static const Style style = parse(engine::Resources::requireText(kStyle));
    return style;
}

}  // namespace td
