/*
 * Turns stored board records into Markdown tables of their measures. Both report functions follow
 * one path: measureAll() rebuilds and measures the records on several threads, the results are
 * grouped in a std::map by chapter or weekday, and row() condenses each group into one table line
 * below header(). The grouping pairs measured[i] with record i, so results must keep the order of
 * the records.
 */
#include "Report.h"

#include <algorithm>
#include <cstdio>
#include <map>

#include "Daily.h"
#include "MapText.h"
#include "Measures.h"
#include "Parallel.h"

namespace g3gen {

namespace {

struct Measured {
    int size = 0, colours = 0;
    Dullness dull;
    LookAhead look;
};

template <class Record>
std::vector<Measured> measureAll(const std::vector<Record>& records, int jobs) {
    std::vector<Measured> out(records.size());
    parallelFor(static_cast<int>(records.size()), jobs, [&](int i) {
        const Record& r = records[static_cast<std::size_t>(i)];
        std::string error;
        const auto pairs = parseMaps(r.Maps, error);
        const auto sol = pairs ? linesFromPairs(r.Row, r.Target, *pairs, error) : std::nullopt;
        // The slot keeps its defaults instead of being dropped, so later indices still line up
        // with the records.
        if (!sol) return;
        Measured& m = out[static_cast<std::size_t>(i)];
        m.size = r.Row;
        m.colours = r.Target;
        m.dull = measureDullness(*sol);
        m.look = *measureLookAhead(sol->board(), -1);
    });
    return out;
}

// The eight columns must stay in step with the format string in row(); the %s takes the title of
// the first column.
const char* kHeader =
    "| %s | size | colours | forced at start (median) | branch points (median / most) | short lines | longest "
    "side-by-side run | longest line |\n|---|---|---|---|---|---|---|---|\n";

// Takes the group by value because it sorts it. The group must not be empty; the callers' maps
// create one only when adding a board to it.
std::string row(const std::string& name, std::vector<Measured> group) {
    auto by = [&](auto key) {
        std::sort(group.begin(), group.end(), [&](const Measured& a, const Measured& b) { return key(a) < key(b); });
    };
    by([](const Measured& m) { return m.look.forced; });
    // For an even count this is the upper of the two middle values: 1, 3, 8, 20 gives 8.
    const double forced = group[group.size() / 2].look.forced;
    by([](const Measured& m) { return m.look.branches; });
    // back() is the largest value only because the group was sorted by branches just before.
    const long median = group[group.size() / 2].look.branches, most = group.back().look.branches;
    int minC = 99, maxC = 0, run = 0;
    double shortShare = 0, longest = 0;
    for (const Measured& m : group) {
        minC = std::min(minC, m.colours);
        maxC = std::max(maxC, m.colours);
        run = std::max(run, m.dull.parallelRun);
        // Summing shares already divided by the group size gives the mean, with each board
        // weighing the same however many lines it has.
        shortShare += m.dull.shortLines / static_cast<double>(group.size());
        longest = std::max(longest, m.dull.longestLine);
    }
    char buf[256];
    const std::string colours = minC == maxC ? std::to_string(minC) : std::to_string(minC) + "-" + std::to_string(maxC);
    // The size comes from a single board, so a group is expected to share one size. Shares are
    // scaled for print: 0.25 becomes 25 %.
    std::snprintf(buf, sizeof buf, "| %s | %d | %s | %.0f %% | %ld / %ld | %.0f %% | %d | %.0f %% |\n", name.c_str(),
                  group.front().size, colours.c_str(), 100 * forced, median, most, 100 * shortShare, run, 100 * longest);
    return buf;
}

std::string header(const char* first) {
    char buf[512];
    std::snprintf(buf, sizeof buf, kHeader, first);
    return buf;
}

}  // namespace

std::string chapterReport(const std::vector<CheckpointRecord>& checkpoints, int jobs) {
    const auto measured = measureAll(checkpoints, jobs);
    std::map<int, std::vector<Measured>> byChapter;
    for (std::size_t i = 0; i < checkpoints.size(); ++i) byChapter[checkpoints[i].G003].push_back(measured[i]);
    std::string out = header("chapter");
    for (const auto& [chapter, group] : byChapter) out += row(std::to_string(chapter), group);
    return out;
}

std::string dailyReport(const std::vector<DailyRecord>& days, int jobs) {
    static const char* names[7] = {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"};
    const auto measured = measureAll(days, jobs);
    std::map<int, std::vector<Measured>> byWeekday;
    // The weekday later indexes names, so dayPlan() has to give 0 for Monday up to 6 for Sunday;
    // the map then lists the days in that order.
    for (std::size_t i = 0; i < days.size(); ++i) byWeekday[dayPlan(days[i].ID).weekday].push_back(measured[i]);
    std::string out = header("day");
    for (const auto& [weekday, group] : byWeekday) out += row(names[weekday], group);
    return out;
}

}  // namespace g3gen
