/*
 * Runs the table validator over the shipped chapter, checkpoint and daily tables, first untouched
 * and then with one deliberate fault at a time. The table-driven tests share a pattern: read the
 * tables once, copy them for each case, let the case's function damage the copy, validate it, and
 * search the reported faults for the expected words. Cases about plain rules run with solving
 * switched off, while the last two tests turn the costlier checks on for a few boards.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "MapText.h"
#include "ShippedAssets.h"
#include "Validator.h"

using namespace g3gen;
using test::readAsset;

namespace {

// The shipped tables, which each case below breaks in one way.
struct Shipped {
    // Building a Shipped reads and parses all three tables, so the tests build one and copy it for
    // further cases.
    std::vector<ChapterRecord> chapters = readChapters(readAsset("G003.json"));
    std::vector<CheckpointRecord> checkpoints = readCheckpoints(readAsset("G00301.json"));
    std::vector<DailyRecord> daily = readDaily(readAsset("Daily.json"));

    // The index comes from the position, not the stored ID: 30010 gives element 9. A record is
    // therefore still found after a case has changed its ID, but id must lie between 30001 and the
    // last record of a table in shipped order.
    CheckpointRecord& checkpoint(int id) { return checkpoints[static_cast<std::size_t>(id - 30001)]; }
    // Checkpoint `to` gets the board of checkpoint `from`.
    void copyBoard(int from, int to) {
        const CheckpointRecord source = checkpoint(from);
        CheckpointRecord& r = checkpoint(to);
        // Only the board moves over. ID, Level, Next, G003 and Award stay those of `to`, so the
        // record keeps its place in the table and the copied board is the one thing out of line.
        r.Row = r.Col = source.Row;
        r.Target = source.Target;
        r.Maps = source.Maps;
    }
    // Dates are not consecutive numbers, so the record is searched for rather than indexed. A date
    // that is absent throws, which fails the test instead of damaging some other day.
    DailyRecord& day(int date) {
        for (auto& d : daily)
            if (d.ID == date) return d;
        throw std::out_of_range("no day " + std::to_string(date));
    }
};

// The rules of the tables without solving every board, which
// ShippedTables.PassAsShipped (and the validate test) does once.
Checks structure() {
    Checks c;
    c.prove = false;
    c.lookAheadEvery = 0;
    return c;
}

// One matching fault is enough and the others are ignored, because a single change may trip
// further rules. An empty fault list gives false.
bool mentions(const Validation& v, const std::string& text) {
    for (const auto& f : v.faults)
        if (f.find(text) != std::string::npos) return true;
    return false;
}

// Exchanges two colour numbers throughout a board text.
std::string swapColours(const std::string& maps, int x, int y) {
    std::string error;
    // The result is dereferenced at once, so maps must be a board text that parses; swap colours
    // before damaging the format, not after.
    std::vector<CellPair> pairs = *parseMaps(maps, error);
    std::string out = "[";
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        int c = pairs[i].first;
        // Both directions are decided in one pass; replacing x by y first and then y by x would
        // merge the two colours. With x = 1 and y = 2, [[1,0],[2,7]] becomes [[2,0],[1,7]].
        c = c == x ? y : c == y ? x : c;
        out += (i ? ",[" : "[") + std::to_string(c) + "," + std::to_string(pairs[i].second) + "]";
    }
    return out + "]";
}

}  // namespace

// Every board is also solved by the g3gen.validate_committed_tables test.
TEST(ShippedTables, PassAsShipped) {
    const Shipped t;
    const Validation v = validateTables(t.chapters, t.checkpoints, structure());
    // The condition guards front(), which must not be called on an empty vector.
    EXPECT_TRUE(v.faults.empty()) << (v.faults.empty() ? "" : v.faults.front());
    const Validation d = validateDaily(t.daily, structure());
    EXPECT_TRUE(d.faults.empty()) << (d.faults.empty() ? "" : d.faults.front());
}

// The expected text names the specific fault, so a case cannot pass merely because the validator
// complained about something else.
TEST(ShippedTables, EachBrokenRuleIsReported) {
    const struct {
        const char* rule;
        std::function<void(Shipped&)> breakIt;
        const char* fault;
    } cases[] = {
        {"IDs in order", [](Shipped& t) { t.checkpoint(30010).ID = 30011; }, "expected ID 30010"},
        {"Level is the position", [](Shipped& t) { t.checkpoint(30005).Level = 4; }, "Level is not its position"},
        {"Next links on", [](Shipped& t) { t.checkpoint(30030).Next = 30030; }, "Next is not the following"},
        {"last Next is itself", [](Shipped& t) { t.checkpoint(31500).Next = 31501; }, "Next is not itself"},
        {"kept chapters lead on", [](Shipped& t) { t.checkpoint(30300).Next = 30300; }, "checkpoint 30300: Next is not the following"},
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
        {"table size", [](Shipped& t) { t.checkpoints.pop_back(); }, "expected 1500 checkpoints"},
        {"colours the game shows", [](Shipped& t) { t.checkpoint(31400).Target = 19; }, "19 colours; the game shows 18"},
        {"boards up to 15 x 15", [](Shipped& t) { t.checkpoints.resize(1320); }, "grow from 5 x 5 to 15 x 15"},
    };
    const Shipped shipped;
    for (const auto& c : cases) {
        // Each case damages its own copy, so no fault carries over into the next one.
        Shipped t = shipped;
        c.breakIt(t);
        const Validation v = validateTables(t.chapters, t.checkpoints, structure());
        EXPECT_TRUE(mentions(v, c.fault)) << c.rule << ": " << (v.faults.empty() ? "no fault" : v.faults.front());
    }
}

// The table starts at 20270101 and spans four years, one of them a leap year: 4 * 365 + 1 = 1461
// days. Element 40 is 10 February, as January takes 0 to 30; once it is erased, the 11th stands
// where 20270210 is expected.
TEST(ShippedTables, EachBrokenDailyRuleIsReported) {
    const struct {
        const char* rule;
        std::function<void(Shipped&)> breakIt;
        const char* fault;
    } cases[] = {
        {"every day", [](Shipped& t) { t.daily.erase(t.daily.begin() + 40); }, "expected the date 20270210"},
        {"days in order", [](Shipped& t) { std::swap(t.daily[3], t.daily[4]); }, "day 20270105: expected the date 20270104"},
        {"the whole range", [](Shipped& t) { t.daily.pop_back(); }, "1460 days; expected 1461"},
        // 2027-01-04 is a Monday: 7 x 7.
        {"size by day of the week",
         [](Shipped& t) {
             // The reference is kept because the next line copies the Sunday's ID too. Until the
             // ID is put back, two records carry 20270103 and a new search would find the Sunday,
             // not this one.
             DailyRecord& monday = t.day(20270104);
             monday = t.day(20270103);
             monday.ID = 20270104;
         },
         "day 20270104: a 12 x 12 board; its day of the week has 7 x 7"},
        {"format", [](Shipped& t) { t.day(20280229).Maps.pop_back(); }, "final \"]]\""},
    };
    const Shipped shipped;
    for (const auto& c : cases) {
        Shipped t = shipped;
        c.breakIt(t);
        const Validation v = validateDaily(t.daily, structure());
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
    // Cells are numbered row * 5 + column. The first line has 9 cells and the second 16, together
    // the 25 of the board.
    loose.lines = {{0, 1, 2, 3, 4, 9, 14, 19, 24}, {5, 6, 7, 8, 13, 12, 11, 10, 15, 16, 17, 18, 23, 22, 21, 20}};
    // Makes sure the hand-written lines form a valid solution, so that a rejection below comes
    // from the second solution and not from a slip in the setup.
    ASSERT_EQ(loose.fault(), "");
    auto& cp = t.checkpoint(30002);
    cp.Maps = encodeMaps(loose);
    cp.Target = 2;
    // Only the changed board is solved.
    std::vector<CheckpointRecord> one{cp};
    // No Checks are passed here, since structure() would switch off the proof this test is about.
    EXPECT_TRUE(mentions(validateTables(t.chapters, one), "checkpoint 30002: more than one solution"));
    DailyRecord day{20270104, 5, 5, 2, cp.Maps};
    EXPECT_TRUE(mentions(validateDaily({day}), "day 20270104: more than one solution"));
}

// A generated chapter must keep to what its boards were chosen by: the
// look-ahead limit, not dull, easier first. Only chapter 311 is measured.
TEST(ShippedTables, AGeneratedBoardPastItsMeasuresIsRejected) {
    const struct {
        const char* rule;
        std::function<void(Shipped&)> breakIt;
        const char* fault;
    } cases[] = {
        {"easier first", [](Shipped& t) { std::swap(t.checkpoint(30301).Maps, t.checkpoint(30330).Maps); },
         "checkpoint 30330: easier"},
        // A 12 x 12 board of chapter 331 needs more trying than chapter 311's limit.
        {"look-ahead limit", [](Shipped& t) { t.copyBoard(30990, 30330); },
         "checkpoint 30330: needs more look-ahead than its limit of 1500"},
        // The tutorial's board has a line over 40 % of its cells.
        {"not dull", [](Shipped& t) { t.copyBoard(30001, 30301); }, "checkpoint 30301: dull"},
    };
    const Shipped shipped;
    Checks measure = structure();
    // structure() leaves this at 0; the three measures tested here need it on.
    measure.lookAheadEvery = 1;
    for (const auto& c : cases) {
        Shipped t = shipped;
        c.breakIt(t);
        // Elements 300 to 329 are checkpoints 30301 to 30330, so the changed boards are the first
        // or last of the slice.
        const std::vector<CheckpointRecord> chapter(t.checkpoints.begin() + 300, t.checkpoints.begin() + 330);
        const Validation v = validateTables(t.chapters, chapter, measure);
        EXPECT_TRUE(mentions(v, c.fault)) << c.rule << ": " << (v.faults.empty() ? "no fault" : v.faults.front());
    }
}
