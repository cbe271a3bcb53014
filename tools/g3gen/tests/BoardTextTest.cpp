/*
 * Tests the parser and the writer of hand-typed boards. Accepted texts are checked through the
 * size and end points of the resulting board, refused ones through the position and wording of the
 * error. manyColours builds the boards that sit at or just beyond the limits on size and colours.
 */
#include <gtest/gtest.h>

#include "BoardText.h"

using namespace g3gen;

namespace {

// Two end points each of `colours` symbols (A-Z, then a-z), in reading order,
// on a size x size board.
std::string manyColours(int size, int colours) {
    // Colour k takes cells 2k and 2k + 1, so the board needs at least 2 * colours cells: 27
    // colours use 54 of the 64 cells of an 8 x 8 board.
    std::string cells(static_cast<std::size_t>(size * size), '.');
    for (int k = 0; k < colours; ++k) {
        const char ch = static_cast<char>(k < 26 ? 'A' + k : 'a' + k - 26);
        cells[static_cast<std::size_t>(2 * k)] = cells[static_cast<std::size_t>(2 * k + 1)] = ch;
    }
    std::string text;
    for (int r = 0; r < size; ++r) text += cells.substr(static_cast<std::size_t>(r * size), static_cast<std::size_t>(size)) + "\n";
    return text;
}

}  // namespace

// Colours are numbered by first appearance, not by symbol: b is met at cell 0, A at 3 and 7 at 7.
// A cell is row * 4 + column, so the second A, in row 2 and column 1, is cell 9.
TEST(BoardText, NumbersColoursInReadingOrder) {
    std::string error;
    const auto board = parseBoardText("b..A\n...7\n.A..\nb..7\n", error);
    ASSERT_TRUE(board) << error;
    EXPECT_EQ(board->size, 4);
    const std::vector<std::array<int, 2>> ends{{0, 12}, {3, 9}, {7, 15}};
    EXPECT_EQ(board->ends, ends);
}

TEST(BoardText, AcceptsWindowsLineEndsAndTrailingBlankLines) {
    std::string error;
    const auto board = parseBoardText("A.\r\n.A\r\n\r\n\n", error);
    ASSERT_TRUE(board) << error;
    EXPECT_EQ(board->size, 2);
    EXPECT_EQ(board->ends.size(), 1u);
}

// The two lines would have to cross, yet the text parses: whether a board can be solved is not the
// parser's concern.
TEST(BoardText, LowerAndUpperCaseAreTwoColours) {
    std::string error;
    const auto board = parseBoardText("aA\nAa\n", error);
    ASSERT_TRUE(board) << error;
    EXPECT_EQ(board->colours(), 2);
}

TEST(BoardText, WritesWhatItReads) {
    const std::string text = "A..B\n...C\n.B..\nA..C\n";
    std::string error;
    const auto board = parseBoardText(text, error);
    ASSERT_TRUE(board) << error;
    EXPECT_EQ(boardText(*board), text);
}

TEST(BoardText, NamesTheLineAndColumnOfTheFault) {
    const struct {
        std::string text;
        const char* error;
    } cases[] = {
        {"", "line 1, column 1: no board"},
        {"A.\n.#\n", "line 2, column 2: unexpected '#'"},
        {"A .\n...\n..A\n", "line 1, column 2: unexpected ' '"},
        {"A.\n.\xc3\xa9\n", "line 2, column 2: unexpected byte 0xC3"},
        {"A..\nA.\n...\n", "line 2, column 3: row of 2 cells; the first row has 3"},
        {"A..\n...A\n...\n", "line 2, column 4: row of 4 cells"},
        {"A..\n\n..A\n", "line 2, column 1: blank line inside the board"},
        {"A.A\n...\n", "line 3, column 1: 2 rows of 3 cells"},
        {"A.A\n...\n...\n...\n", "line 4, column 1: 4 rows of 3 cells"},
        {"A", "line 1, column 1: a 1 x 1 board"},
        {manyColours(16, 3), "line 1, column 1: a 16 x 16 board"},
        {"B.A\n...\nB..\n", "line 1, column 3: colour 'A' has only one end point"},
        {"A.A\n.A.\n...\n", "line 2, column 2: a third end point of colour 'A'"},
        {manyColours(8, 27), "line 7, column 5: 'a' is colour 27"},
        {"..\n..\n", "line 1, column 1: no end points"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(parseBoardText(c.text, error)) << c.text;
        // rfind from position 0 tests for a prefix, so a case may give just the start of a longer
        // message.
        EXPECT_EQ(error.rfind(c.error, 0), 0u) << "got \"" << error << "\" for\n" << c.text;
    }
}

// The accepted side of both limits; 16 x 16 and a 27th colour are refused in the cases above.
TEST(BoardText, TakesTheLargestBoardWithTheMostColours) {
    std::string error;
    const auto board = parseBoardText(manyColours(15, 26), error);
    ASSERT_TRUE(board) << error;
    EXPECT_EQ(board->size, 15);
    EXPECT_EQ(board->colours(), 26);
}
