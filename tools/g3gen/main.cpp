// g3gen: makes and checks the game-3 chapter and checkpoint tables.
//
//   g3gen generate [--seed N] [--out DIR]   write DIR/G003.json and DIR/G00301.json
//   g3gen validate [--dir DIR]              check both tables; exit status 1 on any fault
//   g3gen board --id ID [--seed N]          regenerate one checkpoint's board and print it
//   g3gen count [--limit N] FILE|-          count the solutions of a board given as text
//   g3gen hard --size N [--colours K] [--seed N] [--budget B]
//                                           make a hard unique board and print it as text
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>

#include "BoardText.h"
#include "Campaign.h"
#include "Generator.h"
#include "MapText.h"
#include "Rng.h"
#include "Solver.h"
#include "Validator.h"

using namespace g3gen;

namespace {

// Returns the exit status as well as printing, so a caller can end with "return usage()". Status 2
// marks a bad command line, while 1 is kept for a run that failed.
int usage() {
    std::cerr << "usage: g3gen generate [--seed N] [--out DIR]\n"
                 "       g3gen validate [--dir DIR]\n"
                 "       g3gen board --id ID [--seed N]\n"
                 "       g3gen count [--limit N] FILE|-\n"
                 "       g3gen hard --size N [--colours K] [--seed N] [--budget B]\n";
    return 2;
}

std::string readAll(std::istream& in) {
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Binary mode hands over the bytes as stored, line endings included. A file that cannot be opened
// throws: count() turns that into status 2, and main() turns it into status 1 for the other modes.
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path);
    return readAll(in);
}

void writeFile(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
    // Flushing here brings out a write error, such as a full disk, while it can still be reported;
    // the stream's destructor would drop it. A failed open ends here too, since the stream is then
    // already in a failed state.
    if (!out.flush()) throw std::runtime_error("cannot write " + path);
}

void printBoard(const Solution& sol) {
    const auto colours = sol.colours();
    for (int r = 0; r < sol.size; ++r) {
        for (int c = 0; c < sol.size; ++c) std::printf("%3d", colours[static_cast<std::size_t>(r * sol.size + c)]);
        std::printf("\n");
    }
}

// The steady clock is not moved by changes to the system time, so a long run still reports a true
// duration.
double secondsSince(std::chrono::steady_clock::time_point t0) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

int generate(std::uint64_t seed, const std::string& dir) {
    const auto t0 = std::chrono::steady_clock::now();
    const Campaign set = generateCampaign(seed, [&](const CheckpointPlan& p, const Solution& s) {
        std::printf("%d  %dx%d  %2zu colours  %.1f s\n", p.id, s.size, s.size, s.lines.size(), secondsSince(t0));
        // Without the flush, progress sent to a pipe or file would sit in the buffer and appear in
        // bursts.
        std::fflush(stdout);
    });
    // Both tables are written only after the whole set exists, so an exception during generation
    // leaves the files of an earlier run untouched.
    writeFile(dir + "/G003.json", writeChapters(set.chapters));
    writeFile(dir + "/G00301.json", writeCheckpoints(set.checkpoints));
    std::printf("wrote %zu chapters and %zu checkpoints to %s in %.1f s (seed %llu)\n", set.chapters.size(),
                set.checkpoints.size(), dir.c_str(), secondsSince(t0), static_cast<unsigned long long>(seed));
    return 0;
}

int validate(const std::string& dir) {
    const auto t0 = std::chrono::steady_clock::now();
    const auto chapters = readChapters(readFile(dir + "/G003.json"));
    const auto checkpoints = readCheckpoints(readFile(dir + "/G00301.json"));
    const Validation v = validateTables(chapters, checkpoints);
    // Faults go to stderr and the summary below to stdout, so the two can be redirected
    // separately.
    for (const auto& f : v.faults) std::cerr << "fault: " << f << "\n";
    std::printf("%zu chapters, %zu checkpoints, %d boards proven unique, %zu faults, %.2f s\n", chapters.size(),
                checkpoints.size(), v.boardsProven, v.faults.size(), secondsSince(t0));
    return v.faults.empty() ? 0 : 1;
}

int board(int id, std::uint64_t seed) {
    for (const CheckpointPlan& p : checkpointPlan()) {
        if (p.id != id) continue;
        // Makes the same choice as generateCampaign(): the first checkpoint is the fixed lesson,
        // whatever the seed, and the others use the planned shape with a seed derived from the ID.
        // The same set seed therefore gives the same board as the full run.
        const auto sol = id == kFirstCheckpointId ? std::optional<Solution>(firstLesson())
                                                  : Generator::generate(p.shape, boardSeed(seed, id));
        if (!sol) throw std::runtime_error("no unique board found");
        printBoard(*sol);
        std::printf("%s\n", encodeMaps(*sol).c_str());
        return 0;
    }
    std::cerr << "no checkpoint " << id << "\n";
    return 1;
}

// A board of `colours` colours (default size * size / 8) made fewer by
// Generator::harden within `budget` solver runs.
int hard(int size, std::map<std::string, std::string>& opts, std::uint64_t seed) {
    // Integer division rounds the default down: size 9 gives 81 / 8 = 10 colours, size 5 gives 25
    // / 8 = 3.
    const int colours = opts.count("--colours") ? std::stoi(opts["--colours"]) : size * size / 8;
    const int budget = opts.count("--budget") ? std::stoi(opts["--budget"]) : 600;
    const auto t0 = std::chrono::steady_clock::now();
    // Passing the same number as both colour limits makes the generator follow each extra cut with
    // a join, so the starting board has exactly this many colours.
    const auto sol = Generator::generate({size, colours, colours}, seed);
    if (!sol) throw std::runtime_error("no unique board found");
    // The derived seed gives hardening a random sequence of its own, still fixed by --seed, so the
    // whole result can be repeated.
    const Solution hardened = Generator::harden(*sol, Rng::derive(seed, 1), budget);
    // Only the board goes to stdout, and the statistics go to stderr, so the output can be piped
    // straight into "g3gen count -".
    std::cout << boardText(hardened.board());
    std::fprintf(stderr, "%d x %d, %zu colours (from %d), seed %llu, %.1f s\n", size, size, hardened.lines.size(), colours,
                 static_cast<unsigned long long>(seed), secondsSince(t0));
    return 0;
}

// Exit status 2 for a board that cannot be read, as for a bad command line.
int count(int argc, char** argv) {
    // Two is the smallest limit that tells a unique board from one with several solutions.
    int limit = 2;
    std::string path;
    for (int i = 2; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--limit" && i + 1 < argc) {
            const std::string n = argv[++i];
            std::size_t used = 0;
            try {
                // stoi stops quietly at the first character it cannot use, so the number of
                // characters used is kept: "12x" converts to 12 with 2 of 3 used and is refused
                // below.
                limit = std::stoi(n, &used);
            } catch (const std::exception&) {
                used = 0;
            }
            if (used != n.size() || limit < 1) {
                std::cerr << "g3gen: --limit takes a positive whole number, not \"" << n << "\"\n";
                return 2;
            }
        } else if (path.empty() && (arg == "-" || arg.rfind("--", 0) != 0)) {
            // A lone "-" stands for standard input and is accepted although it starts with a dash;
            // a name that starts with "--" is taken for an option.
            path = arg;
        } else {
            // Reached by an unknown option, a second path, or --limit as the last argument with no
            // value after it.
            return usage();
        }
    }
    if (path.empty()) return usage();
    std::string text;
    try {
        text = path == "-" ? readAll(std::cin) : readFile(path);
    } catch (const std::exception& e) {
        std::cerr << "g3gen: " << e.what() << "\n";
        return 2;
    }
    std::string error;
    const auto board = parseBoardText(text, error);
    if (!board) {
        std::cerr << (path == "-" ? "<stdin>" : path) << ": " << error << "\n";
        return 2;
    }
    const auto t0 = std::chrono::steady_clock::now();
    Solver solver(*board);
    // The result must be read together with the limit: 2 with limit 2 means at least two
    // solutions, not exactly two.
    const int found = solver.count(limit);
    std::printf("%d solution%s (limit %d) in %.3f ms\n", found, found == 1 ? "" : "s", limit, 1e3 * secondsSince(t0));
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return usage();
    const std::string mode = argv[1];
    // Must come before the options are paired up, because count takes a bare path that would upset
    // the pairing.
    if (mode == "count") return count(argc, argv);
    std::map<std::string, std::string> opts;
    // Arguments are taken two at a time as name and value; when a name is repeated, the last value
    // wins.
    for (int i = 2; i + 1 < argc; i += 2) opts[argv[i]] = argv[i + 1];
    // An odd number of arguments after the mode means a name without its value, which the loop
    // above has skipped.
    if ((argc - 2) % 2) return usage();
    try {
        // Converted inside the try block, so text that is not a number ends in a message and
        // status 1.
        const std::uint64_t seed = opts.count("--seed") ? std::stoull(opts["--seed"]) : kDefaultSeed;
        if (mode == "generate") return generate(seed, opts.count("--out") ? opts["--out"] : ".");
        if (mode == "validate") return validate(opts.count("--dir") ? opts["--dir"] : ".");
        if (mode == "board" && opts.count("--id")) return board(std::stoi(opts["--id"]), seed);
        if (mode == "hard" && opts.count("--size")) return hard(std::stoi(opts["--size"]), opts, seed);
    } catch (const std::exception& e) {
        std::cerr << "g3gen: " << e.what() << "\n";
        return 1;
    }
    // Unknown modes arrive here, and so do board without --id and hard without --size.
    return usage();
}
