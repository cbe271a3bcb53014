#include "ui/Theme.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/res/Resources.h"

namespace td {
namespace {

// The resource root is shared state, so it is set on every read; a test then works alone and in
// any order.
std::string readShipped(const char* name) {
    engine::Resources::setRoot(TD_ASSET_DIR);
    return engine::Resources::requireText(name);
}

TEST(ThemeColor, ParsesHexFormsAndRejectsOthers) {
    struct Case {
        const char* text;
        bool ok;
        Rgba want;
    };
    // Six digits imply alpha 255, eight carry their own: 8A is 138, 3D is 61 and a trailing 80 is
    // 128. Upper and lower case are equal, while a missing #, five or seven digits, or a letter
    // beyond F must throw.
    const Case cases[] = {
        {"#FF8A3D", true, {255, 138, 61, 255}},
        {"#ff8a3d80", true, {255, 138, 61, 128}},
        {"#00000000", true, {0, 0, 0, 0}},
        {"FF8A3D", false, {}},
        {"#FF8A3", false, {}},
        {"#FF8A3DA", false, {}},
        {"#GG8A3D", false, {}},
        {"", false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        if (c.ok)
            EXPECT_EQ(parseRgba(c.text), c.want);
        else
            EXPECT_THROW(parseRgba(c.text), engine::ResourceError);
    }
}

TEST(ThemeColor, MixBlendsAndClampsTheWeight) {
    const Rgba a{0, 100, 200, 255}, b{200, 100, 0, 55};
    // Alpha is blended like the other channels: (255 + 55) / 2 = 155.
    EXPECT_EQ(mix(a, b, 0.5F), (Rgba{100, 100, 100, 155}));
    EXPECT_EQ(mix(a, b, -1.0F), a);
    EXPECT_EQ(mix(a, b, 2.0F), b);
    // Channels are divided by 255, so 51 becomes 0.2.
    EXPECT_EQ(toColor({255, 0, 51, 0}), (engine::Color{1.0F, 0.0F, 0.2F, 0.0F}));
}

// Colours as seen with normal vision and with full protanopia, deuteranopia
// and tritanopia (the linear-RGB matrices of Machado, Oliveira and Fernandes
// 2009), in CIE L*a*b* (D65), compared by CIEDE2000.
using Vec3 = std::array<double, 3>;
using Mat3 = std::array<Vec3, 3>;
struct Vision {
    const char* name;
    Mat3 m;
};
const Vision kVisions[] = {
    {"normal", {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}}},
    {"protanopia", {{{0.152286, 1.052583, -0.204868}, {0.114503, 0.786281, 0.099216}, {-0.003882, -0.048116, 1.051998}}}},
    {"deuteranopia", {{{0.367322, 0.860646, -0.227968}, {0.280085, 0.672501, 0.047413}, {-0.011820, 0.042940, 0.968881}}}},
    {"tritanopia", {{{1.255528, -0.076749, -0.178779}, {-0.078411, 0.930809, 0.147602}, {0.004733, 0.691367, 0.303900}}}},
};

double linear(std::uint8_t v) {
    const double x = v / 255.0;
    return x <= 0.04045 ? x / 12.92 : std::pow((x + 0.055) / 1.055, 2.4);
}

Vec3 seenAsLab(Rgba c, const Mat3& m) {
    const Vec3 in{linear(c.r), linear(c.g), linear(c.b)};
    Vec3 rgb{};
    for (int i = 0; i < 3; ++i) rgb[i] = std::clamp(m[i][0] * in[0] + m[i][1] * in[1] + m[i][2] * in[2], 0.0, 1.0);
    const double x = (0.4124 * rgb[0] + 0.3576 * rgb[1] + 0.1805 * rgb[2]) / 0.95047;
    const double y = 0.2126 * rgb[0] + 0.7152 * rgb[1] + 0.0722 * rgb[2];
    const double z = (0.0193 * rgb[0] + 0.1192 * rgb[1] + 0.9505 * rgb[2]) / 1.08883;
    auto f = [](double t) { return t > 0.008856 ? std::cbrt(t) : 7.787 * t + 16.0 / 116.0; };
    return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}

double ciede2000(const Vec3& p, const Vec3& q) {
    constexpr double kPi = 3.14159265358979323846;
    auto rad = [](double deg) { return deg * kPi / 180; };
    auto hue = [](double b, double a) {
        const double h = std::atan2(b, a) * 180 / kPi;
        return h < 0 ? h + 360 : h;
    };
    const double c1 = std::hypot(p[1], p[2]), c2 = std::hypot(q[1], q[2]);
    const double cMean7 = std::pow((c1 + c2) / 2, 7);
    const double g = 0.5 * (1 - std::sqrt(cMean7 / (cMean7 + std::pow(25.0, 7))));
    const double a1 = (1 + g) * p[1], a2 = (1 + g) * q[1];
    const double c1p = std::hypot(a1, p[2]), c2p = std::hypot(a2, q[2]);
    const double h1 = c1p == 0 ? 0 : hue(p[2], a1), h2 = c2p == 0 ? 0 : hue(q[2], a2);
    double dh = 0;
    if (c1p * c2p != 0) dh = h2 - h1 > 180 ? h2 - h1 - 360 : h2 - h1 < -180 ? h2 - h1 + 360 : h2 - h1;
    const double dL = q[0] - p[0], dC = c2p - c1p, dH = 2 * std::sqrt(c1p * c2p) * std::sin(rad(dh / 2));
    const double lMean = (p[0] + q[0]) / 2, cMean = (c1p + c2p) / 2;
    double hMean = h1 + h2;
    if (c1p * c2p != 0) hMean = std::abs(h1 - h2) <= 180 ? hMean / 2 : hMean < 360 ? (hMean + 360) / 2 : (hMean - 360) / 2;
    const double t = 1 - 0.17 * std::cos(rad(hMean - 30)) + 0.24 * std::cos(rad(2 * hMean)) +
                     0.32 * std::cos(rad(3 * hMean + 6)) - 0.20 * std::cos(rad(4 * hMean - 63));
    const double sl = 1 + 0.015 * (lMean - 50) * (lMean - 50) / std::sqrt(20 + (lMean - 50) * (lMean - 50));
    const double sc = 1 + 0.045 * cMean, sh = 1 + 0.015 * cMean * t;
    const double cMeanP7 = std::pow(cMean, 7);
    const double rt = -2 * std::sqrt(cMeanP7 / (cMeanP7 + std::pow(25.0, 7))) *
                      std::sin(rad(60 * std::exp(-((hMean - 275) / 25) * ((hMean - 275) / 25))));
    return std::sqrt((dL / sl) * (dL / sl) + (dC / sc) * (dC / sc) + (dH / sh) * (dH / sh) + rt * (dC / sc) * (dH / sh));
}

TEST(ColourDifference, Ciede2000MatchesPublishedPairs) {
    // Sharma, Wu and Dalal (2005), test data pairs 1, 7, 17 and 25.
    struct Case {
        Vec3 a, b;
        double want;
    };
    const Case cases[] = {{{50, 2.6772, -79.7751}, {50, 0, -82.7485}, 2.0425},
                          {{50, 0, 0}, {50, -1, 2}, 2.3669},
                          {{50, 2.5, 0}, {73, 25, -18}, 27.1492},
                          {{60.2574, -34.0099, 36.2677}, {60.4626, -34.1751, 39.4387}, 1.2644}};
    for (const Case& c : cases) EXPECT_NEAR(ciede2000(c.a, c.b), c.want, 1e-4);
}

// The closest two of line colours 1 .. count as seen with a vision, and which they are.
struct Closest {
    double distance = 1e9;
    std::size_t a = 0, b = 0;
};
Closest closestPair(const std::vector<LineColor>& lines, std::size_t count, const Mat3& vision) {
    Closest best;
    for (std::size_t i = 1; i <= count; ++i)
        for (std::size_t j = i + 1; j <= count; ++j)
            if (const double d = ciede2000(seenAsLab(lines[i].color, vision), seenAsLab(lines[j].color, vision)); d < best.distance)
                best = {d, i, j};
    return best;
}

// The most colours a shipped board uses (of the boards no more than `rows` high).
std::size_t mostColoursOnABoard(int rows = std::numeric_limits<int>::max()) {
    std::ifstream in(std::filesystem::path(TD_SOURCE_DIR) / "assets/Config/G00301.json");
    std::size_t most = 0;
    for (const auto& b : nlohmann::json::parse(in))
        if (b.at("Row").get<int>() <= rows) most = std::max(most, b.at("Target").get<std::size_t>());
    return most;
}

// Lines of a board are told apart by colour first: every two colours that can
// meet on a board up to 9 x 9 differ clearly with normal vision and with each
// of the three dichromacies, and every colour of the palette with normal
// vision. A dichromat's colours have too few clear steps for the lines of the
// bigger boards: there, and wherever colour cannot, the symbols on the end
// points carry the difference.
TEST(ShippedPalette, Game3LinesStayApartAndCarryDistinctSymbols) {
    constexpr double kMinDifference = 12;  // CIEDE2000
    const Palette p = Palette::parse(readShipped("theme/palette"));
    ASSERT_GE(p.game3Lines.size(), 17u) << "at least 16 line colours after entry 0";
    const std::size_t colours = p.game3Lines.size() - 1;
    ASSERT_LE(mostColoursOnABoard(), colours);

    const std::size_t byColourAlone = mostColoursOnABoard(9);
    for (const Vision& v : kVisions) {
        const Closest c = closestPair(p.game3Lines, byColourAlone, v.m);
        EXPECT_GE(c.distance, kMinDifference) << v.name << ": colours " << c.a << " and " << c.b;
    }
    const Closest all = closestPair(p.game3Lines, colours, kVisions[0].m);
    EXPECT_GE(all.distance, kMinDifference) << "colours " << all.a << " and " << all.b;

    std::set<std::string> symbols;
    for (std::size_t i = 1; i <= colours; ++i) {
        const std::string& s = p.game3Lines[i].symbol;
        EXPECT_NE(s, "none") << "colour " << i;
        EXPECT_TRUE(symbols.insert(s).second) << "symbol " << s << " used twice";
        EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(TD_ASSET_DIR) / "sprites" / ("g3_sym_" + s + ".png")))
            << "no sprite for symbol " << s;
    }
}

// Seen without colour (greyscale, or a faint screen), a line still stands out
// from the empty cells it crosses, in both skins.
TEST(ShippedPalette, Game3LinesShowInGreyscaleOnBothSkins) {
    constexpr double kMinLightness = 20;  // L* apart
    const Palette p = Palette::parse(readShipped("theme/palette"));
    for (int skin : {1, 2}) {
        const double cell = seenAsLab(p.skin(skin).cell, kVisions[0].m)[0];
        for (std::size_t i = 1; i < p.game3Lines.size(); ++i)
            EXPECT_GE(std::abs(seenAsLab(p.game3Lines[i].color, kVisions[0].m)[0] - cell), kMinLightness)
                << "colour " << i << " on the " << p.skin(skin).name << " skin's cells";
    }
}

// WCAG 2 contrast ratio of two colours.
double contrast(Rgba a, Rgba b) {
    auto lum = [](Rgba c) { return 0.2126 * linear(c.r) + 0.7152 * linear(c.g) + 0.0722 * linear(c.b); };
    const double la = lum(a), lb = lum(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Every place where the screens draw one skin role on another to carry
// information, with the WCAG 2 ratio it needs: 4.5:1 for text, 3:1 for bold
// text of 19 px and more (button captions and icons, amounts, titles: large
// text) and for shapes that carry meaning (progress fills, the end line, a
// chosen mark). Tracks only show where a fill can grow: 1.5:1 against what is
// around them and against their fill. Plates, panels, borders and glows only
// group things and are not listed.
TEST(ShippedPalette, SkinRolesContrastWhereTheyMeet) {
    using R = SkinRole;
    struct Pair {
        R fore;
        std::vector<R> backs;
        double ratio;
        const char* what;
    };
    const Pair pairs[] = {
        {R::text, {R::background, R::surface, R::panel, R::cell}, 4.5, "text"},
        {R::textMuted, {R::background, R::surface, R::panel}, 4.5, "secondary text"},
        {R::textOnAccent, {R::accent, R::secondary, R::success, R::danger, R::gold}, 3, "button caption or icon"},
        {R::gold, {R::background, R::surface, R::panel, R::cell}, 3, "amount"},
        {R::accent, {R::background, R::surface, R::panel}, 3, "title or highlight"},
        {R::success, {R::surface, R::cell}, 3, "progress fill or chosen mark"},
        {R::accent, {R::surface, R::panel}, 3, "progress fill"},
        {R::danger, {R::board, R::cell}, 3, "end line"},
        {R::switchOff, {R::surface, R::panel}, 1.5, "track"},
        {R::success, {R::switchOff}, 1.5, "fill on its track"},
        {R::accent, {R::switchOff}, 1.5, "fill on its track"},
    };
    static const char* const kNames[] = {"background", "surface", "panel", "panelBorder", "board",  "cell",
                                         "text",       "textMuted", "textOnAccent", "accent", "secondary", "success",
                                         "danger",     "gold",    "symbol",  "switchOff"};
    const Palette p = Palette::parse(readShipped("theme/palette"));
    for (int skin : {1, 2}) {
        const SkinColors& s = p.skin(skin);
        for (const Pair& pair : pairs)
            for (R back : pair.backs)
                EXPECT_GE(contrast(s[pair.fore], s[back]), pair.ratio)
                    << s.name << " skin, " << pair.what << ": " << kNames[static_cast<int>(pair.fore)] << " on "
                    << kNames[static_cast<int>(back)];
    }
}

TEST(ShippedPalette, EveryGame3BoardHasAColourForEachLine) {
    const Palette p = Palette::parse(readShipped("theme/palette"));
    std::ifstream in(std::filesystem::path(TD_SOURCE_DIR) / "assets/Config/G00301.json");
    const nlohmann::json boards = nlohmann::json::parse(in);
    ASSERT_FALSE(boards.empty());
    for (const auto& b : boards)
        EXPECT_LT(b.at("Target").get<std::size_t>(), p.game3Lines.size()) << "board " << b.at("ID");
}

TEST(ShippedPalette, CellColoursFollowTheSkin) {
    const Palette p = Palette::parse(readShipped("theme/palette"));
    EXPECT_EQ(p.game1Tiles.size(), 20u);
    for (int skin : {1, 2}) {
        // Cell colours keep the indices of game3Lines: entry 0 is the skin's bare cell, and the
        // others are that cell tinted with their line's colour by game3CellTint. Entry 3 stands as
        // the sample for the tinted ones.
        const std::vector<Rgba> cells = p.game3Cells(skin);
        ASSERT_EQ(cells.size(), p.game3Lines.size());
        EXPECT_EQ(cells[0], p.skin(skin).cell);
        EXPECT_EQ(cells[3], mix(p.skin(skin).cell, p.game3Lines[3].color, p.game3CellTint));
    }
    // The tint must be partial, since a full one would hide the skin and make both lists equal
    // here.
    EXPECT_NE(p.game3Cells(1)[1], p.game3Cells(2)[1]);
    EXPECT_EQ(p.skin(0).name, p.skin(1).name) << "unknown skin ids fall back to skin 1";
    EXPECT_EQ(p.skin(3).name, p.skin(1).name);
    // The dark skin is darker than the bright one where it counts.
    EXPECT_LT(p.skin(2).background.r + p.skin(2).background.g, p.skin(1).background.r + p.skin(1).background.g);
}

TEST(ShippedStyle, Parses) {
    const Style s = Style::parse(readShipped("theme/style"));
    EXPECT_GT(s.maskDim, 0.0F);
    // Starts at 1 because each size is compared with the one before it; equal sizes fail too.
    for (std::size_t i = 1; i < s.type.tileByDigits.size(); ++i)
        EXPECT_LT(s.type.tileByDigits[i], s.type.tileByDigits[i - 1]) << "more digits need a smaller size";
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(TD_ASSET_DIR) / "sprites" / (s.button.sprite + ".png")));
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(TD_ASSET_DIR) / "sprites" / (s.panel.sprite + ".png")));
}

// Screen builders pick sprites by the names in the asset table; each must exist.
TEST(ShippedSprites, EveryNameInTheAssetTableIsBuilt) {
    std::ifstream in(std::filesystem::path(TD_SOURCE_DIR) / "assets/README.md");
    std::string line;
    int rows = 0;
    bool inSprites = false;
    while (std::getline(in, line)) {
        // Another second-level heading ends the section, while deeper ones such as "### " do not
        // match the prefix and leave it open.
        if (line.starts_with("## ")) inSprites = line == "## Sprites";
        if (!inSprites || !line.starts_with("| `")) continue;
        // Reads only the first table cell, which ends at the first " |" after the opening bar. In
        // "| `a` `b` | like `c` |" the names a and b are checked and c is not.
        for (std::size_t at = 0; (at = line.find('`', at)) != std::string::npos && at < line.find(" |", 2);) {
            const std::size_t end = line.find('`', at + 1);
            const std::string name = line.substr(at + 1, end - at - 1);
            // Moves past the closing backtick, so that the next search finds an opening one.
            at = end + 1;
            // Placeholders and paths do not name one image directly under sprites.
            if (name.find('<') != std::string::npos || name.find('/') != std::string::npos) continue;
            ++rows;
            EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(TD_ASSET_DIR) / "sprites" / (name + ".png")))
                << name;
        }
    }
    // Without this, a renamed heading would leave nothing to check and the test would pass.
    EXPECT_GT(rows, 0) << "no sprite table found";
}

// A fault in a theme file names the file and the member.
TEST(ThemeFiles, MalformedFilesNameTheFaultyMember) {
    const nlohmann::json palette = nlohmann::json::parse(readShipped("theme/palette"));
    const nlohmann::json style = nlohmann::json::parse(readShipped("theme/style"));
    struct Case {
        const char* what;
        bool isPalette;
        std::function<void(nlohmann::json&)> breakIt;
        const char* expected;
    };
    // Each case damages one member and lists the text the error must contain. Erasing one of the
    // 20 tiles leaves 19, so that message is about the count and not about an index.
    const Case cases[] = {
        {"bad colour", true, [](nlohmann::json& j) { j["game1Tiles"][4] = "red"; }, "game1Tiles[4]"},
        {"short tile list", true, [](nlohmann::json& j) { j["game1Tiles"].erase(0); }, "needs 20"},
        {"missing skin colour", true, [](nlohmann::json& j) { j["skins"][1].erase("accent"); }, "skins[1].accent"},
        {"one skin", true, [](nlohmann::json& j) { j["skins"].erase(1); }, "skin 2"},
        {"symbol not text", true, [](nlohmann::json& j) { j["game3Lines"][2]["symbol"] = 3; }, "game3Lines[2].symbol"},
        {"mask out of range", false, [](nlohmann::json& j) { j["maskDim"] = 1.5; }, "maskDim"},
        {"missing radius", false, [](nlohmann::json& j) { j["radius"].erase("panel"); }, "radius.panel"},
        {"sizes not integers", false, [](nlohmann::json& j) { j["type"]["tileByDigits"][1] = "big"; },
         "type.tileByDigits[1]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh copy per case, so that one fault cannot hide or cause the next.
        nlohmann::json doc = c.isPalette ? palette : style;
        c.breakIt(doc);
        try {
            if (c.isPalette)
                Palette::parse(doc.dump());
            else
                Style::parse(doc.dump());
            // Reached only when parsing accepted the damaged file; an exception of another type
            // escapes the handler and fails the test as well.
            ADD_FAILURE() << "no error";
        } catch (const engine::ResourceError& e) {
            EXPECT_NE(std::string(e.what()).find(c.isPalette ? "theme/palette" : "theme/style"), std::string::npos);
            EXPECT_NE(std::string(e.what()).find(c.expected), std::string::npos) << e.what();
        }
    }
    // Text that is not JSON at all must surface as the same error type, not as the JSON library's
    // own.
    EXPECT_THROW(Palette::parse("{ not json"), engine::ResourceError);
}

}  // namespace
}  // namespace td
