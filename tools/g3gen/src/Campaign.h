#pragma once
// The shipped set of game-3 content: ten chapters of thirty checkpoints with
// boards that grow and gain colours as the player advances, and the
// first-lesson board that the tutorial walks through.
#include <cstdint>
#include <functional>
#include <vector>

#include "Generator.h"
#include "Tables.h"

namespace g3gen {

constexpr int kChapters = 10;
constexpr int kCheckpointsPerChapter = 30;
constexpr int kFirstChapterId = 301;
constexpr int kFirstCheckpointId = 30001;
constexpr std::uint64_t kDefaultSeed = 20261223;

struct CheckpointPlan {
    int id = 0;
    int level = 0;  // 1-based position in the whole set
    int chapter = 0;
    BoardShape shape;
    int award = 0;
};

struct Campaign {
    std::vector<ChapterRecord> chapters;
    std::vector<CheckpointRecord> checkpoints;
};

std::vector<ChapterRecord> chapterTable();
std::vector<CheckpointPlan> checkpointPlan();

// Checkpoint 30001: four lines that follow the tutorial's hand routes, in
// step order, each running from the route's first cell to its last.
Solution firstLesson();

// The seed of one board: derived from the set's seed and the checkpoint ID,
// so any board can be regenerated alone.
std::uint64_t boardSeed(std::uint64_t setSeed, int checkpointId);

// progress, when set, is called once per board as it is made. Throws
// std::runtime_error when a board cannot be generated.
Campaign generateCampaign(std::uint64_t seed, const std::function<void(const CheckpointPlan&, const Solution&)>& progress = {});

CheckpointRecord checkpointRecord(const CheckpointPlan& plan, const Solution& board);

}  // namespace g3gen
