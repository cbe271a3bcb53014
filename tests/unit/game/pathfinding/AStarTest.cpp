/*
 * Checks the grid and the path search on small maps drawn as text: painted rows become walkable or
 * blocked cells, a search runs over them, and the returned nodes are compared as coordinates. The
 * grid cases fix what the search builds on, namely bounds, walkability and the order in which
 * neighbours are offered. The search cases then cover costs, reachable and unreachable ends, and
 * the state that a search leaves in the nodes. That state lives in the grid and is shared by later
 * searches, so two cases search the same grid twice on purpose.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "Utils/AStar.h"

namespace td {
namespace {

// Builds a grid from rows of text, top text line = highest y. '.' walkable, '#' blocked.
void paint(Grid& g, const std::vector<std::string>& rows) {
    // The first text line gets the highest y, so drawings read the right way up. In {"#..", "#.#",
    // "..."} the height is 3 and the '#' that starts the first line lands on (0, 2), while the
    // last line fills y = 0.
    const int h = static_cast<int>(rows.size());
    for (int line = 0; line < h; ++line)
        for (int x = 0; x < static_cast<int>(rows[line].size()); ++x) g.setWalk(x, h - 1 - line, rows[line][x] == '.');
}

// Copies positions out of the nodes in path order, so results from two different grids can be
// compared by value although their node pointers differ.
std::vector<AVec2> coords(const std::vector<Node*>& nodes) {
    std::vector<AVec2> out;
    for (const Node* n : nodes) out.push_back({n->x, n->y});
    return out;
}

// Each step must change x or y by exactly one, so a diagonal step (sum 2) or a repeated cell (sum
// 0) fails. An empty or one-node path passes without any comparison, which is why callers check
// the length separately.
bool isConnectedRoute(const std::vector<Node*>& path) {
    for (size_t i = 1; i < path.size(); ++i)
        if (std::abs(path[i]->x - path[i - 1]->x) + std::abs(path[i]->y - path[i - 1]->y) != 1) return false;
    return true;
}

TEST(GridTest, NewGridIsBlockedAndIndexedByColumnThenRow) {
    Grid g(3, 2);
    EXPECT_EQ(g.col, 3);
    EXPECT_EQ(g.row, 2);
    // The outer vector holds columns and the inner ones rows. The sizes are asserted, not just
    // expected, because the next lines index into them.
    ASSERT_EQ(g.nodes.size(), 3u);
    ASSERT_EQ(g.nodes[0].size(), 2u);
    for (int x = 0; x < 3; ++x)
        for (int y = 0; y < 2; ++y) {
            const Node& n = g.getNode(x, y);
            EXPECT_EQ(n.x, x);
            EXPECT_EQ(n.y, y);
            EXPECT_FALSE(n.isWalk);
            EXPECT_FALSE(n.isOpened);
            EXPECT_EQ(n.parent, nullptr);
        }
}

TEST(GridTest, IsWalkIsFalseOutsideAndIsInsideBounds) {
    Grid g(1, 3);  // one column
    paint(g, {".", ".", "."});
    struct Case { int x, y; bool inside; };
    // The outside cases sit one step past each edge: x = 1 equals the column count and y = 3
    // equals the row count, so an off-by-one bound shows up here.
    for (Case c : std::vector<Case>{{0, 0, true}, {0, 2, true}, {-1, 0, false}, {1, 0, false}, {0, 3, false}, {0, -1, false}}) {
        EXPECT_EQ(g.isInside(c.x, c.y), c.inside) << c.x << "," << c.y;
        EXPECT_EQ(g.isWalk(c.x, c.y), c.inside) << c.x << "," << c.y;
    }
    // In a single column only the cells above and below are neighbours.
    EXPECT_EQ(coords(g.find(g.getNode(0, 1), DiagonalMovement::ALWAYS)), (std::vector<AVec2>{{0, 2}, {0, 0}}));
}

// Whole lists are compared, so order counts as well as membership: up, right, down, left, then
// up-left, up-right, down-right, down-left.
TEST(GridTest, NeighbourOrderPerDiagonalMode) {
    struct Case {
        const char* name;
        DiagonalMovement mode;
        std::vector<std::string> rows;  // centre is (1, 1)
        std::vector<AVec2> expected;
    };
    const std::vector<std::string> open{"...", "...", "..."};
    // With right (2, 1) blocked, the no-obstacles mode loses both diagonals that touch it, (2, 2)
    // and (2, 0). With up and right blocked, the at-most-one mode loses only (2, 2), which has
    // both beside it; (0, 2) and (2, 0) have one blocked side each and stay.
    const std::vector<Case> cases{
        {"never", DiagonalMovement::NEVER, open, {{1, 2}, {2, 1}, {1, 0}, {0, 1}}},
        {"unknown value acts as never", static_cast<DiagonalMovement>(0), open, {{1, 2}, {2, 1}, {1, 0}, {0, 1}}},
        {"always", DiagonalMovement::ALWAYS, open,
         {{1, 2}, {2, 1}, {1, 0}, {0, 1}, {0, 2}, {2, 2}, {2, 0}, {0, 0}}},
        {"always with right blocked", DiagonalMovement::ALWAYS, {"...", "..#", "..."},
         {{1, 2}, {1, 0}, {0, 1}, {0, 2}, {2, 2}, {2, 0}, {0, 0}}},
        {"no obstacles with right blocked", DiagonalMovement::ONLYWHENNOOBSTACLES, {"...", "..#", "..."},
         {{1, 2}, {1, 0}, {0, 1}, {0, 2}, {0, 0}}},
        {"at most one obstacle with up and right blocked", DiagonalMovement::IFATMOSTONEOBSTACLE, {".#.", "..#", "..."},
         {{1, 0}, {0, 1}, {0, 2}, {2, 0}, {0, 0}}},
        {"blocked diagonal cell is never offered", DiagonalMovement::ALWAYS, {"#..", "...", "..#"},
         {{1, 2}, {2, 1}, {1, 0}, {0, 1}, {2, 2}, {0, 0}}},
    };
    for (const Case& c : cases) {
        Grid g(3, 3);
        paint(g, c.rows);
        EXPECT_EQ(coords(g.find(g.getNode(1, 1), c.mode)), c.expected) << c.name;
    }
}

TEST(AStarTest, Heuristics) {
    Grid g(1, 1);
    struct Case { HeuristicType type; float expected; };
    // For distances 3 and 4: the sum is 7, the straight line is 5, octile is about 5.24 and the
    // larger of the two is 4. A type outside the enum costs 0.
    for (Case c : std::vector<Case>{{HeuristicType::MANHATTAN, 7.0f},
                                    {HeuristicType::EUCLIDEAN, 5.0f},
                                    {HeuristicType::OCTILE, 4.0f + 3.0f * (std::sqrt(2.0f) - 1.0f)},
                                    {HeuristicType::CHEBYSHEV, 4.0f},
                                    {static_cast<HeuristicType>(9), 0.0f}}) {
        AStar a(g, DiagonalMovement::NEVER, c.type);
        EXPECT_FLOAT_EQ(a.doCost(3, 4), c.expected) << static_cast<int>(c.type);
    }
}

TEST(AStarTest, RoutesAndNoRoutes) {
    struct Case {
        const char* name;
        std::vector<std::string> rows;
        AVec2 from, to;
        size_t length;  // 0 = no route
    };
    // Lengths count nodes, both ends included. Around the wall the route climbs from (0, 0) to (0,
    // 2), crosses to (2, 2) and comes down to (2, 0), which makes 7.
    const std::vector<Case> cases{
        {"start equals end", {"..."}, {1, 0}, {1, 0}, 1},
        {"straight line", {"....."}, {0, 0}, {4, 0}, 5},
        {"around a wall", {"...", ".#.", ".#."}, {0, 0}, {2, 0}, 7},
        {"end blocked", {"..#"}, {0, 0}, {2, 0}, 0},
        {"walled off", {".#."}, {0, 0}, {2, 0}, 0},
        {"blocked start is still expanded", {"#.."}, {0, 0}, {2, 0}, 3},
        {"end outside the grid", {"..."}, {0, 0}, {3, 0}, 0},
    };
    for (const Case& c : cases) {
        Grid g(static_cast<int>(c.rows[0].size()), static_cast<int>(c.rows.size()));
        paint(g, c.rows);
        AStar a(g);
        const auto path = a.Find(c.from, c.to);
        ASSERT_EQ(path.size(), c.length) << c.name;
        // A missing route is an empty vector, and front() or back() must not be called on it.
        if (path.empty()) continue;
        EXPECT_EQ((AVec2{path.front()->x, path.front()->y}), c.from) << c.name;
        EXPECT_EQ((AVec2{path.back()->x, path.back()->y}), c.to) << c.name;
        EXPECT_TRUE(isConnectedRoute(path)) << c.name;
    }
}

TEST(AStarTest, RouteStaysOnWalkableCellsOfAGroup) {
    // A merge group shaped like an L: the route must follow the group.
    Grid g(3, 3);
    // Only one route exists, so the exact comparison does not depend on how ties are broken.
    paint(g, {"#..", "#.#", "...",});
    AStar a(g);
    const auto path = a.Find({0, 0}, {2, 2});
    EXPECT_EQ(coords(path), (std::vector<AVec2>{{0, 0}, {1, 0}, {1, 1}, {1, 2}, {2, 2}}));
}

TEST(AStarTest, DiagonalStepsCostMoreThanStraightOnes) {
    Grid g(3, 3);
    paint(g, {"...", "...", "..."});
    AStar a(g, DiagonalMovement::ALWAYS, HeuristicType::OCTILE);
    const auto path = a.Find({0, 0}, {2, 2});
    ASSERT_EQ(path.size(), 3u);
    // Two diagonal steps reach the corner at 1.4 each. The exact value 2 * sqrt(2), about 2.828,
    // would fail this comparison.
    EXPECT_FLOAT_EQ(path.back()->g, 2.8f);
}

TEST(AStarTest, RepeatedSearchMatchesAFreshGrid) {
    const std::vector<std::string> before{"....", ".##.", "...."};
    const std::vector<std::string> after{".#..", ".#..", "...."};
    Grid reused(4, 3);
    paint(reused, before);
    AStar a(reused);
    // The first search has to succeed, so that the nodes really carry results from it into the
    // second one.
    ASSERT_FALSE(a.Find({0, 0}, {3, 2}).empty());
    paint(reused, after);
    const auto second = coords(a.Find({0, 2}, {3, 2}));

    Grid fresh(4, 3);
    paint(fresh, after);
    AStar b(fresh);
    EXPECT_EQ(second, coords(b.Find({0, 2}, {3, 2})));
    // Two steps down, three across and two up make seven moves, so eight nodes. The last part has
    // several equally short variants, so matching the fresh grid also shows that old state does
    // not change the choice.
    EXPECT_EQ(second.size(), 8u);
}

TEST(AStarTest, BlockedStartWithStaleParentDoesNotLoop) {
    // The start was walkable in an earlier search (and got a parent there),
    // then became blocked: its stale parent must not leak into the new route.
    Grid g(3, 1);
    paint(g, {"..."});
    AStar a(g);
    ASSERT_EQ(a.Find({0, 0}, {2, 0}).size(), 3u);  // (2,0) now has a parent
    g.setWalk(2, 0, false);
    // Searching backwards makes the old end the new start. If (2, 0) kept its parent (1, 0),
    // tracing back would go from (1, 0) to (2, 0) and back again without end.
    const auto path = a.Find({2, 0}, {0, 0});
    EXPECT_EQ(coords(path), (std::vector<AVec2>{{2, 0}, {1, 0}, {0, 0}}));
}

TEST(AStarTest, BackTraceRunsRootFirst) {
    Grid g(3, 1);
    Node& a = g.getNode(0, 0);
    Node& b = g.getNode(1, 0);
    Node& c = g.getNode(2, 0);
    // The parents are linked by hand, without a search. The first node keeps the null parent of a
    // new grid, which ends the walk.
    b.parent = &a;
    c.parent = &b;
    EXPECT_EQ(AStar::BackTrace(&c, nullptr), (std::vector<Node*>{&a, &b, &c}));
}

}  // namespace
}  // namespace td
