// g3gen: makes and checks the game-3 tables (chapters, checkpoints, daily puzzle).
//
//   g3gen generate [--seed N] [--out DIR] [--jobs J]  keep chapters 301-310 of DIR's tables, generate the rest
//                                                     and the daily puzzle; write DIR/G003.json, G00301.json, Daily.json
//   g3gen validate [--dir DIR] [--jobs J] [--look-ahead-every N]
//                                                     check the three tables; exit status 1 on any fault
//   g3gen repair [--dir DIR] [--seed N] [--jobs J]     re-sort (or remake) generated chapters and days whose
//                                                     boards no longer keep to their measures
//   g3gen report [--dir DIR] [--jobs J]               the boards' measures per chapter and day of the week (Markdown)
//   g3gen board --id ID [--seed N] [--jobs J]         regenerate one generated checkpoint's board and print it
//   g3gen daily --date YYYYMMDD [--seed N]            regenerate one day's board and print it
//   g3gen count [--limit N] FILE|-                    count the solutions of boards given as text
//   g3gen hard --size N [--colours K] [--seed N] [--budget B]
//                                                     make a hard unique board and print it as text
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>

#include "BoardText.h"
#include "Campaign.h"
#include "Daily.h"
#include "MapText.h"
#include "Measures.h"
#include "Parallel.h"
#include "Report.h"
#include "Rng.h"
#include "Solver.h"
#include "Validator.h"

using namespace g3gen;

namespace {

// Returns the exit status 2 so that callers can write "return usage()"; status 1 is kept for
// faults in the tables and for work that failed.
int usage() {
    std::cerr << "usage: g3gen generate [--seed N] [--out DIR] [--jobs J]\n"
                 "       g3gen validate [--dir DIR] [--jobs J] [--look-ahead-every N]\n"
                 "       g3gen repair [--dir DIR] [--seed N] [--jobs J]\n"
                 "       g3gen report [--dir DIR] [--jobs J]\n"
                 "       g3gen board --id ID [--seed N] [--jobs J]\n"
                 "       g3gen daily --date YYYYMMDD [--seed N]\n"
                 "       g3gen count [--limit N] FILE|-\n"
                 "       g3gen hard --size N [--colours K] [--seed N] [--budget B]\n";
    return 2;
}

// An empty stream gives an empty string: the insertion then only sets a fail bit on s, which
// nobody reads.
std::string readAll(std::istream& in) {
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path);
    return readAll(in);
}

// A file that could not be opened is caught by the same test as a failed write, since output to it
// fails too. The flush comes before the test because the last bytes may still sit in the buffer,
// and the destructor would lose their error silently.
void writeFile(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
    if (!out.flush()) throw std::runtime_error("cannot write " + path);
}

// Prints the solved grid, cell (r, c) being entry r * size + c, then the same board as text that
// "count" can read, then its encoded Maps.
void printBoard(const Solution& sol) {
    const auto colours = sol.colours();
    for (int r = 0; r < sol.size; ++r) {
        for (int c = 0; c < sol.size; ++c) std::printf("%3d", colours[static_cast<std::size_t>(r * sol.size + c)]);
        std::printf("\n");
    }
    std::printf("%s%s\n", boardText(sol.board()).c_str(), encodeMaps(sol).c_str());
}

double secondsSince(std::chrono::steady_clock::time_point t0) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

// The contents of a table directory; daily stays empty when readTables is told to leave it out.
struct Tables {
    Campaign campaign;
    std::vector<DailyRecord> daily;
};

Tables readTables(const std::string& dir, bool withDaily) {
    Tables t;
    t.campaign.chapters = readChapters(readFile(dir + "/G003.json"));
    t.campaign.checkpoints = readCheckpoints(readFile(dir + "/G00301.json"));
    if (withDaily) t.daily = readDaily(readFile(dir + "/Daily.json"));
    return t;
}

// All boards are made before the first file is written, so a failure while generating leaves the
// old tables as they were. The chapters to keep are read from the same directory the result goes
// to, so that directory must already hold both chapter tables; Daily.json need not exist.
int generate(std::uint64_t seed, const std::string& dir, int jobs) {
    const auto t0 = std::chrono::steady_clock::now();
    const Tables shipped = readTables(dir, false);
    // Called with a chapter's boards to show progress; it prints the branches of the first and
    // last board, so the list must not be empty.
    const Campaign set = generateCampaign(seed, shipped.campaign, jobs, [&](const ChapterPlan& p, const std::vector<Playable>& boards) {
        std::printf("chapter %d  %dx%d  %2d colours  branches %ld..%ld  %.0f s\n", p.record.ID, p.shape.size, p.shape.size,
                    p.shape.colours, boards.front().look.branches, boards.back().look.branches, secondsSince(t0));
        // Without the flush, progress sent to a pipe or a file would sit in the buffer during a
        // long run.
        std::fflush(stdout);
    });
    const std::vector<DailyRecord> daily = generateDaily(seed, jobs);
    writeFile(dir + "/G003.json", writeChapters(set.chapters));
    writeFile(dir + "/G00301.json", writeCheckpoints(set.checkpoints));
    writeFile(dir + "/Daily.json", writeDaily(daily));
    std::printf("wrote %zu chapters, %zu checkpoints and %zu days to %s in %.0f s (seed %llu)\n", set.chapters.size(),
                set.checkpoints.size(), daily.size(), dir.c_str(), secondsSince(t0), static_cast<unsigned long long>(seed));
    return 0;
}

int validate(const std::string& dir, int jobs, int lookAheadEvery) {
    const auto t0 = std::chrono::steady_clock::now();
    const Tables t = readTables(dir, true);
    Checks checks;
    checks.jobs = jobs;
    checks.lookAheadEvery = lookAheadEvery;
    Validation v = validateTables(t.campaign.chapters, t.campaign.checkpoints, checks);
    const Validation d = validateDaily(t.daily, checks);
    // The daily faults join the others, so one list decides the printed total and the exit status.
    v.faults.insert(v.faults.end(), d.faults.begin(), d.faults.end());
    for (const auto& f : v.faults) std::cerr << "fault: " << f << "\n";
    std::printf("%zu chapters, %zu checkpoints, %zu days, %d boards proven unique, %zu faults, %.2f s\n",
                t.campaign.chapters.size(), t.campaign.checkpoints.size(), t.daily.size(), v.boardsProven + d.boardsProven,
                v.faults.size(), secondsSince(t0));
    return v.faults.empty() ? 0 : 1;
}

// Brings the generated boards of DIR's tables back to what they were chosen
// by, as measured now: a chapter whose boards all keep to its limits is put
// easier first again; a chapter with a board past them is made again, as is
// a day whose board is.
int repair(const std::string& dir, std::uint64_t seed, int jobs) {
    // Everything below changes only this copy. The files are written at the very end, so an
    // exception on the way leaves them untouched.
    Tables t = readTables(dir, true);
    // Rebuilds the solved board from a record's stored Maps. It is generic because checkpoint and
    // daily records share the fields it reads. A record that cannot be rebuilt stops the repair
    // with its ID in the message, rather than counting as a board to replace.
    auto solutionOf = [](const auto& rec) {
        std::string error;
        const auto pairs = parseMaps(rec.Maps, error);
        const auto sol = pairs ? linesFromPairs(rec.Row, rec.Target, *pairs, error) : std::nullopt;
        if (!sol) throw std::runtime_error(std::to_string(rec.ID) + ": " + error);
        return *sol;
    };
    // Gives the look-ahead measure of a board that still qualifies, or nothing. Dullness is tested
    // first, which spares a dull board the look-ahead measurement.
    auto playable = [](const Solution& sol, long maxBranches) -> std::optional<LookAhead> {
        if (isDull(measureDullness(sol), sol.size)) return std::nullopt;
        return measureLookAhead(sol.board(), maxBranches);
    };
    for (const ChapterPlan& plan : generatedChapters()) {
        // Finds the chapter's records by position, not by searching: the table has to list its
        // checkpoints in ID order without gaps, starting at kFirstCheckpointId.
        const auto first = t.campaign.checkpoints.begin() + (plan.firstCheckpoint - kFirstCheckpointId);
        std::vector<Playable> boards(kCheckpointsPerChapter);
        // One char per board instead of vector<bool>, whose packed bits would make neighbouring
        // jobs write to the same byte. Each job touches only slot i of both vectors, so no lock is
        // needed.
        std::vector<char> kept(kCheckpointsPerChapter, 0);
        parallelFor(kCheckpointsPerChapter, jobs, [&](int i) {
            const Solution sol = solutionOf(*(first + i));
            if (const auto look = playable(sol, plan.maxBranches)) {
                boards[static_cast<std::size_t>(i)] = {sol, *look};
                kept[static_cast<std::size_t>(i)] = 1;
            }
        });
        const bool allKept = std::all_of(kept.begin(), kept.end(), [](char k) { return k != 0; });
        auto easierFirst = [](const Playable& a, const Playable& b) { return easier(a.look, b.look); };
        // A chapter already in order keeps its records exactly as read. The order is looked at
        // only when every board was kept, because a rejected board leaves an empty slot in boards.
        if (allKept && std::is_sorted(boards.begin(), boards.end(), easierFirst)) continue;
        // The stable sort leaves equally easy boards in their present order, so a repair moves no
        // more than it must. One rejected board is enough to replace the whole chapter, including
        // the boards that passed.
        if (allKept) std::stable_sort(boards.begin(), boards.end(), easierFirst);
        else boards = generateChapter(plan, seed, jobs);
        std::printf("chapter %d: %s\n", plan.record.ID, allKept ? "put easier first again" : "made again");
        for (int i = 0; i < kCheckpointsPerChapter; ++i) {
            const Solution& b = boards[static_cast<std::size_t>(i)].board;
            // Only the board's own fields are overwritten. The record keeps its ID and its place,
            // so the boards move between checkpoints and not the checkpoints themselves.
            CheckpointRecord& r = *(first + i);
            r.Row = r.Col = b.size;
            r.Target = static_cast<int>(b.lines.size());
            r.Maps = encodeMaps(b);
        }
    }
    // Marks the days made again, so they can be printed in table order once the jobs are done
    // instead of in whatever order the jobs finish.
    std::vector<char> replace(t.daily.size(), 0);
    parallelFor(static_cast<int>(t.daily.size()), jobs, [&](int i) {
        DailyRecord& r = t.daily[static_cast<std::size_t>(i)];
        // A day's ID doubles as its date: the "daily" mode passes its date to dayPlan in the same
        // way.
        const DayPlan day = dayPlan(r.ID);
        // Ends the job for this day only; its record stays as read.
        if (playable(solutionOf(r), day.maxBranches)) return;
        // The same call as in daily(), so "g3gen daily" with this date and seed asks for the same
        // board.
        const auto p = dailyBoard(day, seed);
        if (!p) throw std::runtime_error("day " + std::to_string(r.ID) + ": no playable board");
        r = {r.ID, p->board.size, p->board.size, static_cast<int>(p->board.lines.size()), encodeMaps(p->board)};
        replace[static_cast<std::size_t>(i)] = 1;
    });
    for (std::size_t i = 0; i < t.daily.size(); ++i)
        if (replace[i]) std::printf("day %d: made again\n", t.daily[i].ID);
    writeFile(dir + "/G00301.json", writeCheckpoints(t.campaign.checkpoints));
    writeFile(dir + "/Daily.json", writeDaily(t.daily));
    return 0;
}

int report(const std::string& dir, int jobs) {
    const Tables t = readTables(dir, true);
    std::cout << chapterReport(t.campaign.checkpoints, jobs) << "\n" << dailyReport(t.daily, jobs);
    return 0;
}

// Makes the whole chapter again to get at one board, because generateChapter returns its boards as
// a set. The seed must be the one the table was made with for the board to match.
int board(int id, std::uint64_t seed, int jobs) {
    for (const ChapterPlan& p : generatedChapters()) {
        // The checkpoint's place in this chapter, 0 for its first; an ID of another chapter falls
        // outside the range and the search goes on.
        const int index = id - p.firstCheckpoint;
        if (index < 0 || index >= kCheckpointsPerChapter) continue;
        const auto boards = generateChapter(p, seed, jobs);
        printBoard(boards[static_cast<std::size_t>(index)].board);
        return 0;
    }
    // Reached for the kept checkpoints, which have no plan to regenerate from, and for IDs beyond
    // the last generated chapter.
    std::cerr << "no generated checkpoint " << id << " (30001-" << kFirstCheckpointId + kKeptCheckpoints - 1
              << " are kept as shipped)\n";
    return 1;
}

int daily(int date, std::uint64_t seed) {
    const auto p = dailyBoard(dayPlan(date), seed);
    if (!p) throw std::runtime_error("no playable board");
    printBoard(p->board);
    return 0;
}

// A board of `colours` colours (default size * size / 8) made fewer by
// Generator::harden within `budget` solver runs.
int hard(int size, std::map<std::string, std::string>& opts, std::uint64_t seed) {
    // Integer division rounds the default down: size 10 gives 100 / 8 = 12 colours. Boards smaller
    // than 3 x 3 would get 0, so they need --colours.
    const int colours = opts.count("--colours") ? std::stoi(opts["--colours"]) : size * size / 8;
    const int budget = opts.count("--budget") ? std::stoi(opts["--budget"]) : 600;
    const auto t0 = std::chrono::steady_clock::now();
    const auto sol = Generator::generate({size, colours}, seed);
    if (!sol) throw std::runtime_error("no unique board found");
    // Hardening draws on a seed derived from the user's, so one --seed value governs both steps.
    const Solution hardened = Generator::harden(*sol, Rng::derive(seed, 1), budget);
    // Only the board goes to standard output and the figures go to standard error, so the result
    // can be piped straight into "g3gen count -".
    std::cout << boardText(hardened.board());
    std::fprintf(stderr, "%d x %d, %zu colours (from %d), seed %llu, %.1f s\n", size, size, hardened.lines.size(), colours,
                 static_cast<unsigned long long>(seed), secondsSince(t0));
    return 0;
}

// Exit status 2 for a board that cannot be read, as for a bad command line.
int count(int argc, char** argv) {
    // Two is enough to tell a board with a unique solution from one with several.
    int limit = 2;
    std::string path;
    for (int i = 2; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--limit" && i + 1 < argc) {
            const std::string n = argv[++i];
            std::size_t used = 0;
            try {
                // stoi stops at the first character it cannot use: "12x" gives 12 with used at 2,
                // which differs from the length 3 and is refused below.
                limit = std::stoi(n, &used);
            } catch (const std::exception&) {
                // A number too large for int lands here; 0 cannot match its length, so it gets the
                // same message.
                used = 0;
            }
            if (used != n.size() || limit < 1) {
                std::cerr << "g3gen: --limit takes a positive whole number, not \"" << n << "\"\n";
                return 2;
            }
        } else if (path.empty() && (arg == "-" || arg.rfind("--", 0) != 0)) {
            path = arg;
        } else {
            // A second path, an unknown option and a --limit with no value after it all end here.
            return usage();
        }
    }
    if (path.empty()) return usage();
    std::string text;
    // main calls count outside its own try block, so read errors have to be caught here, where
    // they also get status 2 instead of 1.
    try {
        text = path == "-" ? readAll(std::cin) : readFile(path);
    } catch (const std::exception& e) {
        std::cerr << "g3gen: " << e.what() << "\n";
        return 2;
    }
    std::string error;
    // All boards are parsed before any is solved, so one bad board means no counts are printed.
    const auto boards = parseBoardTexts(text, error);
    if (!boards) {
        std::cerr << (path == "-" ? "<stdin>" : path) << ": " << error << "\n";
        return 2;
    }
    for (const Board& b : *boards) {
        // The time includes building the solver, not just the search.
        const auto t0 = std::chrono::steady_clock::now();
        Solver solver(b);
        const int found = solver.count(limit);
        // The limit is shown beside the count because a count equal to it may not be the full
        // number.
        std::printf("%d solution%s (limit %d) in %.3f ms\n", found, found == 1 ? "" : "s", limit, 1e3 * secondsSince(t0));
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return usage();
    const std::string mode = argv[1];
    // Handled before the options are paired up, since count takes a bare file name that would
    // upset the pairs.
    if (mode == "count") return count(argc, argv);
    std::map<std::string, std::string> opts;
    // Arguments are taken as name and value in turn; a name given twice keeps its last value. An
    // odd argument is left over by the loop and refused by the next line: "validate --dir" has
    // argc 3, and 3 - 2 is odd.
    for (int i = 2; i + 1 < argc; i += 2) opts[argv[i]] = argv[i + 1];
    if ((argc - 2) % 2) return usage();
    // Covers the number conversions as well as the work, so "--seed x" ends with a message and
    // status 1.
    try {
        const std::uint64_t seed = opts.count("--seed") ? std::stoull(opts["--seed"]) : kDefaultSeed;
        const int jobs = opts.count("--jobs") ? std::stoi(opts["--jobs"]) : 1;
        if (mode == "generate") return generate(seed, opts.count("--out") ? opts["--out"] : ".", jobs);
        if (mode == "validate")
            return validate(opts.count("--dir") ? opts["--dir"] : ".", jobs,
                            opts.count("--look-ahead-every") ? std::stoi(opts["--look-ahead-every"]) : 1);
        if (mode == "repair") return repair(opts.count("--dir") ? opts["--dir"] : ".", seed, jobs);
        if (mode == "report") return report(opts.count("--dir") ? opts["--dir"] : ".", jobs);
        if (mode == "board" && opts.count("--id")) return board(std::stoi(opts["--id"]), seed, jobs);
        if (mode == "daily" && opts.count("--date")) return daily(std::stoi(opts["--date"]), seed);
        if (mode == "hard" && opts.count("--size")) return hard(std::stoi(opts["--size"]), opts, seed);
    } catch (const std::exception& e) {
        std::cerr << "g3gen: " << e.what() << "\n";
        return 1;
    }
    // Reached for an unknown mode, and for board, daily or hard without the option each one
    // requires.
    return usage();
}
