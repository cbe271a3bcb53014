#include <gtest/gtest.h>

#include <algorithm>

#include "BoardText.h"
#include "Campaign.h"
#include "Generator.h"
#include "OneHotProof.h"
#include "Rng.h"
#include "SatCount.h"
#include "Search.h"
#include "Solver.h"

using namespace g3gen;

namespace {

// Reference count by plain enumeration: every simple path for colour 1,
// then for colour 2 on the cells left, and so on; a full board counts.
class BruteForce {
public:
    explicit BruteForce(const Board& b) : board_(b), grid_(b.size), used_(static_cast<std::size_t>(grid_.cells()), 0) {
        for (const auto& e : b.ends) used_[static_cast<std::size_t>(e[0])] = used_[static_cast<std::size_t>(e[1])] = 1;
    }
    int count(int limit) {
        limit_ = limit;
        colour(0);
        return found_;
    }

private:
    void colour(int k) {
        if (found_ >= limit_) return;
        if (k == board_.colours()) {
            found_ += std::all_of(used_.begin(), used_.end(), [](char u) { return u; });
            return;
        }
        walk(k, board_.ends[static_cast<std::size_t>(k)][0]);
    }
    void walk(int k, int at) {
        for (int d = 0; d < 4; ++d) {
            const int n = grid_.neighbour(at, d);
            if (n < 0) continue;
            if (n == board_.ends[static_cast<std::size_t>(k)][1]) colour(k + 1);
            else if (!used_[static_cast<std::size_t>(n)]) {
                used_[static_cast<std::size_t>(n)] = 1;
                walk(k, n);
                used_[static_cast<std::size_t>(n)] = 0;
            }
        }
    }
    Board board_;
    Grid grid_;
    std::vector<char> used_;
    int limit_ = 2, found_ = 0;
};

// The solver, each of its two methods alone, and the tests' own encoding
// that re-proves the shipped boards.
int countEach(const Board& b, int limit, int expected, const std::string& what) {
    Search search(b);
    EXPECT_EQ(search.count(limit), expected) << what << ": search";
    EXPECT_EQ(SatCount(search.graph()).count(limit), expected) << what << ": SAT";
    EXPECT_EQ(test::countByOneHotSat(b, limit), expected) << what << ": one-hot SAT";
    return Solver(b).count(limit);
}

Board randomBoard(int size, int colours, Rng& rng) {
    std::vector<int> cells(static_cast<std::size_t>(size * size));
    for (std::size_t i = 0; i < cells.size(); ++i) cells[i] = static_cast<int>(i);
    for (std::size_t i = 0; i < 2 * static_cast<std::size_t>(colours); ++i)
        std::swap(cells[i], cells[static_cast<std::size_t>(rng.range(static_cast<int>(i), static_cast<int>(cells.size()) - 1))]);
    Board b;
    b.size = size;
    for (int k = 0; k < colours; ++k) b.ends.push_back({cells[static_cast<std::size_t>(2 * k)], cells[static_cast<std::size_t>(2 * k + 1)]});
    return b;
}

}  // namespace

TEST(Solver, CountsNoneOneOrSeveralOnHandMadeBoards) {
    const struct {
        Board board;
        int expected;  // with limit 2
        const char* why;
    } cases[] = {
        // 3 x 3, one colour from corner to opposite corner: several routes cover all nine cells.
        {{3, {{0, 8}}}, 2, "several routes"},
        // 3 x 3, one colour from a corner (a "black" square) to a "white" one: a route through
        // all nine cells starts and ends on black, so every route leaves a cell empty.
        {{3, {{0, 5}}}, 0, "every route leaves a cell empty"},
        // 2 x 2 with the two colours on the diagonals: the lines would have to cross.
        {{2, {{0, 3}, {1, 2}}}, 0, "lines would cross"},
        // 3 x 3: the three rows are the only cover.
        {{3, {{0, 2}, {3, 5}, {6, 8}}}, 1, "three straight rows"},
        // Side by side end points may be joined directly by the player.
        {{2, {{0, 1}, {2, 3}}}, 1, "two direct joins"},
        {firstLesson().board(), 1, "the tutorial board"},
    };
    for (const auto& c : cases) {
        Solver solver(c.board);
        EXPECT_EQ(solver.count(2), c.expected) << c.why;
        EXPECT_EQ(static_cast<int>(solver.found().size()), c.expected) << c.why;
    }
}

TEST(Solver, FindsTheOnlySolutionCellForCell) {
    const Solution lesson = firstLesson();
    Solver solver(lesson.board());
    ASSERT_EQ(solver.count(2), 1);
    EXPECT_EQ(solver.found()[0], lesson.colours());
}

TEST(Solver, StopsAtTheLimit) {
    Solver solver({4, {{0, 3}}});
    EXPECT_EQ(solver.count(1), 1);
    EXPECT_EQ(solver.count(3), 3);
}

TEST(Solver, AgreesWithPlainEnumerationOnRandomSmallBoards) {
    Rng rng(7);
    int seen[3] = {0, 0, 0};
    for (int i = 0; i < 600; ++i) {
        const int size = rng.range(3, 4);
        const Board b = randomBoard(size, rng.range(1, size == 3 ? 3 : 4), rng);
        const int expected = BruteForce(b).count(3);
        ASSERT_EQ(countEach(b, 3, expected, "board " + std::to_string(i)), expected) << "board " << i;
        ++seen[std::min(expected, 2)];
    }
    // The sample must reach all three verdicts to mean anything.
    EXPECT_GT(seen[0], 0);
    EXPECT_GT(seen[1], 0);
    EXPECT_GT(seen[2], 0);
}

TEST(Solver, AgreesWithPlainEnumerationNearUniqueBoards) {
    // Unique 4 x 4 boards with one end point moved onto a neighbouring cell:
    // mostly boards that lost their solution or gained several.
    Rng rng(11);
    for (int i = 0; i < 150; ++i) {
        const int colours = rng.range(3, 5);
        const auto unique = Generator::generate({4, colours}, static_cast<std::uint64_t>(i));
        ASSERT_TRUE(unique) << "board " << i;
        Board b = unique->board();
        ASSERT_EQ(BruteForce(b).count(3), 1) << "board " << i;
        auto& end = b.ends[static_cast<std::size_t>(rng.range(0, colours - 1))][static_cast<std::size_t>(rng.range(0, 1))];
        const int moved = Grid(4).neighbour(end, rng.range(0, 3));
        const bool taken = std::any_of(b.ends.begin(), b.ends.end(), [&](const auto& e) { return e[0] == moved || e[1] == moved; });
        if (moved < 0 || taken) continue;
        end = moved;
        const int expected = BruteForce(b).count(3);
        EXPECT_EQ(countEach(b, 3, expected, "board " + std::to_string(i)), expected) << "board " << i;
    }
}

namespace {

// A size x size board with the given symbols at the given cells.
std::string textBoard(int size, const std::vector<std::pair<char, int>>& ends) {
    std::string cells(static_cast<std::size_t>(size * size), '.');
    for (const auto& [symbol, cell] : ends) cells[static_cast<std::size_t>(cell)] = symbol;
    std::string text;
    for (int r = 0; r < size; ++r) text += cells.substr(static_cast<std::size_t>(r * size), static_cast<std::size_t>(size)) + "\n";
    return text;
}

}  // namespace

TEST(Solver, CountsRoutesNotCellSetsAndTakesSelfTouchingLines) {
    const struct {
        std::string text;
        int expected;  // with limit 3
        const char* why;
    } cases[] = {
        {"A.\n.A\n", 0, "either route leaves a cell empty"},
        // The only solution: A winds 13 12 8 9 10 14 15 11 7 3 2 6 5, touching itself
        // (13 beside 9, 8 beside 12 ...), which the game allows.
        {".B..\nBA..\n....\n.A..\n", 1, "a self-touching line"},
        // A runs 0 3 6 7 8 5 4 1 2 or 0 1 4 3 6 7 8 5 2: the same cells, two routes.
        {"A.A\n...\n...\n", 2, "two routes over the same cells"},
        {"MW...Q.........\n"
         "..J.QK.GP.PA.C.\n"
         "..W.....G......\n"
         "...N...A..C....\n"
         "...U..T.....ZF.\n"
         "...J...........\n"
         "......T..X.....\n"
         ".NR..L..Z...B..\n"
         "...U...........\n"
         ".....L..F...HE.\n"
         "..........D..H.\n"
         "...E..VYO....S.\n"
         "....VIY.....S..\n"
         "..R...IX.O..D..\n"
         "...MK........B.\n",
         1, "15 x 15, 26 colours"},
        // 113 cells of one shade, 112 of the other: a line through all of them runs from the
        // first shade to the first shade, never to a neighbour.
        {textBoard(15, {{'A', 0}, {'A', 1}}), 0, "the shades do not add up"},
        {textBoard(15, {{'A', 0}, {'A', 224}}), 3, "corner to corner on one shade: many routes"},
        // A from the top edge to the bottom, B from the left edge to the right.
        {textBoard(14, {{'A', 3}, {'A', 185}, {'B', 84}, {'B', 97}}), 0, "lines that must cross"},
    };
    for (const auto& c : cases) {
        std::string error;
        const auto board = parseBoardText(c.text, error);
        ASSERT_TRUE(board) << error;
        Solver solver(*board);
        ASSERT_EQ(solver.count(3), c.expected) << c.why;
        EXPECT_EQ(Search(*board).count(3), c.expected) << c.why << ": search alone";
        if (board->size <= 4) {
            EXPECT_EQ(BruteForce(*board).count(3), c.expected) << c.why;
        }
        if (c.expected == 2) {
            EXPECT_EQ(solver.found()[0], solver.found()[1]) << c.why;  // the same cells, coloured alike
        }
    }
}
