/*
 * Checks the chapter, checkpoint and daily tables and collects what it finds as fault texts. Rules
 * that span records run first, in one pass over each table. checkBoards then parses each board on
 * several threads, optionally proves it unique, and measures how it plays where a plan applies.
 * For checkpoints, the look-ahead results finally go through one more pass that compares
 * neighbours within a chapter.
 */
#include "Validator.h"

#include <algorithm>
#include <map>
#include <set>
#include <type_traits>

#include "Campaign.h"
#include "Daily.h"
#include "MapText.h"
#include "Measures.h"
#include "Parallel.h"
#include "Solver.h"

namespace g3gen {

namespace {

// The tutorial of checkpoint 30001 in step order: the cells it opens and
// the first and last cell of its hand route.
struct GuideStep {
    std::set<int> cells;
    int from, to;
};

// Step k belongs to colour k + 1. The four sets share no cell and hold 7 + 5 + 10 + 3 = 25 cells
// together, a full 5 x 5 board, so a change to one set must be matched in another.
const std::vector<GuideStep>& guideSteps() {
    static const std::vector<GuideStep> steps = {
        {{15, 19, 20, 21, 22, 23, 24}, 19, 15},
        {{6, 7, 8, 11, 16}, 16, 8},
        {{0, 1, 2, 3, 4, 5, 9, 10, 13, 14}, 13, 10},
        {{12, 17, 18}, 12, 18},
    };
    return steps;
}

void checkFirstLesson(const CheckpointRecord& rec, const Solution& sol, std::vector<std::string>& faults) {
    const auto& steps = guideSteps();
    const std::string where = "checkpoint " + std::to_string(rec.ID) + ": ";
    // The loop below indexes lines by step number, so a different number of lines has to stop
    // here.
    if (rec.Row != 5 || sol.lines.size() != steps.size()) {
        faults.push_back(where + "the tutorial needs a 5 x 5 board of four colours");
        return;
    }
    for (std::size_t k = 0; k < steps.size(); ++k) {
        const auto& line = sol.lines[k];
        const std::set<int> cells(line.begin(), line.end());
        // Both comparisons use sets, so a line stored from its other end passes just the same.
        const std::set<int> ends{line.front(), line.back()};
        const std::string colour = "colour " + std::to_string(k + 1);
        if (cells != steps[k].cells) faults.push_back(where + colour + " does not cover the cells of tutorial step " + std::to_string(k));
        if (ends != std::set<int>{steps[k].from, steps[k].to})
            faults.push_back(where + colour + " does not end where the hand route of step " + std::to_string(k) + " does");
    }
}

void checkChapters(const std::vector<ChapterRecord>& chapters, const std::vector<CheckpointRecord>& checkpoints,
                   std::vector<std::string>& faults) {
    if (chapters.size() != kChapters) faults.push_back("G003: expected " + std::to_string(kChapters) + " chapters");
    if (!chapters.empty() && chapters.front().ID != kFirstChapterId)
        faults.push_back("G003: the first chapter is not " + std::to_string(kFirstChapterId));
    std::map<int, int> perChapter;
    // Counted from the checkpoints themselves, so a chapter's Count can be held against the real
    // number as well as the planned one. A chapter without checkpoints reads as 0.
    for (const auto& cp : checkpoints) ++perChapter[cp.G003];
    for (std::size_t i = 0; i < chapters.size(); ++i) {
        const auto& ch = chapters[i];
        const std::string where = "chapter " + std::to_string(ch.ID) + ": ";
        // With the first ID checked above, comparing neighbours is enough to fix the whole run of
        // IDs.
        if (i > 0 && ch.ID != chapters[i - 1].ID + 1) faults.push_back(where + "IDs are not consecutive");
        if (ch.Star < 0 || ch.Star > 5) faults.push_back(where + "Star outside 0..5");
        if (i > 0 && ch.Star < chapters[i - 1].Star) faults.push_back(where + "fewer stars than the chapter before");
        if (ch.Count != kCheckpointsPerChapter || ch.Count != perChapter[ch.ID])
            faults.push_back(where + "Count " + std::to_string(ch.Count) + " and " + std::to_string(perChapter[ch.ID]) +
                             " checkpoints; expected " + std::to_string(kCheckpointsPerChapter) + " of each");
        // The ID is appended to the fixed prefix, so chapter 311 needs TXT_NO_60311.
        if (ch.Lang != "TXT_NO_60" + std::to_string(ch.ID)) faults.push_back(where + "Lang is not TXT_NO_60" + std::to_string(ch.ID));
    }
}

void checkLinks(const std::vector<ChapterRecord>& chapters, const std::vector<CheckpointRecord>& checkpoints,
                std::vector<std::string>& faults) {
    std::set<int> chapterIds;
    for (const auto& ch : chapters) chapterIds.insert(ch.ID);
    if (checkpoints.size() != kChapters * kCheckpointsPerChapter)
        faults.push_back("G00301: expected " + std::to_string(kChapters * kCheckpointsPerChapter) + " checkpoints");
    if (!checkpoints.empty() && (checkpoints.front().Row != 5 || checkpoints.back().Row != kMaxSize))
        faults.push_back("G00301: boards must grow from 5 x 5 to " + std::to_string(kMaxSize) + " x " + std::to_string(kMaxSize));
    std::set<int> closed;  // chapters whose run of checkpoints has ended
    for (std::size_t i = 0; i < checkpoints.size(); ++i) {
        const auto& cp = checkpoints[i];
        const std::string where = "checkpoint " + std::to_string(cp.ID) + ": ";
        const bool last = i + 1 == checkpoints.size();
        // ID and Level both follow from the position. With a first ID of 30001, the record at
        // index 4 must have ID 30005 and Level 5.
        if (cp.ID != kFirstCheckpointId + static_cast<int>(i))
            faults.push_back(where + "expected ID " + std::to_string(kFirstCheckpointId + static_cast<int>(i)));
        if (cp.Level != static_cast<int>(i) + 1) faults.push_back(where + "Level is not its position " + std::to_string(i + 1));
        // The last checkpoint has no successor and must point to itself.
        if (cp.Next != (last ? cp.ID : checkpoints[i + 1].ID))
            faults.push_back(where + "Next is not " + (last ? std::string("itself") : "the following checkpoint"));
        if (!chapterIds.count(cp.G003)) faults.push_back(where + "chapter " + std::to_string(cp.G003) + " does not exist");
        // A chapter is closed as soon as the next record names another one. For chapters 311, 312,
        // 311 the second record closes 311, so the third is reported.
        if (i > 0 && cp.G003 != checkpoints[i - 1].G003) closed.insert(checkpoints[i - 1].G003);
        if (closed.count(cp.G003)) faults.push_back(where + "the checkpoints of its chapter are not consecutive");
        // Equal values pass here and in the Row check below; just a drop is a fault.
        if (i > 0 && cp.Award < checkpoints[i - 1].Award) faults.push_back(where + "Award lower than the checkpoint before");
        if (cp.Award <= 0) faults.push_back(where + "Award is not positive");
        if (i > 0 && cp.Row < checkpoints[i - 1].Row) faults.push_back(where + "board smaller than the checkpoint before");
    }
}

// The board of one record: its text, the hint's order, and exactly one
// solution. Faults are prefixed with `where`.
template <class Record>
std::optional<Solution> readBoard(const Record& rec, const std::string& where, std::vector<std::string>& faults) {
    // Everything below takes Row as the side length, so a board with a different Col is not read
    // at all.
    if (rec.Row != rec.Col) {
        faults.push_back(where + "board is not square");
        return std::nullopt;
    }
    // Too many colours is reported without stopping, so the other checks on this board still run.
    if (rec.Target > kMaxGameColours)
        faults.push_back(where + std::to_string(rec.Target) + " colours; the game shows " + std::to_string(kMaxGameColours));
    std::string error;
    const auto pairs = parseMaps(rec.Maps, error);
    // The second step runs only if the first succeeded, so error holds the message of whichever
    // one failed.
    auto sol = pairs ? linesFromPairs(rec.Row, rec.Target, *pairs, error) : std::nullopt;
    if (!sol) {
        faults.push_back(where + error);
        return std::nullopt;
    }
    const Grid grid(rec.Row);
    // A bad hint order does not spoil the lines themselves, so the solution is still returned and
    // can be proven unique.
    for (std::size_t k = 0; k < sol->lines.size(); ++k)
        if (!hintOrderIsChain(grid, sol->lines[k]))
            faults.push_back(where + "the hint would draw colour " + std::to_string(k + 1) + " out of order");
    return sol;
}

bool proveUnique(const Solution& sol, const std::string& where, std::vector<std::string>& faults) {
    Solver solver(sol.board());
    // A limit of 2 is enough, since a second solution already disproves uniqueness and further
    // ones would add nothing.
    const int found = solver.count(2);
    if (found != 1) faults.push_back(where + (found ? "more than one solution" : "no solution"));
    return found == 1;
}

// What a generated board was chosen by: not dull and, when `lookAhead`,
// a look-ahead within `maxBranches` (returned).
std::optional<LookAhead> checkPlayable(const Solution& sol, long maxBranches, bool lookAhead, const std::string& where,
                                       std::vector<std::string>& faults) {
    if (isDull(measureDullness(sol), sol.size)) faults.push_back(where + "dull (short lines, side-by-side runs or one long line)");
    if (!lookAhead) return std::nullopt;
    const auto look = measureLookAhead(sol.board(), maxBranches);
    // A board over its limit is reported here and returns no value, so the order check within the
    // chapter passes over it.
    if (!look) faults.push_back(where + "needs more look-ahead than its limit of " + std::to_string(maxBranches) + " branch points");
    return look;
}

// What checkBoards asks of a board beyond its text and uniqueness: its
// look-ahead limit (negative: not a generated board) and whether to measure it.
struct Playability {
    long maxBranches = -1;
    bool measure = false;
};

// Checks every record's board on `jobs` threads; faults in record order.
// `playability(i)` says what record i must keep to; returns the look-ahead
// of each board measured.
template <class Record, class Plan>
std::vector<std::optional<LookAhead>> checkBoards(const std::vector<Record>& records, const char* kind, const Checks& checks,
                                                  Validation& v, Plan&& playability) {
    // Each record has its own slot in these vectors, so the threads need no lock. proven holds
    // char because vector<bool> packs its elements into shared words, where writes to neighbours
    // would race.
    std::vector<std::vector<std::string>> faults(records.size());
    std::vector<char> proven(records.size(), 0);
    std::vector<std::optional<LookAhead>> looks(records.size());
    parallelFor(static_cast<int>(records.size()), checks.jobs, [&](int i) {
        const auto at = static_cast<std::size_t>(i);
        const auto& rec = records[at];
        const std::string where = std::string(kind) + " " + std::to_string(rec.ID) + ": ";
        const auto sol = readBoard(rec, where, faults[at]);
        // An unreadable board has no lines to work on; its fault is already recorded and it counts
        // as not proven.
        if (!sol) return;
        if (checks.prove) proven[at] = proveUnique(*sol, where, faults[at]);
        const Playability p = playability(i);
        if (p.maxBranches >= 0) looks[at] = checkPlayable(*sol, p.maxBranches, p.measure, where, faults[at]);
        // The tutorial check takes a CheckpointRecord, so the call must not be compiled for the
        // daily records.
        if constexpr (std::is_same_v<Record, CheckpointRecord>)
            if (rec.ID == kFirstCheckpointId) checkFirstLesson(rec, *sol, faults[at]);
    });
    // Merged after the threads are done, which makes the fault order independent of their timing.
    for (std::size_t i = 0; i < records.size(); ++i) {
        v.boardsProven += proven[i];
        v.faults.insert(v.faults.end(), faults[i].begin(), faults[i].end());
    }
    return looks;
}

// The test for a positive value comes first because a modulo by 0 is undefined. With every = 5,
// indexes 0, 5 and 10 are measured.
bool measured(int index, int every) { return every > 0 && index % every == 0; }

}  // namespace

Validation validateTables(const std::vector<ChapterRecord>& chapters, const std::vector<CheckpointRecord>& checkpoints,
                          const Checks& checks) {
    Validation v;
    checkChapters(chapters, checkpoints, v.faults);
    checkLinks(chapters, checkpoints, v.faults);
    std::map<int, ChapterPlan> plans;
    for (const ChapterPlan& p : generatedChapters()) plans[p.record.ID] = p;
    // Called from several threads, which is fine as long as plans is only read once the loop above
    // has filled it. The pointer refers to the map's own element.
    auto planOf = [&](const CheckpointRecord& cp) -> const ChapterPlan* {
        const auto it = plans.find(cp.G003);
        return it == plans.end() ? nullptr : &it->second;
    };
    const auto looks = checkBoards(checkpoints, "checkpoint", checks, v, [&](int i) {
        const CheckpointRecord& cp = checkpoints[static_cast<std::size_t>(i)];
        const ChapterPlan* plan = planOf(cp);
        // A chapter without a plan gets the default limit of -1, which skips both the dullness and
        // the look-ahead checks.
        if (!plan) return Playability{};
        // The index counts from the chapter's own first checkpoint, so sampling starts afresh in
        // each planned chapter.
        return Playability{plan->maxBranches, measured(cp.ID - plan->firstCheckpoint, checks.lookAheadEvery)};
    });
    // Easier first within a chapter, over the boards measured.
    const LookAhead* before = nullptr;
    for (std::size_t i = 0; i < checkpoints.size(); ++i) {
        // The order holds within one chapter only; the first board of the next may be easier
        // again.
        if (i > 0 && checkpoints[i].G003 != checkpoints[i - 1].G003) before = nullptr;
        // Boards without a measurement leave before as it is, so the boards on either side of them
        // are compared with each other.
        if (!looks[i]) continue;
        if (before && easier(*looks[i], *before))
            v.faults.push_back("checkpoint " + std::to_string(checkpoints[i].ID) + ": easier (" + std::to_string(looks[i]->branches) +
                               " branch points) than a checkpoint before it in its chapter (" + std::to_string(before->branches) + ")");
        // Set even after a fault, so each board is compared with the last one measured, not with
        // the hardest so far. The pointer stays valid because looks is not resized.
        before = &*looks[i];
    }
    return v;
}

Validation validateDaily(const std::vector<DailyRecord>& days, const Checks& checks) {
    Validation v;
    const std::vector<DayPlan> plan = dailyPlan();
    if (days.size() != plan.size())
        v.faults.push_back("Daily: " + std::to_string(days.size()) + " days; expected " + std::to_string(plan.size()) + ", " +
                           std::to_string(kFirstDay) + " to " + std::to_string(kLastDay));
    // The shorter length keeps both indexes in range when the day counts differ, so the days
    // present are still checked.
    for (std::size_t i = 0; i < std::min(days.size(), plan.size()); ++i) {
        const std::string where = "day " + std::to_string(days[i].ID) + ": ";
        if (days[i].ID != plan[i].date) {
            v.faults.push_back(where + "expected the date " + std::to_string(plan[i].date));
            // One missing day shifts each later record against the plan. Stopping at the first
            // mismatch gives one useful fault instead of one per remaining day.
            break;
        }
        if (days[i].Row != plan[i].shape.size)
            v.faults.push_back(where + "a " + std::to_string(days[i].Row) + " x " + std::to_string(days[i].Row) +
                               " board; its day of the week has " + std::to_string(plan[i].shape.size) + " x " +
                               std::to_string(plan[i].shape.size));
    }
    checkBoards(days, "day", checks, v, [&](int i) {
        const int date = days[static_cast<std::size_t>(i)].ID;
        // A date outside the planned range has no day plan to ask for, so its board is checked for
        // text and uniqueness only.
        if (date < kFirstDay || date > kLastDay) return Playability{};
        // The limit comes from the record's own date, not its position, so a shifted table still
        // gets the right limits. Sampling goes by position.
        return Playability{dayPlan(date).maxBranches, measured(i, checks.lookAheadEvery)};
    });
    return v;
}

}  // namespace g3gen
