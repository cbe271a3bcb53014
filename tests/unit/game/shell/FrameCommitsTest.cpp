// One frame of the game is at most one commit of its store: each step below
// is played through its screen in the application's own frame loop on the
// SQLite store, and every frame's commits are counted. A kill between two
// commits of one frame kept half of what the frame did. Every step saves
// something, so each must also show at least one commit: a row cannot pass
// by doing nothing. A new step is one more row of kSteps.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "Configs/Configs.h"
#include "GameManager/AchiveData.h"
#include "GameManager/Boot.h"
#include "GameManager/GM.h"
#include "GameManager/TaskData.h"
#include "Utils/Language.h"
#include "engine/app/AppServices.h"
#include "engine/app/Input.h"
#include "engine/app/Application.h"
#include "engine/host/DesktopHost.h"
#include "engine/res/Prefabs.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/store/KeyValueStore.h"
#include "engine/tween/TweenManager.h"
#include "games/game3/CellPlacement.h"
#include "games/game3/G00301.h"
#include "games/game3/M00301.h"
#include "platform/AdsManager.h"
#include "shell/AllScreens.h"
#include "shell/ShellServices.h"
#include "unit/engine/app/HeadlessApp.h"
#include "unit/game/core/CoreSingletons.h"
#include "unit/game/game3/Game3Fixture.h"

namespace td::test {
namespace {

using engine::Vec2;

constexpr const char* kCheckerboard = "1,2,1,2,1,2,1,2,1,2,1,2,1,2,1,2,1,2,1,2,1,2,1,2,1";

// Game 2: a 2 in the top row of column 0 (cell 30), nothing else.
std::string game2Board() {
    std::string board;
    for (int i = 0; i < 35; ++i) board += (i ? "," : "") + std::string(i == 30 ? "2" : "0");
    return board;
}

// Game 3: one colour through all 16 cells of a 4 x 4 board.
constexpr int kSnake = 39100;
const std::vector<int> kSnakePath{12, 8, 4, 0, 1, 5, 9, 10, 6, 2, 3, 7, 11, 15, 14, 13};

class FrameCommitsTest;

struct Step {
    const char* name;
    // The store before the start, then what comes before the step (uncounted).
    std::function<void(engine::KeyValueStore&)> seed;
    std::function<void(FrameCommitsTest&)> arrange;
    // The step itself, every frame counted.
    std::function<void(FrameCommitsTest&)> play;
};

// Names the step in test listings instead of dumping its bytes.
void PrintTo(const Step& step, std::ostream* os) { *os << step.name; }

class FrameCommitsTest : public engine::testing::HeadlessAppTest, public ::testing::WithParamInterface<Step> {
public:
    void SetUp() override {
        HeadlessAppTest::SetUp();
        resetCore();
        Boot::services = [](engine::Node& root) {
            RegisterScreens();
            InstallShellServices(root);
        };
    }
    void TearDown() override {
        HeadlessAppTest::TearDown();
        engine::Node::sweepDestroyed();
        resetCore();
        Boot::services = nullptr;
    }

    engine::KeyValueStore& store() { return app().appServices().store(); }
    engine::DesktopHost& host() { return app().appServices().host(); }

    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            const auto before = store().commits();
            app().step(engine::Application::kFixedStep);
            const auto made = store().commits() - before;
            commits += made;
            worstFrame = std::max(worstFrame, made);
        }
    }
    void seconds(float s) { frames(static_cast<int>(s * 60 + 0.5f)); }

    engine::Node* find(const std::string& name) { return app().scene().findActive(name); }
    engine::Node& open(const char* prefab) {
        engine::Node* n = engine::Prefabs::instantiate(prefab, root());
        EXPECT_NE(n, nullptr) << prefab;
        frames(2);
        return *n;
    }
    void pointer(engine::PointerPhase phase, Vec2 p) { app().input().queuePointer(phase, p.x, p.y); }
    void tapAt(Vec2 p) {
        pointer(engine::PointerPhase::Down, p);
        frames(1);
        pointer(engine::PointerPhase::Up, p);
        frames(1);
    }
    void tap(const std::string& name) {
        engine::Node* n = find(name);
        ASSERT_NE(n, nullptr) << name;
        tapAt(n->worldRect().center());
    }

    // Game 3: the board screen on the snake checkpoint, and a touch through its cells.
    void openSnake() {
        TG00301 snake{kSnake, kSnake, 7, 301, 4, 4, 1, "", 25};
        std::vector<std::pair<int, int>> cells(16);
        for (std::size_t k = 0; k < kSnakePath.size(); ++k)
            cells[kSnakePath[k]] = {1, k + 1 == kSnakePath.size() ? 0 : static_cast<int>(k)};
        snake.Maps = MapText(cells);
        std::vector<TG00301> rows(Configs::Checkpoints().begin(), Configs::Checkpoints().end());
        rows.push_back(snake);
        Configs::Fill(Configs::TG00301, rows);
        game3 = open(G00301::kPrefab).get<G00301>();
        game3->Model().StartNewGame(kSnake);
        frames(2);
    }
    void stroke(std::vector<int> cells) {
        const M00301& m = game3->Model();
        auto at = [&](int cell) {
            return game3->gameBox.get()->localToWorld(
                CellCentre(cell / m.m_map_col, cell % m.m_map_col, m.m_cell_width, m.m_cell_height));
        };
        pointer(engine::PointerPhase::Down, at(cells.front()));
        frames(1);
        for (std::size_t i = 1; i < cells.size(); ++i) {
            pointer(engine::PointerPhase::Move, at(cells[i]));
            frames(1);
        }
        pointer(engine::PointerPhase::Up, at(cells.back()));
        frames(1);
    }

    std::uint64_t commits = 0;
    std::uint64_t worstFrame = 0;
    G00301* game3 = nullptr;

private:
    static void resetCore() {
        engine::TweenManager::instance().clear();
        AdsManager::ResetBridge();
        Configs::ResetForTests();
        resetCoreSingletons();
        Language::ResetForTests();
    }
};

void game1Run(engine::KeyValueStore& s, const char* life) {
    s.setInt("LocalData_guide_game0102", 1);
    s.setInt("LocalData_GameId", 1);
    s.setString("LocalData_OldGame", kCheckerboard);
    s.setString("LocalData_OldLife", life);
    s.setInt("LocalData_Diamond", 1000);
}

void game2Run(engine::KeyValueStore& s, float height) {
    s.setInt("LocalData_guide_game02", 1);
    s.setInt("LocalData_GameId", 2);
    s.setString("LocalData_OldGame", game2Board());
    s.setString("LocalData_OldLife", "0,0,2,0,0");
    s.setFloat("LocalData_OldPosY", height);
    s.setInt("LocalData_Diamond", 1000);
}

// A design point inside column col of the game-2 board.
Vec2 column(int col) { return {(col - 2) * 110.0f, 0}; }

const Step kSteps[] = {
    {"Game1Drop", [](auto& s) { game1Run(s, "1,1,1,1,1"); }, [](auto& t) { t.open("Prefabs/G001"); },
     [](auto& t) {
         t.tap("block_1");  // a 2 becomes 3: no group
         t.seconds(1);
     }},
    {"Game1MergeChain", [](auto& s) { game1Run(s, "1,1,1,1,1"); }, [](auto& t) { t.open("Prefabs/G001"); },
     [](auto& t) {
         t.tap("block_12");  // a 1 becomes 2 beside four 2s: a merge, its fall and what follows
         t.seconds(5);
     }},
    {"Game1RunEnd", [](auto& s) { game1Run(s, "1,0,0,0,0"); },
     [](auto& t) {
         t.host().setVideoReady(false);
         t.open("Prefabs/G001");
     },
     [](auto& t) {
         t.tap("block_1");  // the last number, no group: the continue window
         t.seconds(1);
         ASSERT_NE(t.find("finish"), nullptr);
     }},
    {"Game1ContinueForDiamonds", [](auto& s) { game1Run(s, "1,0,0,0,0"); },
     [](auto& t) {
         t.host().setVideoReady(false);
         t.open("Prefabs/G001");
         t.tap("block_1");
         t.seconds(1);
     },
     [](auto& t) {
         t.tap("m_btn_coins");
         t.seconds(1);
     }},
    {"Game1Prop", [](auto& s) { game1Run(s, "1,1,1,1,1"); }, [](auto& t) { t.open("Prefabs/G001"); },
     [](auto& t) {
         t.tap("item2");  // the hammer, on row 0 and column 0
         t.tap("block_0");
         t.seconds(4);
     }},
    {"Game2ShotOnTheSinkingBoard", [](auto& s) { game2Run(s, 0); }, [](auto& t) { t.open("Prefabs/G002"); },
     [](auto& t) {
         t.tapAt(column(0));  // a 2 under the 2: a merge while the board sinks
         t.seconds(3);
     }},
    {"Game2RunEnd", [](auto& s) { game2Run(s, -740); },
     [](auto& t) {
         t.host().setVideoReady(false);
         t.open("Prefabs/G002");
     },
     [](auto& t) {
         t.tapAt(column(3));
         t.seconds(12);  // the board sinks to the end line
         ASSERT_NE(t.find("finish"), nullptr);
     }},
    {"Game3Release", nullptr, [](auto& t) { t.openSnake(); },
     [](auto& t) {
         t.stroke({12, 8, 4, 0, 1});
         t.seconds(0.5f);
     }},
    {"Game3Undo", nullptr,
     [](auto& t) {
         t.openSnake();
         t.stroke({12, 8, 4, 0, 1});
         t.seconds(0.5f);
     },
     [](auto& t) {
         t.tap("btn_undo");
         t.seconds(0.5f);
     }},
    {"Game3Hint", [](auto& s) { s.setInt("LocalData_Diamond", 500); }, [](auto& t) { t.openSnake(); },
     [](auto& t) {
         t.tap("btn_prompt");
         t.seconds(0.5f);
     }},
    {"Game3Win", nullptr, [](auto& t) { t.openSnake(); },
     [](auto& t) {
         t.stroke(kSnakePath);
         t.seconds(3);  // the victory wave, then the dialog and its payment
         ASSERT_NE(t.find("G00303"), nullptr);
     }},
    {"Game3NextAfterAWin", nullptr,
     [](auto& t) {
         t.openSnake();
         t.stroke(kSnakePath);
         t.seconds(3);
     },
     [](auto& t) {
         t.tap("btn_next");
         t.seconds(1);
     }},
    {"TaskClaim", nullptr,
     [](auto& t) {
         TaskData::GetInstance().Add(100105, 3, false);  // three videos: claimable
         t.open("Prefabs/task");
         t.seconds(0.5f);
     },
     [](auto& t) {
         t.tap("btn_task_100105");
         t.seconds(1);
     }},
    {"AchievementClaimAndItsVideo", nullptr,
     [](auto& t) {
         AchiveData::GetInstance().SetLocalData(1, 5, 10001, AchiveData::ACHIVE_STATUS_FINISHED);
         AchiveData::GetInstance().Read();
         t.open("Prefabs/achive");
         t.seconds(0.5f);
     },
     [](auto& t) {
         t.tap("btn_get_1");
         t.seconds(0.5f);
         t.tap("m_btn_ok");  // the offer to be paid again for a video
         t.seconds(1);
     }},
    {"SignInClaim", [](auto& s) { s.setString("LocalData_SignData", "1,1,0,0,0,0,0"); },
     [](auto& t) {
         t.open("Prefabs/activity");
         t.seconds(0.5f);
     },
     [](auto& t) {
         t.tap("btn_claim");
         t.seconds(1);
     }},
    {"SignInClaimForAVideo", [](auto& s) { s.setString("LocalData_SignData", "1,1,0,0,0,0,0"); },
     [](auto& t) {
         t.open("Prefabs/activity");
         t.seconds(0.5f);
     },
     [](auto& t) {
         t.tap("btn_claim_video");
         t.seconds(1);
     }},
    {"SkinBought", [](auto& s) { s.setInt("LocalData_Diamond", 100); },
     [](auto& t) {
         t.open("Prefabs/skin");
         t.tap("skin_2");
         t.seconds(0.5f);
     },
     [](auto& t) {
         t.tap("btn_buy");
         t.seconds(0.5f);
     }},
    {"SkinTriedForAVideo", nullptr,
     [](auto& t) {
         t.open("Prefabs/skin");
         t.tap("skin_2");
         t.seconds(0.5f);
     },
     [](auto& t) {
         t.tap("btn_video");
         t.seconds(0.5f);
     }},
    {"PageVideo", nullptr,
     [](auto& t) {
         t.open("Prefabs/task");
         t.seconds(0.5f);
     },
     [](auto& t) {
         t.tap("m_video");
         t.seconds(1);
     }},
    {"FreeDiamondsVideo", nullptr,
     [](auto& t) {
         t.open("Prefabs/MainScene");
         t.seconds(3.1f);
     },
     [](auto& t) {
         t.tap("m_btn_video");
         t.seconds(2);
     }},
    {"LevelUp", nullptr,
     [](auto& t) {
         t.open("Prefabs/MainScene");
         t.seconds(3.1f);
         GM::GetInstance().AddExp(Configs::TPlayers.find(1)->Exp + 1);
         t.seconds(0.5f);
         ASSERT_NE(t.find("LevelUp"), nullptr);
     },
     [](auto& t) {
         t.tap("m_btn_ok");  // pays the new level's diamonds
         t.seconds(0.5f);
     }},
};

TEST_P(FrameCommitsTest, FrameOfAStepWasSeveralCommits) {
    const Step& step = GetParam();
    if (step.seed) step.seed(app().appServices().store());
    Boot game;
    app().boot(game);
    frames(2);
    step.arrange(*this);
    commits = worstFrame = 0;
    step.play(*this);
    EXPECT_LE(worstFrame, 1u);
    EXPECT_GE(commits, 1u);  // every step saves something
}

INSTANTIATE_TEST_SUITE_P(Steps, FrameCommitsTest, ::testing::ValuesIn(kSteps),
                         [](const ::testing::TestParamInfo<Step>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace td::test
