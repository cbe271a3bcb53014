// Every text of every language column renders with the fonts the build ships:
// each character is in the column's font or in the fallback face.
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <SDL_ttf.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/render/TextLayout.h"
#include "engine/res/Fonts.h"
#include "engine/res/Resources.h"
#include "ui/Theme.h"

namespace {

const std::filesystem::path kFonts = std::filesystem::path(TD_ASSET_DIR) / "font";

std::vector<char32_t> codePoints(const std::string& s) {
    std::vector<char32_t> out;
    for (std::size_t i = 0; i < s.size();) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        const int len = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        char32_t cp = len == 1 ? c : c & (0xFF >> (len + 1));
        for (int k = 1; k < len && i + k < s.size(); ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
        out.push_back(cp);
        i += static_cast<std::size_t>(len);
    }
    return out;
}

class FontCoverage : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ASSERT_EQ(TTF_Init(), 0) << TTF_GetError(); }
    static void TearDownTestSuite() { TTF_Quit(); }

    TTF_Font* open(const std::string& file) {
        TTF_Font* f = TTF_OpenFontIndex((kFonts / file).string().c_str(), 28, 0);
        EXPECT_NE(f, nullptr) << file << ": " << TTF_GetError();
        if (f) opened_.push_back(f);
        return f;
    }
    void TearDown() override {
        for (TTF_Font* f : opened_) TTF_CloseFont(f);
    }

private:
    std::vector<TTF_Font*> opened_;
};

TEST_F(FontCoverage, EveryLanguageColumnHasEveryGlyph) {
    std::ifstream in(std::filesystem::path(TD_SOURCE_DIR) / "assets/Config/Language.json");
    std::stringstream text;
    text << in.rdbuf();
    const nlohmann::json rows = nlohmann::json::parse(text.str());
    ASSERT_FALSE(rows.empty());

    TTF_Font* common = open("font_common.ttc");
    TTF_Font* commonBold = open("font_common_bold.ttc");
    TTF_Font* ru = open("font_ru.ttc");
    TTF_Font* fallback = open("font_hi.ttf");
    ASSERT_TRUE(common && commonBold && ru && fallback);
    // Russian texts use the Russian face; every other column the common face.
    // Both fall back to the Devanagari face for characters they lack.
    const std::map<std::string, TTF_Font*> primary = {
        {"L_ZH_CN", common}, {"L_ZH_TW", common}, {"L_EN", common}, {"L_ID", common},
        {"L_HI", common},    {"L_PT", common},    {"L_JP", common}, {"L_RU", ru}};

    for (const auto& [column, font] : primary) {
        int missing = 0;
        for (const auto& row : rows) {
            ASSERT_TRUE(row.contains(column)) << row.at("ID") << " has no " << column;
            // Phrase marks are never drawn.
            std::u32string text = engine::TextLayout::decode(row.at(column).get<std::string>());
            std::erase(text, engine::TextLayout::kPhraseMark);
            const std::string s = engine::TextLayout::encode(text);
            for (char32_t cp : codePoints(s)) {
                if (cp == '\n' || cp == '\r' || cp == '\t') continue;
                if (TTF_GlyphIsProvided32(font, cp) || TTF_GlyphIsProvided32(fallback, cp)) continue;
                if (++missing <= 5)
                    ADD_FAILURE() << column << " " << row.at("ID").get<std::string>() << ": U+" << std::hex
                                  << static_cast<unsigned>(cp) << " in no font";
            }
            // Render offscreen as the text widgets do (bold for tile numbers and titles too).
            if (!s.empty() && column != "L_HI") {
                for (TTF_Font* f : {font, column == "L_RU" ? font : commonBold}) {
                    SDL_Surface* surface = TTF_RenderUTF8_Blended(f, s.c_str(), SDL_Color{255, 255, 255, 255});
                    EXPECT_NE(surface, nullptr) << column << " " << s << ": " << TTF_GetError();
                    if (surface) {
                        EXPECT_GT(surface->w, 0);
                        SDL_FreeSurface(surface);
                    }
                }
            }
        }
        EXPECT_EQ(missing, 0) << column;
    }
}

TEST_F(FontCoverage, FacesCoverTheirScripts) {
    // A wrong file copied under a font name shows up here before any text does.
    struct Case {
        const char* file;
        std::vector<char32_t> chars;
    };
    const Case cases[] = {
        {"font_common.ttc", {U'A', U'é', U'Ж', U'漢', U'體', U'あ', U'ア', U'0'}},
        {"font_common_bold.ttc", {U'A', U'0', U'9', U'+', U'-', U','}},
        {"font_ru.ttc", {U'A', U'Ж', U'ё', U'0'}},
        {"font_ru_bold.ttc", {U'Ж', U'0'}},
        {"font_hi.ttf", {U'क', U'ह', U'्', U'०'}},
    };
    for (const Case& c : cases) {
        TTF_Font* f = open(c.file);
        if (!f) continue;
        for (char32_t cp : c.chars)
            EXPECT_TRUE(TTF_GlyphIsProvided32(f, cp)) << c.file << " U+" << std::hex << static_cast<unsigned>(cp);
    }
}

// Russian is drawn in the family and weights of every other language, so that
// the game does not look like another app when it is Russian.
TEST_F(FontCoverage, RussianFaceIsTheCommonFamily) {
    engine::Resources::setRoot(TD_ASSET_DIR);
    engine::Fonts fonts;
    for (bool bold : {false, true}) {
        TTF_Font* ru = fonts.get("font/font_ru", 28, bold, "ru");
        TTF_Font* common = fonts.get("font/font_common", 28, bold, "en");
        ASSERT_TRUE(ru && common);
        EXPECT_STREQ(TTF_FontFaceFamilyName(ru), TTF_FontFaceFamilyName(common)) << (bold ? "bold" : "regular");
        EXPECT_STREQ(TTF_FontFaceStyleName(ru), TTF_FontFaceStyleName(common)) << (bold ? "bold" : "regular");
    }
}

// Tile numbers at the style's sizes fit their tiles (game 1: 120 units, game 2:
// 110) with a margin, in both bold faces, up to the longest number shown.
TEST_F(FontCoverage, TileNumbersFitTheirTiles) {
    engine::Resources::setRoot(TD_ASSET_DIR);
    const td::Style style = td::Style::parse(engine::Resources::requireText("theme/style"));
    struct Case {
        const char* what;
        const std::vector<int>& sizes;
        float tile;
    };
    const Case cases[] = {{"game 1", style.type.tileByDigits, 120.0F}, {"game 2", style.type.game2ByDigits, 110.0F}};
    for (const char* file : {"font_common_bold.ttc", "font_ru_bold.ttc"}) {
        for (const Case& c : cases) {
            for (std::size_t digits = 1; digits <= c.sizes.size(); ++digits) {
                TTF_Font* f = TTF_OpenFontIndex((kFonts / file).string().c_str(), c.sizes[digits - 1], 0);
                ASSERT_NE(f, nullptr) << TTF_GetError();
                int w = 0, h = 0;
                // 8 and 0 are the widest digits in these faces.
                TTF_SizeUTF8(f, std::string(digits, '8').c_str(), &w, &h);
                EXPECT_LE(w, c.tile * 0.84F) << c.what << ", " << digits << " digits, " << file;
                int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
                TTF_GlyphMetrics32(f, U'8', &minx, &maxx, &miny, &maxy, &advance);
                EXPECT_LE(maxy - miny, c.tile * 0.6F) << c.what << ", " << digits << " digits, " << file;
                TTF_CloseFont(f);
            }
        }
    }
}

}  // namespace
