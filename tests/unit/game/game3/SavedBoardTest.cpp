// The saved game-3 board text: it reads back what it wrote, and lines that
// break the rules (from a damaged store or another board) are refused whole.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "games/game3/SavedBoard.h"

namespace td::test {
namespace {

// 3 x 3 with end points: colour 1 on cells 0 and 2, colour 2 on 6 and 8.
SavedBoard::Cells board() {
    // Row-major indexing: cell i sits at row i / 3, column i % 3, so index 5 is cells[1][2].
    SavedBoard::Cells cells(3, std::vector<Color_Node>(3));
    for (int i = 0; i < 9; ++i) cells[i / 3][i % 3] = Color_Node(i, 0);
    for (auto [i, c] : {std::pair{0, 1}, {2, 1}, {6, 2}, {8, 2}}) {
        cells[i / 3][i % 3].type = Node_type::TARGET;
        cells[i / 3][i % 3].color = c;
    }
    return cells;
}

TEST(SavedBoardTest, TextReadsBackWhatItWrote) {
    SavedBoard s;
    s.board = "30002";
    s.guide = 2;
    s.won = true;
    s.paid = 35;
    s.hinted = {3, 1};
    s.lines = "..l.u.";
    s.undo = {"......", ".l...."};
    const auto back = SavedBoard::Parse(s.Text());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->board, "30002");
    EXPECT_EQ(back->guide, 2);
    EXPECT_TRUE(back->won);
    EXPECT_EQ(back->paid, 35);
    EXPECT_EQ(back->hinted, (std::vector<int>{3, 1}));
    EXPECT_EQ(back->lines, s.lines);
    EXPECT_EQ(back->undo, s.undo);

    // Hints and undo history may both be empty, and the text must still parse. The ASSERT comes
    // first because the next line dereferences the result.
    s.hinted.clear();
    s.undo.clear();
    ASSERT_TRUE(SavedBoard::Parse(s.Text()));
    EXPECT_TRUE(SavedBoard::Parse(s.Text())->undo.empty());
    // In order: empty text, a board alone, no semicolon after the lines, a guide that is no
    // number, a won flag of 2, a negative payment, an empty board, a hint that is no number, an
    // undo entry of two cells against three in the lines, and a stray semicolon at the end.
    for (const char* bad : {"", "30002", "30002;-1;0;0;;...", "30002;x;0;0;;...;", "30002;-1;2;0;;...;",
                            "30002;-1;1;-5;;...;", ";-1;0;0;;...;", "30002;-1;0;0;a;...;", "30002;-1;0;0;;...;..",
                            "30002;-1;0;0;;...;...;"})
        EXPECT_FALSE(SavedBoard::Parse(bad)) << bad;
}

TEST(SavedBoardTest, LinesRoundTripThroughTheCells) {
    SavedBoard::Cells cells = board();
    // Colour 1 joined 0 -> 1 -> 2; colour 2 from 8 up to 5 and 4, not joined.
    const std::string lines = ".ll" ".rd" "...";
    // Each letter points back to the cell the line came from, so the 'd' on cell 5 means it was
    // entered from 8 below. The first cell of a line keeps a dot.
    ASSERT_TRUE(SavedBoard::Apply(lines, cells));
    EXPECT_EQ(SavedBoard::LinesOf(cells), lines);
    const Color_Node& four = cells[1][1];
    EXPECT_EQ(four.type, Node_type::SEGMENT);
    EXPECT_EQ(four.color, 2);
    EXPECT_EQ(four.per, 5);
    // The open end of a line has its own index as next, just as a cell with nothing before it has
    // its own index as per.
    EXPECT_EQ(four.next, 4);
    EXPECT_EQ(cells[0][0].next, 1);
    EXPECT_EQ(cells[0][2].per, 1);
    EXPECT_EQ(cells[2][2].next, 5);
    EXPECT_EQ(cells[2][0].per, 6) << "colour 2's other end point stands alone";

    // Applying an empty board clears every line again.
    ASSERT_TRUE(SavedBoard::Apply(".........", cells));
    EXPECT_EQ(cells[1][1].type, Node_type::NONE);
    EXPECT_EQ(cells[1][1].color, 0);
    EXPECT_EQ(cells[0][0].next, 0);
    EXPECT_EQ(cells[0][0].type, Node_type::TARGET);
}

TEST(SavedBoardTest, LinesAgainstTheRulesAreRefusedWhole) {
    struct Case {
        const char* why;
        const char* lines;
    };
    // Traces on the 3 x 3 board: in "two cells after the same one" both 1 and 3 name 0; the loop
    // runs 1 -> 2 -> 5 -> 4 -> 1, so no cell starts it; 0 -> 3 -> 6 takes colour 1 into colour 2's
    // end point; 0 -> 1 -> 2 -> 5 runs on past end point 2; the last draws colour 1 from both 0
    // and 2.
    const Case cases[] = {
        {"too short", "........"},
        {"an unknown letter", ".x......."},
        {"a cell before the top row", "u........"},
        {"a cell beyond the right edge", "..r......"},
        {"two cells after the same one", ".l." "u.." "..."},
        {"a line that starts on a free cell", "..." ".l." "..."},
        {"a loop through no first end point", ".dl" ".ru" "..."},
        {"a line into another colour's end point", "..." "u.." "u.."},
        {"an end point in the middle of a line", ".ll" "..u" "..."},
        {"two lines of one colour", "..." "u.u" "..."},
    };
    for (const Case& c : cases) {
        SavedBoard::Cells cells = board();
        // A valid line goes in first, so a refusal that had already cleared or overwritten cells
        // would show in the comparison below.
        ASSERT_TRUE(SavedBoard::Apply(".l.......", cells));
        EXPECT_FALSE(SavedBoard::Apply(c.lines, cells)) << c.why;
        EXPECT_EQ(SavedBoard::LinesOf(cells), ".l.......") << c.why << ": the cells changed";
    }
}

}  // namespace
}  // namespace td::test
