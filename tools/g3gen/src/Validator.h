#pragma once
// Re-reads the game-3 tables and checks every rule the game relies on:
// chapter and checkpoint IDs and their links, the board text of every
// checkpoint and daily board (format, two end points per colour, each line
// a chain of neighbouring cells numbered from an end point, no more colours
// than the game shows), that each board has exactly one solution, that
// checkpoint 30001 is the tutorial's board, and that the daily table has
// every day in order with its day of the week's size. The generated boards
// (chapters 311-350 and the days) must also be playable by the measures
// they were chosen by (Playable.h): not dull, a look-ahead within their
// chapter's or day's limit, and each chapter ordered easier first.
#include <string>
#include <vector>

#include "Tables.h"

namespace g3gen {

struct Validation {
    std::vector<std::string> faults;  // empty: the tables are sound
    int boardsProven = 0;             // boards shown to have exactly one solution
};

struct Checks {
    bool prove = true;  // solve every board (the rest is fast)
    int jobs = 1;       // threads for the boards; the faults come in table order all the same
    // The look-ahead (a search per board, the slow part) of every n-th
    // board of each chapter and every n-th day; 1: all, 0: none. The order
    // of a chapter is checked over the boards measured.
    int lookAheadEvery = 1;
};

Validation validateTables(const std::vector<ChapterRecord>& chapters, const std::vector<CheckpointRecord>& checkpoints,
                          const Checks& checks = {});
Validation validateDaily(const std::vector<DailyRecord>& days, const Checks& checks = {});

}  // namespace g3gen
