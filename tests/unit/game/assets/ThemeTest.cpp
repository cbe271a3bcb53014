#include "ui/Theme.h"

#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <set>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/res/Resources.h"

namespace td {
namespace {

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
    EXPECT_EQ(mix(a, b, 0.5F), (Rgba{100, 100, 100, 155}));
    EXPECT_EQ(mix(a, b, -1.0F), a);
    EXPECT_EQ(mix(a, b, 2.0F), b);
    EXPECT_EQ(toColor({255, 0, 51, 0}), (engine::Color{1.0F, 0.0F, 0.2F, 0.0F}));
}

// Simulated colour-vision deficiencies (full severity, linear RGB matrices of
// Machado et al. 2009) and CIE L*a*b* distance between the results.
using Vec3 = std::array<double, 3>;
using Mat3 = std::array<Vec3, 3>;
const Mat3 kNormal{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
const Mat3 kProtan{{{0.152286, 1.052583, -0.204868}, {0.114503, 0.786281, 0.099216}, {-0.003882, -0.048116, 1.051998}}};
const Mat3 kDeutan{{{0.367322, 0.860646, -0.227968}, {0.280085, 0.672501, 0.047413}, {-0.011820, 0.042940, 0.968881}}};
const Mat3 kTritan{{{1.255528, -0.076749, -0.178779}, {-0.078411, 0.930809, 0.147602}, {0.004733, 0.691367, 0.303900}}};

Vec3 seenAsLab(Rgba c, const Mat3& m) {
    auto lin = [](std::uint8_t v) {
        double x = v / 255.0;
        return x <= 0.04045 ? x / 12.92 : std::pow((x + 0.055) / 1.055, 2.4);
    };
    const Vec3 in{lin(c.r), lin(c.g), lin(c.b)};
    Vec3 rgb{};
    for (int i = 0; i < 3; ++i) rgb[i] = std::clamp(m[i][0] * in[0] + m[i][1] * in[1] + m[i][2] * in[2], 0.0, 1.0);
    const double x = (0.4124 * rgb[0] + 0.3576 * rgb[1] + 0.1805 * rgb[2]) / 0.95047;
    const double y = 0.2126 * rgb[0] + 0.7152 * rgb[1] + 0.0722 * rgb[2];
    const double z = (0.0193 * rgb[0] + 0.1192 * rgb[1] + 0.9505 * rgb[2]) / 1.08883;
    auto f = [](double t) { return t > 0.008856 ? std::cbrt(t) : 7.787 * t + 16.0 / 116.0; };
    return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}

double distance(const Vec3& a, const Vec3& b) {
    return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
}

double closestPair(const std::vector<LineColor>& lines, std::size_t count, const Mat3& vision) {
    double best = 1e9;
    for (std::size_t i = 1; i <= count; ++i)
        for (std::size_t j = i + 1; j <= count; ++j)
            best = std::min(best, distance(seenAsLab(lines[i].color, vision), seenAsLab(lines[j].color, vision)));
    return best;
}

TEST(ShippedPalette, Game3LinesStayApartAndCarryDistinctSymbols) {
    const Palette p = Palette::parse(readShipped("theme/palette"));
    ASSERT_GE(p.game3Lines.size(), 17u) << "at least 16 line colours after entry 0";
    const std::size_t colours = p.game3Lines.size() - 1;

    // With normal vision every pair differs clearly; the first eight (the small
    // boards) also differ under each common deficiency. Beyond that the symbols
    // carry the difference.
    EXPECT_GE(closestPair(p.game3Lines, colours, kNormal), 15.0);
    for (const Mat3* vision : {&kProtan, &kDeutan, &kTritan}) EXPECT_GE(closestPair(p.game3Lines, 8, *vision), 15.0);

    std::set<std::string> symbols;
    for (std::size_t i = 1; i <= colours; ++i) {
        const std::string& s = p.game3Lines[i].symbol;
        EXPECT_NE(s, "none") << "colour " << i;
        EXPECT_TRUE(symbols.insert(s).second) << "symbol " << s << " used twice";
        EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(TD_ASSET_DIR) / "sprites" / ("g3_sym_" + s + ".png")))
            << "no sprite for symbol " << s;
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
        const std::vector<Rgba> cells = p.game3Cells(skin);
        ASSERT_EQ(cells.size(), p.game3Lines.size());
        EXPECT_EQ(cells[0], p.skin(skin).cell);
        EXPECT_EQ(cells[3], mix(p.skin(skin).cell, p.game3Lines[3].color, p.game3CellTint));
    }
    EXPECT_NE(p.game3Cells(1)[1], p.game3Cells(2)[1]);
    EXPECT_EQ(p.skin(0).name, p.skin(1).name) << "unknown skin ids fall back to skin 1";
    EXPECT_EQ(p.skin(3).name, p.skin(1).name);
    // The dark skin is darker than the bright one where it counts.
    EXPECT_LT(p.skin(2).background.r + p.skin(2).background.g, p.skin(1).background.r + p.skin(1).background.g);
}

TEST(ShippedStyle, Parses) {
    const Style s = Style::parse(readShipped("theme/style"));
    EXPECT_GT(s.maskDim, 0.0F);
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
        if (line.starts_with("## ")) inSprites = line == "## Sprites";
        if (!inSprites || !line.starts_with("| `")) continue;
        for (std::size_t at = 0; (at = line.find('`', at)) != std::string::npos && at < line.find(" |", 2);) {
            const std::size_t end = line.find('`', at + 1);
            const std::string name = line.substr(at + 1, end - at - 1);
            at = end + 1;
            if (name.find('<') != std::string::npos || name.find('/') != std::string::npos) continue;
            ++rows;
            EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(TD_ASSET_DIR) / "sprites" / (name + ".png")))
                << name;
        }
    }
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
        nlohmann::json doc = c.isPalette ? palette : style;
        c.breakIt(doc);
        try {
            if (c.isPalette)
                Palette::parse(doc.dump());
            else
                Style::parse(doc.dump());
            ADD_FAILURE() << "no error";
        } catch (const engine::ResourceError& e) {
            EXPECT_NE(std::string(e.what()).find(c.isPalette ? "theme/palette" : "theme/style"), std::string::npos);
            EXPECT_NE(std::string(e.what()).find(c.expected), std::string::npos) << e.what();
        }
    }
    EXPECT_THROW(Palette::parse("{ not json"), engine::ResourceError);
}

}  // namespace
}  // namespace td
