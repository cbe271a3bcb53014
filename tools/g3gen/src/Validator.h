#pragma once
// Re-reads the game-3 tables and checks every rule the game relies on:
// chapter and checkpoint IDs and their links, the board text of every
// checkpoint (format, two end points per colour, each line a chain of
// neighbouring cells numbered from an end point), that each board has
// exactly one solution, and that checkpoint 30001 is the tutorial's board.
#include <string>
#include <vector>

#include "Tables.h"

namespace g3gen {

struct Validation {
    std::vector<std::string> faults;  // empty: the tables are sound
    int boardsProven = 0;             // boards shown to have exactly one solution
};

Validation validateTables(const std::vector<ChapterRecord>& chapters, const std::vector<CheckpointRecord>& checkpoints);

}  // namespace g3gen
