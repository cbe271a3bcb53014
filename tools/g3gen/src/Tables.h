#pragma once
// The two game-3 tables as the game reads them: chapters ("Config/G003")
// and checkpoints ("Config/G00301"), each a JSON array of records whose
// members carry the field names.
#include <string>
#include <string_view>
#include <vector>

#include "Configs/TG003.h"
#include "Configs/TG00301.h"

namespace g3gen {

// The game's own record types, so the tool writes exactly what the game reads.
using ChapterRecord = td::TG003;
using CheckpointRecord = td::TG00301;

// One record per line, so that a change to one board is a one-line diff.
std::string writeChapters(const std::vector<ChapterRecord>& chapters);
std::string writeCheckpoints(const std::vector<CheckpointRecord>& checkpoints);

// Throw a std::runtime_error naming the table, the record and the member on any fault.
std::vector<ChapterRecord> readChapters(std::string_view text);
std::vector<CheckpointRecord> readCheckpoints(std::string_view text);

}  // namespace g3gen
