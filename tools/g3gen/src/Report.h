#pragma once
// The measures of shipped boards (Measures.h) as Markdown tables: one row
// per chapter, and one per day of the week for the daily puzzle.
#include <string>
#include <vector>

#include "Tables.h"

namespace g3gen {

std::string chapterReport(const std::vector<CheckpointRecord>& checkpoints, int jobs);
std::string dailyReport(const std::vector<DailyRecord>& days, int jobs);

}  // namespace g3gen
