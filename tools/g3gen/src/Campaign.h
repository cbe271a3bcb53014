#pragma once
// The shipped game-3 content: fifty chapters of thirty checkpoints, boards
// growing from 5 x 5 to 15 x 15, and a daily puzzle (Daily.h).
//
// Chapters 301-310 (checkpoints 30001-30300, 5 x 5 to 9 x 9) were made by
// an earlier version of this tool, whose solver found other second
// solutions and so made other boards; they are kept exactly as they are in
// the table, since saved progress points at them. Chapters 311-350 (10 x 10
// to 15 x 15) are generated: for each, the first thirty playable boards
// (Playable.h) among its candidates, easier first.
#include <cstdint>
#include <functional>
#include <vector>

#include "Playable.h"
#include "Tables.h"

namespace g3gen {

constexpr int kChapters = 50;
constexpr int kKeptChapters = 10;
constexpr int kCheckpointsPerChapter = 30;
constexpr int kFirstChapterId = 301;
constexpr int kFirstCheckpointId = 30001;
constexpr int kKeptCheckpoints = kKeptChapters * kCheckpointsPerChapter;
constexpr int kMaxGameColours = 18;  // line colours of the game's palette
constexpr std::uint64_t kDefaultSeed = 20261223;

struct ChapterPlan {
    ChapterRecord record;
    BoardShape shape;
    long maxBranches = 0;  // how hard a board may be (Playable.h)
    int award = 0;         // diamonds for each checkpoint
    int firstCheckpoint = 0;
};

// Chapters 311-350.
std::vector<ChapterPlan> generatedChapters();

// The chapter's thirty boards, easier first. Throws std::runtime_error when
// its candidates hold fewer than thirty playable boards.
std::vector<Playable> generateChapter(const ChapterPlan& plan, std::uint64_t setSeed, int jobs);

struct Campaign {
    std::vector<ChapterRecord> chapters;
    std::vector<CheckpointRecord> checkpoints;
};

// The kept chapters and checkpoints of `shipped`, then the generated ones.
// `progress` is called after each generated chapter.
Campaign generateCampaign(std::uint64_t seed, const Campaign& shipped, int jobs,
                          const std::function<void(const ChapterPlan&, const std::vector<Playable>&)>& progress = {});

// Checkpoint 30001: four lines that follow the tutorial's hand routes, in
// step order, each running from the route's first cell to its last.
Solution firstLesson();

}  // namespace g3gen
