// The shipped boards against a second, independent proof, against the
// generator that made them, and the kept chapters against what was first
// shipped.
#include <gtest/gtest.h>

#include <map>
#include <sstream>

#include "Campaign.h"
#include "Daily.h"
#include "MapText.h"
#include "OneHotProof.h"
#include "Search.h"
#include "ShippedAssets.h"

using namespace g3gen;
using test::readAsset;

namespace {

struct Named {
    std::string name;
    Board board;
    std::vector<int> colours;  // the shipped solution's colour per cell
};

template <class Record>
void addBoards(const std::vector<Record>& records, const char* kind, std::map<int, std::vector<Named>>& bySize) {
    for (const Record& r : records) {
        std::string error;
        const auto pairs = parseMaps(r.Maps, error);
        const auto sol = pairs ? linesFromPairs(r.Row, r.Target, *pairs, error) : std::nullopt;
        if (sol) bySize[r.Row].push_back({std::string(kind) + " " + std::to_string(r.ID), sol->board(), sol->colours()});
        else ADD_FAILURE() << kind << " " << r.ID << ": " << error;
    }
}

// The shipped boards of one size, checkpoints and days.
std::vector<Named> boardsOfSize(int size) {
    std::map<int, std::vector<Named>> bySize;
    addBoards(readCheckpoints(readAsset("G00301.json")), "checkpoint", bySize);
    addBoards(readDaily(readAsset("Daily.json")), "day", bySize);
    return bySize[size];
}

// validate (and the generator) prove each board with the solver: forced
// moves and a short search, then the SAT encoding. Here every twentieth
// board of each size, 5 % at least, is proven again by the search alone,
// which needs no SAT, and by the tests' own encoding, which shares no code
// with the solver.
class SampleOfSize : public ::testing::TestWithParam<int> {};

TEST_P(SampleOfSize, IsUniqueByASecondEncoding) {
    const std::vector<Named> boards = boardsOfSize(GetParam());
    ASSERT_FALSE(boards.empty());
    int proven = 0;
    for (std::size_t i = 0; i < boards.size(); i += 20, ++proven) {
        std::vector<std::vector<int>> found;
        EXPECT_EQ(test::countByOneHotSat(boards[i].board, 2, &found), 1) << boards[i].name;
        if (found.size() == 1) {
            EXPECT_EQ(found[0], boards[i].colours) << boards[i].name << ": not the shipped solution";
        }
    }
    EXPECT_GE(proven * 20, static_cast<int>(boards.size()));
}

TEST_P(SampleOfSize, IsUniqueBySearchAlone) {
    const std::vector<Named> boards = boardsOfSize(GetParam());
    ASSERT_FALSE(boards.empty());
    int proven = 0;
    for (std::size_t i = 0; i < boards.size(); i += 20, ++proven) EXPECT_EQ(Search(boards[i].board).count(2), 1) << boards[i].name;
    EXPECT_GE(proven * 20, static_cast<int>(boards.size()));
}

INSTANTIATE_TEST_SUITE_P(ShippedBoards, SampleOfSize, ::testing::Range(5, 16),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return std::to_string(info.param) + "x" + std::to_string(info.param);
                         });

}  // namespace

// The tables are the generator's output: the first generated chapter and
// the first week of the daily puzzle come out again as shipped.
TEST(ShippedBoards, AreWhatTheGeneratorMakes) {
    const auto checkpoints = readCheckpoints(readAsset("G00301.json"));
    const ChapterPlan first = generatedChapters().front();
    const auto boards = generateChapter(first, kDefaultSeed, 2);
    for (std::size_t i = 0; i < boards.size(); ++i) {
        const CheckpointRecord& shipped = checkpoints.at(static_cast<std::size_t>(first.firstCheckpoint - kFirstCheckpointId) + i);
        EXPECT_EQ(encodeMaps(boards[i].board), shipped.Maps) << shipped.ID;
    }
    const auto daily = readDaily(readAsset("Daily.json"));
    for (std::size_t i = 0; i < 7; ++i) {
        const auto p = dailyBoard(dayPlan(daily.at(i).ID), kDefaultSeed);
        ASSERT_TRUE(p) << daily[i].ID;
        EXPECT_EQ(encodeMaps(p->board), daily[i].Maps) << daily[i].ID;
    }
}

// Saved progress points at checkpoints 30001-30300: their boards, levels,
// chapters and awards are kept exactly as first shipped (only 30300's Next
// changed, to lead on to 30301).
TEST(ShippedBoards, KeptBoardsAreAsFirstShipped) {
    const auto checkpoints = readCheckpoints(readAsset("G00301.json"));
    ASSERT_GE(checkpoints.size(), static_cast<std::size_t>(kKeptCheckpoints));
    std::uint64_t hash = 0xcbf29ce484222325ull;  // FNV-1a over one text line per record
    for (int i = 0; i < kKeptCheckpoints; ++i) {
        const CheckpointRecord& r = checkpoints[static_cast<std::size_t>(i)];
        std::ostringstream line;
        line << r.ID << ' ' << r.Level << ' ' << r.G003 << ' ' << r.Row << ' ' << r.Col << ' ' << r.Target << ' ' << r.Maps
             << ' ' << r.Award << '\n';
        for (unsigned char ch : line.str()) hash = (hash ^ ch) * 0x100000001b3ull;
    }
    EXPECT_EQ(hash, 0xc7b173359d43fc54ull);
}
