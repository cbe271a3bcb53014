/*
 * Runs validateTables() on the game's real tables and on damaged copies of them. The untouched
 * tables must give no faults and 300 proven boards. Each damaged copy starts from a fresh Shipped,
 * gets one change, and must produce a fault containing a given piece of text. The last test
 * replaces one board with a well-formed one that has several solutions.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>

#include "MapText.h"
#include "Validator.h"

using namespace g3gen;

namespace {

// A file that cannot be opened gives an empty string without an error here, so it is left to the
// reader that receives the text to object.
std::string readAsset(const std::string& name) {
    std::ifstream in(std::string(TD_SOURCE_DIR) + "/assets/Config/" + name);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The shipped tables, which each case below breaks in one way.
struct Shipped {
    std::vector<ChapterRecord> chapters = readChapters(readAsset("G003.json"));
    std::vector<CheckpointRecord> checkpoints = readCheckpoints(readAsset("G00301.json"));

    // Finds a record by position, not by searching: 30001 is index 0 and 30300 is index 299. This
    // holds only while the table is in ID order, and the index is not range-checked.
    CheckpointRecord& checkpoint(int id) { return checkpoints[static_cast<std::size_t>(id - 30001)]; }
};

bool mentions(const Validation& v, const std::string& text) {
    for (const auto& f : v.faults)
        if (f.find(text) != std::string::npos) return true;
    return false;
}

// Exchanges two colour numbers throughout a board text.
std::string swapColours(const std::string& maps, int x, int y) {
    std::string error;
    // The parse result is dereferenced unchecked, so maps must be well-formed; error is not looked
    // at.
    std::vector<CellPair> pairs = *parseMaps(maps, error);
    std::string out = "[";
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        int c = pairs[i].first;
        // Both directions are decided in one expression, so a changed number is not changed back:
        // with x = 1 and y = 2, 1 becomes 2, 2 becomes 1 and 3 stays.
        c = c == x ? y : c == y ? x : c;
        out += (i ? ",[" : "[") + std::to_string(c) + "," + std::to_string(pairs[i].second) + "]";
    }
    return out + "]";
}

}  // namespace

TEST(ShippedTables, PassAsShipped) {
    const Shipped t;
    const Validation v = validateTables(t.chapters, t.checkpoints);
    EXPECT_TRUE(v.faults.empty()) << (v.faults.empty() ? "" : v.faults.front());
    EXPECT_EQ(v.boardsProven, 300);
}

TEST(ShippedTables, EachBrokenRuleIsReported) {
    const struct {
        const char* rule;
        std::function<void(Shipped&)> breakIt;
        const char* fault;
    } cases[] = {
        {"IDs in order", [](Shipped& t) { t.checkpoint(30010).ID = 30011; }, "expected ID 30010"},
        {"Level is the position", [](Shipped& t) { t.checkpoint(30005).Level = 4; }, "Level is not its position"},
        {"Next links on", [](Shipped& t) { t.checkpoint(30030).Next = 30030; }, "Next is not the following"},
        {"last Next is itself", [](Shipped& t) { t.checkpoint(30300).Next = 30301; }, "Next is not itself"},
        {"chapter exists", [](Shipped& t) { t.checkpoint(30031).G003 = 399; }, "does not exist"},
        {"chapters consecutive", [](Shipped& t) { t.checkpoint(30061).G003 = 301; }, "not consecutive"},
        {"Count matches", [](Shipped& t) { t.chapters[2].Count = 29; }, "Count 29"},
        {"Star in range", [](Shipped& t) { t.chapters[9].Star = 6; }, "Star outside"},
        {"Lang key", [](Shipped& t) { t.chapters[0].Lang = "TXT_NO_10010"; }, "Lang is not"},
        {"square board", [](Shipped& t) { t.checkpoint(30100).Col = 8; }, "not square"},
        {"Award grows", [](Shipped& t) { t.checkpoint(30200).Award = 1; }, "Award lower"},
        {"Target is the colour count", [](Shipped& t) { t.checkpoint(30002).Target += 1; }, "end points, expected 2"},
        {"format", [](Shipped& t) { t.checkpoint(30003).Maps.pop_back(); }, "final \"]]\""},
        {"tutorial colours in step order",
         [](Shipped& t) { t.checkpoint(30001).Maps = swapColours(t.checkpoint(30001).Maps, 1, 2); },
         "does not cover the cells of tutorial step 0"},
        {"table size", [](Shipped& t) { t.checkpoints.pop_back(); }, "expected 300 checkpoints"},
    };
    for (const auto& c : cases) {
        // Loading the tables again for each case keeps one case's damage out of the next.
        Shipped t;
        c.breakIt(t);
        const Validation v = validateTables(t.chapters, t.checkpoints);
        // One change may raise several faults, so the expected text can be in any of them.
        EXPECT_TRUE(mentions(v, c.fault)) << c.rule << ": " << (v.faults.empty() ? "no fault" : v.faults.front());
    }
}

TEST(ShippedTables, ABoardWithASecondSolutionIsRejected) {
    Shipped t;
    // 5 x 5, colour 1 along the top row and down the right side, colour 2 filling the rest in
    // rows: the lower lines can be redrawn in other ways, so the board is not unique.
    std::string error;
    Solution loose;
    loose.size = 5;
    loose.lines = {{0, 1, 2, 3, 4, 9, 14, 19, 24}, {5, 6, 7, 8, 13, 12, 11, 10, 15, 16, 17, 18, 23, 22, 21, 20}};
    // The lines must pass their own check first, so that the fault expected below comes from
    // uniqueness and not from a badly drawn solution.
    ASSERT_EQ(loose.fault(), "");
    auto& cp = t.checkpoint(30002);
    cp.Maps = encodeMaps(loose);
    // Target follows the two lines of the new board; a stale value would add a fault of its own.
    cp.Target = 2;
    EXPECT_TRUE(mentions(validateTables(t.chapters, t.checkpoints), "checkpoint 30002: more than one solution"));
}
