// The game screens as a window draws them: each frame redraws only where it
// differs from the one before. The picture must equal a whole redraw, pixel
// for pixel, on every frame; a small animation over a still screen (the
// first-game guide's finger) must redraw only a small part of it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "GameManager/Constant.h"
#include "GameManager/GM.h"
#include "engine/render/Renderer.h"
#include "engine/res/Prefabs.h"
#include "engine/tween/TweenManager.h"
#include "games/game1/M001.h"
#include "shell/ShellServices.h"
#include "unit/game/shell/ShellFixture.h"

namespace td::test {
namespace {

constexpr int kWidth = 540, kHeight = 960;  // the default window
constexpr std::uint64_t kFull = static_cast<std::uint64_t>(kWidth) * kHeight;

class PartialRedrawScreensTest : public ShellFixture {
protected:
    void open(const char* prefab) {
        GM::GetInstance().LoadLocalData();
        InstallShellServices(root());
        ASSERT_NE(engine::Prefabs::instantiate(prefab, root()), nullptr) << prefab;
    }
    // Runs n frames, each drawn where it changed, and compares the picture
    // with a whole redraw every few frames (a wrong pixel stays until its area
    // is drawn again) and at the end; returns the most pixels one frame drew.
    std::uint64_t run(int n, const std::function<void(int)>& input = {}) {
        std::uint64_t most = 0;
        for (int i = 0; i < n; ++i) {
            if (input) input(i);
            frames(1);
            const std::uint64_t before = partial.pixelsDrawn();
            partial.drawIfChanged(*scene);
            most = std::max(most, partial.pixelsDrawn() - before);
            if (i % 4 != 3 && i != n - 1) continue;
            whole.draw(*scene);
            const auto a = partial.readPixels(), b = whole.readPixels();
            const auto diff = std::mismatch(a.begin(), a.end(), b.begin(), b.end());
            if (diff.first != a.end()) {
                const auto at = diff.first - a.begin();
                ADD_FAILURE() << "frame " << i << ": pixel " << at % kWidth << "," << at / kWidth << " differs";
                break;
            }
        }
        return most;
    }

    // Game 1 on a saved checkerboard of 1s and 2s with five incoming 1s.
    void openGame1OnCheckerboard() {
        store.setInt(Constant::LOCAL_DATA_GUIDE_GAME0102, 1);
        store.setInt(Constant::LOCAL_DATA_GAME_ID, 1);
        store.setString(Constant::LOCAL_DATA_OLD_GAME, "1,2,1,2,1,2,1,2,1,2,1,2,1,2,1,2,1,2,1,2,1,2,1,2,1");
        store.setString(Constant::LOCAL_DATA_OLD_LIFE, "1,1,1,1,1");
        open("Prefabs/G001");
        run(2);
    }
    // Slot 0's number floats 100 units above the finger: it lands on the
    // centre cell, a merge of five.
    void dragOntoTheCentre() {
        const engine::Vec2 from = find("blood_0")->worldPosition();
        const engine::Vec2 to = find("block_12")->worldPosition() - engine::Vec2{0, 100};
        run(14, [&](int i) {
            if (i == 0) scene->pointerDown(from);
            else if (i <= 12) scene->pointerMove(from + (to - from) * (static_cast<float>(i) / 12));
            else scene->pointerUp(to);
        });
    }

    engine::Renderer partial{kWidth, kHeight};
    engine::Renderer whole{kWidth, kHeight};
};

TEST_F(PartialRedrawScreensTest, Game1GuideRedrawsOnlyAroundTheFinger) {
    open("Prefabs/G001");
    run(2);  // the screen comes in whole
    EXPECT_LT(run(90), kFull / 10);  // one and a half of the finger's cycles
}

TEST_F(PartialRedrawScreensTest, Game1MergeChainDrawsTheWholeRedrawsPicture) {
    openGame1OnCheckerboard();
    dragOntoTheCentre();
    run(180);  // flight, merge, fall, refill and the chain after
    ASSERT_NE(M001::GetInstance(), nullptr);
    EXPECT_GT(M001::GetInstance()->m_score, 0);  // the merge took place
}

// The landing highlight, the merge bursts and squashes and a new best's
// celebration all end: once the board is still, nothing is drawn again.
TEST_F(PartialRedrawScreensTest, Game1ScreenGoesIdleOnceAMergeAndItsCelebrationEnd) {
    store.setString(Constant::LOCAL_DATA_OLD_SCORE, "40,0,0");
    store.setString(Constant::LOCAL_DATA_RECORD_SCORE, "60,0,0");  // the merge beats it
    openGame1OnCheckerboard();
    dragOntoTheCentre();
    run(20);
    EXPECT_NE(find("G001_newbest"), nullptr);
    // The merge, its chain and every effect run out.
    for (int i = 0; i < 60 * 30 && engine::TweenManager::instance().count() > 0; ++i) frames(1);
    EXPECT_EQ(engine::TweenManager::instance().count(), 0u);
    EXPECT_EQ(find("G001_newbest"), nullptr);
    run(1);  // the still board, drawn once
    EXPECT_EQ(run(30), 0u);
}

}  // namespace
}  // namespace td::test
