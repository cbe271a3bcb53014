// Colours, frames and labels of the board blocks and the incoming numbers.
#include <gtest/gtest.h>

#include "games/game1/G00101.h"
#include "games/game1/G00105.h"

namespace td {
namespace {

TEST(BlockLook, ColourAndFrameByNumber) {
    struct Case {
        int number, color, frame;
    };
    // Colours repeat every 20 numbers, so 25 gives 5 and 50 gives 10; -3 gives 7. Frames belong to
    // multiples of five from 10 on and stop at 3: 10 gives 0, 25 gives 3, and so does 50. -1 means
    // no frame.
    for (const Case& c : {Case{1, 1, -1}, Case{5, 5, -1}, Case{7, 7, -1}, Case{10, 10, 0}, Case{15, 15, 1},
                          Case{19, 19, -1}, Case{20, 0, 2}, Case{21, 1, -1}, Case{25, 5, 3}, Case{50, 10, 3},
                          Case{-3, 7, -1}}) {
        EXPECT_EQ(G00101::ColorIndex(c.number), c.color) << c.number;
        EXPECT_EQ(G00101::FrameIndex(c.number), c.frame) << c.number;
    }
}

TEST(IncomingLook, SignedLabelAndShiftedColour) {
    struct Case {
        int number, color;
        const char* label;
    };
    // The colour is the number plus 2, again repeating after 20: -2 gives 0 and 18 gives 0 as
    // well. Positive labels carry a plus sign.
    for (const Case& c : {Case{-2, 0, "-2"}, Case{-1, 1, "-1"}, Case{1, 3, "+1"}, Case{2, 4, "+2"}, Case{3, 5, "+3"},
                          Case{18, 0, "+18"}}) {
        EXPECT_EQ(G00105::ColorIndex(c.number), c.color) << c.number;
        EXPECT_EQ(G00105::Label(c.number), c.label) << c.number;
    }
}

}  // namespace
}  // namespace td
