/*
 * Copies the first ten chapters from the shipped tables and makes the rest anew. generatedChapters
 * lays out one plan per chapter, generateChapter judges candidates for a plan in parallel and
 * sorts the boards it takes, and generateCampaign appends the records and links the checkpoints. A
 * candidate's seed comes from the set's seed, the chapter id and the candidate's number, so one
 * chapter can be made again without the others.
 */
#include "Campaign.h"

#include <algorithm>
#include <stdexcept>

#include "MapText.h"
#include "Parallel.h"
#include "Rng.h"

namespace g3gen {

namespace {

// Each board size in a run of chapters whose boards lose colours (gain
// longer lines) from the first chapter of the run to the last, and may need
// more look-ahead as they grow.
struct SizeRun {
    int size, chapters, coloursFirst, coloursLast;
    long maxBranches;
    int award;
};

// The chapter counts add up to 40, which with the ten kept gives kChapters. Ids run on through the
// rows, so changing one count moves the later sizes to other ids.
constexpr SizeRun kRuns[] = {
    {10, 7, 12, 10, 1500, 160},   {11, 7, 13, 11, 3000, 170},   {12, 7, 15, 13, 6000, 180},
    {13, 7, 17, 15, 12000, 190},  {14, 6, 18, 17, 20000, 200},  {15, 6, 18, 18, 30000, 210},
};

constexpr int kStars = 5;  // the most a chapter item shows, reached by chapter 309

// Candidates are judged in batches; the chapter takes the first thirty
// playable ones in candidate order, whatever the batch size.
constexpr int kBatch = 64;
// 900, but tested only where a batch starts: the last batch starts at 896 and runs to 959.
constexpr int kMaxChapterCandidates = 30 * kCheckpointsPerChapter;

}  // namespace

std::vector<ChapterPlan> generatedChapters() {
    std::vector<ChapterPlan> out;
    int index = kKeptChapters;
    for (const SizeRun& run : kRuns)
        for (int i = 0; i < run.chapters; ++i, ++index) {
            ChapterPlan p;
            const int id = kFirstChapterId + index;
            p.record = {id, index + 1, kStars, kCheckpointsPerChapter, "TXT_NO_60" + std::to_string(id)};
            // The drop is rounded down: 12 to 10 over seven chapters gives 12, 12, 12, 11, 11, 11,
            // 10. The max keeps a run of one chapter from dividing by zero.
            const int colours = run.coloursFirst - (run.coloursFirst - run.coloursLast) * i / std::max(1, run.chapters - 1);
            p.shape = {run.size, colours};
            p.maxBranches = run.maxBranches;
            p.award = run.award;
            p.firstCheckpoint = kFirstCheckpointId + index * kCheckpointsPerChapter;
            out.push_back(p);
        }
    return out;
}

std::vector<Playable> generateChapter(const ChapterPlan& plan, std::uint64_t setSeed, int jobs) {
    const std::uint64_t chapterSeed = Rng::derive(setSeed, static_cast<std::uint64_t>(plan.record.ID));
    std::vector<Playable> out;
    for (int start = 0; static_cast<int>(out.size()) < kCheckpointsPerChapter; start += kBatch) {
        if (start >= kMaxChapterCandidates)
            throw std::runtime_error("chapter " + std::to_string(plan.record.ID) + ": too few playable boards");
        std::vector<std::optional<Playable>> batch(kBatch);
        // Each task writes only its own slot, so the slots need no lock and are read below in
        // candidate order.
        parallelFor(kBatch, jobs, [&](int i) {
            batch[static_cast<std::size_t>(i)] =
                candidate(plan.shape, Rng::derive(chapterSeed, static_cast<std::uint64_t>(start + i)), plan.maxBranches);
        });
        for (auto& b : batch)
            if (b && static_cast<int>(out.size()) < kCheckpointsPerChapter) out.push_back(std::move(*b));
    }
    // Stable, so boards that rank equal stay in candidate order.
    std::stable_sort(out.begin(), out.end(), [](const Playable& a, const Playable& b) { return easier(a.look, b.look); });
    return out;
}

Campaign generateCampaign(std::uint64_t seed, const Campaign& shipped, int jobs,
                          const std::function<void(const ChapterPlan&, const std::vector<Playable>&)>& progress) {
    // Must come before the copies below, whose ranges would run past the end of a shorter table.
    if (static_cast<int>(shipped.chapters.size()) < kKeptChapters || static_cast<int>(shipped.checkpoints.size()) < kKeptCheckpoints)
        throw std::runtime_error("the shipped tables lack the kept chapters 301-310");
    Campaign out;
    out.chapters.assign(shipped.chapters.begin(), shipped.chapters.begin() + kKeptChapters);
    out.checkpoints.assign(shipped.checkpoints.begin(), shipped.checkpoints.begin() + kKeptCheckpoints);
    for (const ChapterPlan& plan : generatedChapters()) {
        const std::vector<Playable> boards = generateChapter(plan, seed, jobs);
        if (progress) progress(plan, boards);
        out.chapters.push_back(plan.record);
        for (std::size_t i = 0; i < boards.size(); ++i) {
            const Solution& b = boards[i].board;
            const int id = plan.firstCheckpoint + static_cast<int>(i);
            out.checkpoints.back().Next = id;  // 30300, kept, now leads on to 30301
            out.checkpoints.push_back({id, id, id - kFirstCheckpointId + 1, plan.record.ID, b.size, b.size,
                                       static_cast<int>(b.lines.size()), encodeMaps(b), plan.award});
        }
    }
    return out;
}

// Cells are numbered row by row from 0, so 19 is row 3, column 4; the lines cover all 25 cells
// once.
Solution firstLesson() {
    Solution s;
    s.size = 5;
    s.lines = {
        {19, 24, 23, 22, 21, 20, 15},
        {16, 11, 6, 7, 8},
        {13, 14, 9, 4, 3, 2, 1, 0, 5, 10},
        {12, 17, 18},
    };
    return s;
}

}  // namespace g3gen
