// The game-3 board screen driven by the finger: which cell a touch reaches up
// to the board's edges, how every turn of a line orients its pieces, pieces
// taken over by another colour, the pool, the guide hand, and input during
// the victory wave.
#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "GameManager/GM.h"
#include "GameManager/GlobalEventHandle.h"
#include "Utils/Language.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Image.h"
#include "engine/scene/Node.h"
#include "games/game3/G00302.h"
#include "games/game3/G00304.h"
#include "ui/DialogManager.h"
#include "ui/Theme.h"
#include "unit/game/game3/Game3Fixture.h"

namespace td::test {
namespace {

constexpr int kEnds4 = 39004, kEnds6 = 39006, kSnake = 39100, kCross = 39200;

// Every cell an end point (colour k on cells 2k - 2 and 2k - 1), so that a
// press anywhere on the board takes the cell under it.
TG00301 allEnds(int id, int n) {
    std::vector<std::pair<int, int>> cells;
    for (int i = 0; i < n * n; ++i) cells.emplace_back(i / 2 + 1, 0);
    return {id, id, 1, 301, n, n, n * n / 2, MapText(cells), 10};
}

// One colour through all 16 cells of a 4 x 4 board from 12 to 13, turning
// every way: up the left column, right, down, right, up, right, down the
// right column, then left along the bottom row.
const std::vector<int> kSnakePath{12, 8, 4, 0, 1, 5, 9, 10, 6, 2, 3, 7, 11, 15, 14, 13};

TG00301 snake() {
    std::vector<std::pair<int, int>> cells(16);
    for (std::size_t k = 0; k < kSnakePath.size(); ++k)
        cells[kSnakePath[k]] = {1, k + 1 == kSnakePath.size() ? 0 : static_cast<int>(k)};
    return {kSnake, kSnake, 7, 301, 4, 4, 1, MapText(cells), 25};
}

// Colour 1 down column 1 (1 .. 13), colour 2 along row 1 (4 .. 7): their
// lines cross at cell 5.
TG00301 crossing() {
    std::vector<std::pair<int, int>> cells(16, {3, 1});
    cells[1] = {1, 0};
    cells[13] = {1, 0};
    cells[4] = {2, 0};
    cells[7] = {2, 0};
    cells[0] = {3, 0};
    cells[3] = {3, 0};
    return {kCross, kCross, 8, 301, 4, 4, 3, MapText(cells), 30};
}

class G00301Test : public Game3Fixture {
protected:
    G00301Test() { boards({allEnds(kEnds4, 4), allEnds(kEnds6, 6), snake(), crossing()}); }

    G00302* piece(int cell) {
        const int at = game->ExistInBlocks(cell);
        return at == -1 ? nullptr : game->Blocks()[at].get()->get<G00302>();
    }
    engine::Color boardColour(int cell) { return game->BoardAt(cell)->img_block.get()->get<engine::Image>()->color(); }
};

TEST_F(G00301Test, FingerReachesTheCellUnderItUpToTheBoardEdges) {
    struct Case {
        const char* where;
        float x, y;        // board-local, in cells from the top-left corner (negative: outside)
        int row, col;      // -1: the touch draws nothing
    };
    for (int n : {4, 6}) {
        open(n == 4 ? kEnds4 : kEnds6);
        const float w = M00301::MAP_WIDTH / static_cast<float>(n);
        const float last = static_cast<float>(n - 1);
        const std::vector<Case> cases{
            {"top-left corner", 0.001f, 0.001f, 0, 0},
            {"top-right corner", n - 0.001f, 0.001f, 0, n - 1},
            {"bottom-left corner", 0.001f, n - 0.001f, n - 1, 0},
            {"bottom-right corner", n - 0.001f, n - 0.001f, n - 1, n - 1},
            {"left of the first column line", 0.999f, 0.5f, 0, 0},
            {"right of it", 1.001f, 0.5f, 0, 1},
            {"above the last row line", 0.5f, last - 0.001f, n - 2, 0},
            {"below it", 0.5f, last + 0.001f, n - 1, 0},
            {"on the left edge", 0, 1.5f, -1, -1},
            {"on the bottom edge", 1.5f, static_cast<float>(n), -1, -1},
            {"beyond the right edge", n + 0.05f, 1.5f, -1, -1},
            {"above the top edge", 1.5f, -0.05f, -1, -1},
        };
        for (const Case& c : cases) {
            const engine::Vec2 local{-282.5f + c.x * w, 282.5f - c.y * w};
            scene->pointerDown(screenOf(local));
            frames(1);
            const int expected = c.row == -1 ? -1 : c.row * n + c.col;
            EXPECT_EQ(game->isDragTarget, expected) << n << " x " << n << ", " << c.where;
            scene->pointerUp(screenOf(local));
            frames(1);
        }
    }
}

TEST_F(G00301Test, EachTurnOrientsItsPieceTowardsThePreviousCell) {
    open(kSnake);
    stroke(kSnakePath);
    using D = Direction;
    const std::vector<std::pair<int, D>> expected{
        {8, D::UP},     {4, D::UP},     {0, D::UP},    {1, D::RIGHT}, {5, D::DOWN},  {9, D::DOWN},   {10, D::RIGHT},
        {6, D::UP},     {2, D::UP},     {3, D::RIGHT}, {7, D::DOWN},  {11, D::DOWN}, {15, D::DOWN},  {14, D::LEFT},
        {13, D::LEFT},  // the joined end point
    };
    for (auto [cell, d] : expected) {
        G00302* p = piece(cell);
        ASSERT_NE(p, nullptr) << cell;
        EXPECT_EQ(p->direction, d) << cell;
        EXPECT_TRUE(p->img_joint.get()->activeSelf()) << "cell " << cell << " has no round joint";
    }
    EXPECT_EQ(piece(12), nullptr) << "the first end point has no piece";

    // Each piece reaches from its centre half a cell towards the previous
    // cell, 15 % longer than a cell.
    const float w = 141.25f;
    struct Shape {
        int cell;
        const char* sprite;
        engine::Vec2 size, position;
    };
    for (const Shape& s : std::vector<Shape>{{8, "g3_line_v", {w, w * 1.15f}, {0, -w / 2}},
                                             {5, "g3_line_v", {w, w * 1.15f}, {0, w / 2}},
                                             {1, "g3_line_h", {w * 1.15f, w}, {-w / 2, 0}},
                                             {14, "g3_line_h", {w * 1.15f, w}, {w / 2, 0}}}) {
        engine::Node* pic = piece(s.cell)->img_block.get();
        EXPECT_EQ(pic->get<engine::Image>()->sprite(), s.sprite) << s.cell;
        EXPECT_NEAR(pic->size().x, s.size.x, 0.01f) << s.cell;
        EXPECT_NEAR(pic->size().y, s.size.y, 0.01f) << s.cell;
        EXPECT_NEAR(pic->position().x, s.position.x, 0.01f) << s.cell;
        EXPECT_NEAR(pic->position().y, s.position.y, 0.01f) << s.cell;
    }
}

TEST_F(G00301Test, ACrossingTakesThePieceInPlaceAndBackgroundsWaitForTheRelease) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    auto audio = std::make_unique<engine::Audio>();
    engine::services().audio = audio.get();
    open(kCross);
    stroke({1, 5, 9, 13});
    const engine::NodeHandle crossed = piece(5)->nodeHandle();
    const engine::Color colour1 = boardColour(5);
    EXPECT_EQ(piece(5)->direction, Direction::DOWN);
    EXPECT_TRUE(game->MapAt(13)->img_star.get()->activeSelf()) << "joined end points show a star";

    press(4);
    moveTo(5);
    // The piece follows the finger; the backgrounds and stars wait.
    ASSERT_NE(piece(5), nullptr);
    EXPECT_EQ(piece(5)->nodeHandle(), crossed) << "the crossed cell keeps its piece";
    EXPECT_EQ(piece(5)->color, 2);
    EXPECT_EQ(piece(5)->direction, Direction::RIGHT);
    EXPECT_EQ(piece(9), nullptr) << "colour 1 after the crossing is cut away";
    EXPECT_EQ(boardColour(5), colour1);
    EXPECT_TRUE(game->MapAt(13)->img_star.get()->activeSelf());
    release(5);
    EXPECT_NE(boardColour(5), colour1);
    EXPECT_EQ(boardColour(9), game->BoardAt(9)->colors[0]);
    EXPECT_FALSE(game->MapAt(13)->img_star.get()->activeSelf());

    // A second piece for a cell that has one: nothing, not even the sound.
    const std::size_t pieces = game->Blocks().size();
    const int clicks = audio->playCount("sound/sound_eff_click_2");
    game->AddBlock(5);
    EXPECT_EQ(game->Blocks().size(), pieces);
    EXPECT_EQ(audio->playCount("sound/sound_eff_click_2"), clicks);
    scene.reset();  // the sound sources go before the device
    engine::services().audio = nullptr;
}

TEST_F(G00301Test, DestroyMapEmptiesThePoolSoTheNextBoardBuildsItsPiecesAnew) {
    open(kCross);
    stroke({1, 5, 9});
    stroke({9, 5});  // back along the line: 9's piece goes to the pool
    ASSERT_GT(game->PoolSize(), 0u);
    model().DestroyMap();
    frames(1);
    EXPECT_EQ(game->PoolSize(), 0u);
    EXPECT_TRUE(game->Blocks().empty());
    EXPECT_EQ(find("board_0"), nullptr);
    EXPECT_EQ(find("block_0"), nullptr);

    model().StartNewGame(kCross);
    frames(1);
    stroke({1, 5});
    ASSERT_NE(piece(5), nullptr);
    EXPECT_EQ(piece(5)->color, 1);
    EXPECT_NE(find("board_15"), nullptr);
}

TEST_F(G00301Test, TheGuideHandTracesTheStepsLineWithItsSymbol) {
    open(30001);
    engine::Node* hand = game->guide_finger.get();
    ASSERT_TRUE(hand->activeInHierarchy());
    const auto symbol = [&] { return game->guide_target.get()->find("img_symbol")->get<engine::Image>()->sprite(); };
    // On its way down from 19 to 24, the first leg.
    const auto onLeg = [&](int from, int to) {
        const engine::Vec2 a = game->GetBlockPosition(from), b = game->GetBlockPosition(to), p = hand->position();
        return p.x == a.x && p.y <= std::max(a.y, b.y) && p.y >= std::min(a.y, b.y);
    };
    EXPECT_TRUE(onLeg(19, 24));
    EXPECT_EQ(symbol(), "g3_sym_" + Palette::get().game3Lines[1].symbol);

    press(0);  // outside step 0's cells: refused
    EXPECT_EQ(game->isDragTarget, -1);
    release(0);
    stroke({19, 24, 23, 22, 21, 20, 15});
    frames(1);
    EXPECT_EQ(model().mask_isInGuide, 1);
    EXPECT_TRUE(onLeg(16, 6)) << "step 1 starts on 16";
    EXPECT_EQ(symbol(), "g3_sym_" + Palette::get().game3Lines[2].symbol);

    model().StartNewGame(kCross);
    frames(1);
    EXPECT_FALSE(hand->activeInHierarchy());
}

TEST_F(G00301Test, NothingAnswersDuringTheVictoryWaveAndTheDialogOpensOnce) {
    open(kSnake);
    GM::GetInstance().AddDiamond(500, false);
    stroke(kSnakePath);
    ASSERT_FALSE(game->m_isCanClick);
    const int afterWin = GM::GetInstance().Diamond();
    EXPECT_EQ(afterWin, 500 + 25) << "the win pays with its last join";
    seconds(0.5f);
    press(13);  // would erase the line
    EXPECT_EQ(game->isDragTarget, -1);
    release(13);
    game->OnClickPrompted();
    EXPECT_EQ(GM::GetInstance().Diamond(), afterWin);
    EXPECT_NE(piece(13), nullptr);
    EXPECT_EQ(DialogManager::GetInstance()->Top(), nullptr);

    seconds(1.5f);  // the wave over a 4 x 4 board lasts 1.04 s
    ASSERT_NE(find("G00303"), nullptr);
    EXPECT_TRUE(model().mask_isVictory);
    seconds(1);
    EXPECT_EQ(DialogManager::GetInstance()->m_childs.size(), 1u);
}

TEST_F(G00301Test, PauseRestartsTheCheckpointOrGoesHomeWithNoRunToResume) {
    std::vector<std::string> pages;
    GlobalEventHandle::OnClickPageButtonHandle.add([&](const std::string& name, int) { pages.push_back(name); });
    open(kCross);
    stroke({1, 5, 9});
    game->OnClickReturn(nullptr);
    frames(20);
    ASSERT_NE(find("pause"), nullptr);
    EXPECT_EQ(textAt("pause/m_lb_score"), Language::GetInstance().GetText("TXT_NO_10007"));
    EXPECT_EQ(textAt("pause/m_lb_score_value"), "8");
    tap("m_btn_refresh");
    EXPECT_EQ(find("pause"), nullptr);
    EXPECT_TRUE(game->Blocks().empty()) << "the restarted board has no lines";
    EXPECT_EQ(model().m_checkPoint, kCross);
    EXPECT_EQ(store.getInt("LocalData_GameId"), 3);

    game->OnClickReturn(nullptr);
    frames(20);
    tap("m_btn_home");
    EXPECT_EQ(store.getInt("LocalData_GameId"), 0);
    EXPECT_EQ(pages, std::vector<std::string>{"main"});
    EXPECT_EQ(find("board_0"), nullptr);
}

TEST_F(G00301Test, BackgroundsTakeTheColoursOfTheSkinWhenItChanges) {
    open(kCross);
    stroke({1, 5, 9, 13});
    G00304* lined = game->BoardAt(5);
    G00304* empty = game->BoardAt(2);
    EXPECT_EQ(boardColour(5), lined->colors[1]);
    GM::GetInstance().SkinID(2);
    GlobalEventHandle::DoTransiformSkin.emit();
    EXPECT_EQ(boardColour(5), lined->colors2[1]);
    EXPECT_EQ(boardColour(2), empty->colors2[0]);
    EXPECT_NE(lined->colors2[0], lined->colors[0]) << "the skins differ in their empty cell";
}

}  // namespace
}  // namespace td::test
