/*
 * Lays out the whole set of chapters and checkpoints and fills it with boards. A fixed table of
 * shapes is expanded into one plan per checkpoint; each plan then gets a board, either the
 * hand-made lesson or a generated one, which is checked before it becomes a record. Each generated
 * board depends only on its plan and a seed derived from its ID, so it can be made alone or in any
 * order.
 */
#include "Campaign.h"

#include <stdexcept>

#include "MapText.h"
#include "Rng.h"

namespace g3gen {

namespace {

struct ChapterShape {
    int size;
    int coloursFirst;  // colours of the chapter's first checkpoint ...
    int coloursLast;   // ... falling to this: fewer colours make longer lines
};

// Boards grow from 5 x 5 to 9 x 9 and gain colours; inside a chapter the
// lines grow longer.
constexpr ChapterShape kShapes[kChapters] = {
    {5, 5, 4}, {6, 6, 5}, {6, 5, 5}, {7, 7, 6}, {7, 6, 6},
    {8, 8, 7}, {8, 7, 7}, {9, 10, 9}, {9, 9, 9}, {9, 9, 8},
};

}  // namespace

std::vector<ChapterRecord> chapterTable() {
    std::vector<ChapterRecord> out;
    for (int i = 0; i < kChapters; ++i) {
        const int id = kFirstChapterId + i;
        // The third value rises once every two chapters: 1, 1, 2, 2 and so on up to 5.
        out.push_back({id, i + 1, i / 2 + 1, kCheckpointsPerChapter, "TXT_NO_60" + std::to_string(id)});
    }
    return out;
}

std::vector<CheckpointPlan> checkpointPlan() {
    std::vector<CheckpointPlan> out;
    for (int c = 0; c < kChapters; ++c) {
        const ChapterShape& shape = kShapes[c];
        for (int i = 0; i < kCheckpointsPerChapter; ++i) {
            CheckpointPlan p;
            p.level = c * kCheckpointsPerChapter + i + 1;
            p.id = kFirstCheckpointId + p.level - 1;
            p.chapter = kFirstChapterId + c;
            // Colours step down from first to last in equal bands over the chapter.
            const int drop = (shape.coloursFirst - shape.coloursLast + 1) * i / kCheckpointsPerChapter;
            // For the shape {5, 5, 4} the drop is 2 * i / 30, so checkpoints 0 to 14 have 5
            // colours and 15 to 29 have 4. Equal first and last counts give i / 30 = 0, no drop.
            const int colours = shape.coloursFirst - drop;
            p.shape = {shape.size, colours, colours};
            // Levels 1 to 10 give 10, levels 11 to 20 give 15, and the last ten of the 300 give
            // 155.
            p.award = 10 + 5 * ((p.level - 1) / 10);
            out.push_back(p);
        }
    }
    return out;
}

Solution firstLesson() {
    Solution s;
    s.size = 5;
    // Cells are numbered row * 5 + column, so 19 is row 3, column 4. The four lines hold 7 + 5 +
    // 10 + 3 = 25 cells, each cell of the board once.
    s.lines = {
        {19, 24, 23, 22, 21, 20, 15},
        {16, 11, 6, 7, 8},
        {13, 14, 9, 4, 3, 2, 1, 0, 5, 10},
        {12, 17, 18},
    };
    return s;
}

std::uint64_t boardSeed(std::uint64_t setSeed, int checkpointId) {
    return Rng::derive(setSeed, static_cast<std::uint64_t>(checkpointId));
}

CheckpointRecord checkpointRecord(const CheckpointPlan& plan, const Solution& board) {
    // The last checkpoint has no successor and names itself as the next one, so the link never
    // leads to an ID outside the set.
    const bool last = plan.level == kChapters * kCheckpointsPerChapter;
    return {plan.id,
            last ? plan.id : plan.id + 1,
            plan.level,
            plan.chapter,
            board.size,
            board.size,
            static_cast<int>(board.lines.size()),
            encodeMaps(board),
            plan.award};
}

Campaign generateCampaign(std::uint64_t seed, const std::function<void(const CheckpointPlan&, const Solution&)>& progress) {
    Campaign out;
    out.chapters = chapterTable();
    for (const CheckpointPlan& plan : checkpointPlan()) {
        std::optional<Solution> board;
        if (plan.id == kFirstCheckpointId) board = firstLesson();
        else board = Generator::generate(plan.shape, boardSeed(seed, plan.id));
        if (!board) throw std::runtime_error("no unique board found for checkpoint " + std::to_string(plan.id));
        if (const std::string fault = board->fault(); !fault.empty())
            throw std::logic_error("checkpoint " + std::to_string(plan.id) + ": " + fault);
        if (progress) progress(plan, *board);
        out.checkpoints.push_back(checkpointRecord(plan, *board));
    }
    return out;
}

}  // namespace g3gen
