#pragma once
// The game-3 tables as the game reads them: chapters ("Config/G003"),
// checkpoints ("Config/G00301") and the daily puzzle ("Config/Daily"), each
// a JSON array of records whose members carry the field names.
#include <string>
#include <string_view>
#include <vector>

#include "Configs/TDaily.h"
#include "Configs/TG003.h"
#include "Configs/TG00301.h"

namespace g3gen {

// The game's own record types, so the tool writes exactly what the game reads.
using ChapterRecord = td::TG003;
using CheckpointRecord = td::TG00301;
using DailyRecord = td::TDaily;

// One record per line, so that a change to one board is a one-line diff.
std::string writeChapters(const std::vector<ChapterRecord>& chapters);
std::string writeCheckpoints(const std::vector<CheckpointRecord>& checkpoints);
std::string writeDaily(const std::vector<DailyRecord>& days);

// Throw a std::runtime_error naming the table, the record and the member on any fault.
std::vector<ChapterRecord> readChapters(std::string_view text);
std::vector<CheckpointRecord> readCheckpoints(std::string_view text);
std::vector<DailyRecord> readDaily(std::string_view text);

}  // namespace g3gen
