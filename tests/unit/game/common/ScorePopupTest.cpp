// The score pop-ups of games 1 and 2 drawn as a player sees them: white
// points framed by a dark outline. Game 2 showed its points on the label only,
// so the outline kept the template's "+0" and drew black blotches through
// and beside the digits, with parts of the digits left unframed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/res/Prefabs.h"
#include "engine/scene/Node.h"
#include "engine/scene/Text.h"
#include "games/game1/G00101.h"
#include "games/game2/G00201.h"
#include "unit/game/shell/ShellFixture.h"

namespace td::test {
namespace {

constexpr int kWidth = 720, kHeight = 1280;  // the design size: one pixel a unit
constexpr unsigned kBackground = 0x7A6CF0;  // a mid-dark tile colour

struct Rgb {
    int r, g, b;
};

class ScorePopupTest : public ShellFixture {
protected:
    // A board cell made from the tile resource under board/screen; its pop-up
    // is shown by `show`, then the cell is hidden so that only the pop-up is drawn.
    template <class Tile>
    void showPopup(const char* prefab, int number, float wait) {
        engine::Node& board = root().addChild("screen").addChild("board");
        engine::Node* cell = engine::Prefabs::instantiate(prefab, board);
        ASSERT_NE(cell, nullptr);
        Tile* tile = cell->get<Tile>();
        ASSERT_NE(tile, nullptr);
        tile->setNum(number);
        tile->ShowScore();
        cell->setActive(false);
        seconds(wait);
        renderer.clearColor = engine::Color::rgb(kBackground);
        renderer.draw(*scene);
        popup = find("score_popup");
        ASSERT_NE(popup, nullptr);
    }

    Rgb at(int x, int y) const {
        const std::uint32_t p = pixels[static_cast<std::size_t>(y) * kWidth + x];
        return {static_cast<int>((p >> 16) & 0xff), static_cast<int>((p >> 8) & 0xff), static_cast<int>(p & 0xff)};
    }
    static bool glyph(Rgb c) { return std::min({c.r, c.g, c.b}) > 235; }
    static bool dark(Rgb c) { return std::max({c.r, c.g, c.b}) < 60; }
    static bool background(Rgb c) {
        const Rgb bg{int((kBackground >> 16) & 0xff), int((kBackground >> 8) & 0xff), int(kBackground & 0xff)};
        return std::abs(c.r - bg.r) < 12 && std::abs(c.g - bg.g) < 12 && std::abs(c.b - bg.b) < 12;
    }
    // Whether any pixel within `radius` (a square) of (x, y) passes the test.
    bool near(int x, int y, int radius, const std::function<bool(Rgb)>& test) const {
        for (int dy = -radius; dy <= radius; ++dy)
            for (int dx = -radius; dx <= radius; ++dx) {
                const int px = x + dx, py = y + dy;
                if (px >= 0 && py >= 0 && px < kWidth && py < kHeight && test(at(px, py))) return true;
            }
        return false;
    }

    // The digits are framed all round (no background right beside them), and
    // the outline lies around the digits only (no dark pixel away from them).
    void expectOutlineTracesTheDigits() {
        pixels = renderer.readPixels();
        const engine::Rect r = popup->worldRect();
        const engine::Vec2 a = renderer.designToPixel({r.x, r.y}), b = renderer.designToPixel({r.x + r.w, r.y + r.h});
        const int x0 = std::max(0, static_cast<int>(std::min(a.x, b.x)) - 8);
        const int x1 = std::min(kWidth - 1, static_cast<int>(std::max(a.x, b.x)) + 8);
        const int y0 = std::max(0, static_cast<int>(std::min(a.y, b.y)) - 8);
        const int y1 = std::min(kHeight - 1, static_cast<int>(std::max(a.y, b.y)) + 8);
        int glyphs = 0, unframed = 0, stray = 0;
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) {
                const Rgb c = at(x, y);
                if (glyph(c)) {
                    ++glyphs;
                    if (near(x, y, 1, background)) ++unframed;
                } else if (dark(c) && !near(x, y, 5, glyph)) {
                    ++stray;
                }
            }
        EXPECT_GT(glyphs, 100) << "no points drawn";
        EXPECT_EQ(unframed, 0) << "digit pixels without the outline beside them";
        EXPECT_EQ(stray, 0) << "outline pixels away from the digits";
    }

    engine::Renderer renderer{kWidth, kHeight};
    engine::Node* popup = nullptr;
    std::vector<std::uint32_t> pixels;
};

TEST_F(ScorePopupTest, Game2OutlineTracesThePointsNotThePlaceholder) {
    showPopup<G00201>("Prefabs/G00201", 8, 0.2f);  // "+30", rising, at its full size
    expectOutlineTracesTheDigits();
}

TEST_F(ScorePopupTest, Game1OutlineTracesThePoints) {
    showPopup<G00101>("Prefabs/G00101", 12, 0.35f);  // "+120", grown to its full size, not yet fading
    expectOutlineTracesTheDigits();
}

}  // namespace
}  // namespace td::test
