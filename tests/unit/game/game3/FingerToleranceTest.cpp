// A finger on a big board: a drag along a line through cell centres, with the
// finger wandering up to 40 % of a cell off that line and moving up to three
// quarters of a cell a frame, draws exactly the cells of the line, in order.
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "unit/game/game3/Game3Fixture.h"

namespace td::test {
namespace {

// A staircase from the top-left corner to the bottom-right one (right, down,
// right, down, ...), then back along the bottom row and up the left column:
// turns at every cell on the way down, and long straight runs on the way back.
std::vector<int> staircaseLoop(int n) {
    std::vector<int> path;
    int r = 0, c = 0;
    path.push_back(0);
    while (r < n - 1 || c < n - 1) {
        if (c < n - 1) path.push_back(r * n + ++c);
        if (r < n - 1) path.push_back(++r * n + c);
    }
    for (c = n - 2; c >= 1; --c) path.push_back((n - 1) * n + c);
    for (r = n - 1; r >= 1; --r) path.push_back(r * n);
    return path;
}

// Colour 1 runs along `path` between its first and last cell; every other
// cell belongs to colour 2, whose end points sit in two cells off the path.
TG00301 boardAlong(int id, int n, const std::vector<int>& path) {
    std::vector<std::pair<int, int>> cells(n * n, {2, 1});
    for (std::size_t k = 0; k < path.size(); ++k)
        cells[path[k]] = {1, k == 0 || k + 1 == path.size() ? 0 : static_cast<int>(k)};
    int ends = 0;
    for (int i = 0; i < n * n && ends < 2; ++i)
        if (cells[i].first == 2) cells[i].second = 0, ++ends;
    return {id, id, 1, 301, n, n, 2, MapText(cells), 10};
}

class FingerToleranceTest : public Game3Fixture {
protected:
    // The finger's board-local position at distance t (in cells) along the
    // path, pushed off it by `off` (in cells).
    engine::Vec2 along(const std::vector<int>& path, float t, engine::Vec2 off) {
        const std::size_t k = std::min(static_cast<std::size_t>(t), path.size() - 2);
        const float f = t - static_cast<float>(k);
        const engine::Vec2 a = centre(path[k]), b = centre(path[k + 1]);
        const float w = model().m_cell_width;
        return a + (b - a) * f + off * w;
    }
    engine::Vec2 centre(int cell) {
        const M00301& m = model();
        return CellCentre(cell / m.m_map_col, cell % m.m_map_col, m.m_cell_width, m.m_cell_height);
    }
    std::vector<int> lineOf(int endPoint) {
        std::vector<int> out;
        const Color_Node* n = &model().GetHeadQueue(*model().GetNode(endPoint));
        out.push_back(n->index);
        for (int guard = 0; n->next != n->index && guard < 400; ++guard) {
            n = model().GetNode(n->next);
            out.push_back(n->index);
        }
        return out;
    }
};

TEST_F(FingerToleranceTest, ADragOffCentreDrawsExactlyTheCellsAlongIt) {
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> unit(0, 1);
    for (int n : {10, 12, 15}) {
        const std::vector<int> path = staircaseLoop(n);
        const int id = 39300 + n;
        boards({boardAlong(id, n, path)});
        for (float step : {0.25f, 0.5f, 0.75f}) {
            for (int trial = 0; trial < 6; ++trial) {
                SCOPED_TRACE(std::to_string(n) + " x " + std::to_string(n) + ", " + std::to_string(step) +
                             " of a cell a frame, trial " + std::to_string(trial));
                if (!game) open(id);
                else {
                    model().StartNewGame(id);
                    frames(1);
                }
                // A fresh offset in a disc of radius 0.4 cell for every frame.
                const auto offset = [&] {
                    const float a = unit(rng) * 6.2831853f, r = 0.4f * std::sqrt(unit(rng));
                    return engine::Vec2{r * std::cos(a), r * std::sin(a)};
                };
                const float length = static_cast<float>(path.size() - 1);
                scene->pointerDown(screenOf(along(path, 0, offset())));
                frames(1);
                float t = 0;
                while (t < length) {
                    t = std::min(length, t + step * (0.6f + 0.8f * unit(rng)));
                    scene->pointerMove(screenOf(along(path, t, offset())));
                    frames(1);
                }
                scene->pointerUp(screenOf(along(path, length, offset())));
                frames(1);
                EXPECT_EQ(lineOf(path.front()), path);
            }
        }
    }
}

}  // namespace
}  // namespace td::test
