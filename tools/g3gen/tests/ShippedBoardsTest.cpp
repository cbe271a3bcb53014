// The shipped boards against a second, independent proof, against the
// generator that made them, and the kept chapters against what was first
// shipped.
#include <gtest/gtest.h>

#include <map>
#include <sstream>

#include "Campaign.h"
#include "Daily.h"
#include "MapText.h"
#include "SatCount.h"
#include "Search.h"
#include "ShippedAssets.h"

using namespace g3gen;
using test::readAsset;

namespace {

struct Named {
    std::string name;
    Board board;
};

template <class Record>
void addBoards(const std::vector<Record>& records, const char* kind, std::map<int, std::vector<Named>>& bySize) {
    for (const Record& r : records) {
        std::string error;
        const auto pairs = parseMaps(r.Maps, error);
        const auto sol = pairs ? linesFromPairs(r.Row, r.Target, *pairs, error) : std::nullopt;
        ASSERT_TRUE(sol) << kind << " " << r.ID << ": " << error;
        bySize[r.Row].push_back({std::string(kind) + " " + std::to_string(r.ID), sol->board()});
    }
}

}  // namespace

// The generator and validate prove each board with the solver (search, then
// SAT when the search runs long); here every twentieth board of each size is
// proven again by the SAT encoding alone and by the search alone.
TEST(ShippedBoards, ASampleOfEverySizeIsUniqueByEachMethodAlone) {
    std::map<int, std::vector<Named>> bySize;
    addBoards(readCheckpoints(readAsset("G00301.json")), "checkpoint", bySize);
    addBoards(readDaily(readAsset("Daily.json")), "day", bySize);
    ASSERT_EQ(bySize.size(), 11u);  // 5 x 5 to 15 x 15
    for (const auto& [size, boards] : bySize) {
        int proven = 0;
        for (std::size_t i = 0; i < boards.size(); i += 20, ++proven) {
            const Named& b = boards[i];
            Search search(b.board);
            EXPECT_EQ(search.count(2), 1) << b.name;
            SatCount sat(search.graph());
            EXPECT_EQ(sat.count(2), 1) << b.name;
        }
        EXPECT_GE(proven * 20, static_cast<int>(boards.size())) << size << " x " << size;
    }
}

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
