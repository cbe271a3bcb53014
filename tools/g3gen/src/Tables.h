#pragma once
// The two game-3 tables as the game reads them: chapters ("Config/G003")
// and checkpoints ("Config/G00301"), each a JSON array of records whose
// members carry the field names.
#include <string>
#include <string_view>
#include <vector>

namespace g3gen {

struct ChapterRecord {
    int ID = 0;
    int Lv = 0;
    int Star = 0;
    int Count = 0;
    std::string Lang;
};

struct CheckpointRecord {
    int ID = 0;
    int Next = 0;
    int Level = 0;
    int G003 = 0;
    int Row = 0;
    int Col = 0;
    int Target = 0;
    std::string Maps;
    int Award = 0;
};

// One record per line, so that a change to one board is a one-line diff.
std::string writeChapters(const std::vector<ChapterRecord>& chapters);
std::string writeCheckpoints(const std::vector<CheckpointRecord>& checkpoints);

// Throw std::runtime_error naming the record and member on any fault.
std::vector<ChapterRecord> readChapters(std::string_view text);
std::vector<CheckpointRecord> readCheckpoints(std::string_view text);

}  // namespace g3gen
