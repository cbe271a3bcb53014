// Start-up time of the real binary: from spawning `tessel-drop --headless`
// to the end of its first frame. The script runs one frame and then kills the
// process, so no shutdown work is counted. A fresh data folder each time
// measures a first start (the store is created); a reused one, a later start.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <unistd.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

const fs::path kBinary = fs::path(TD_ASSET_DIR).parent_path() / "tessel-drop";

// A scratch folder for the data folders and the script, removed at exit.
struct Scratch {
    fs::path dir = fs::temp_directory_path() / ("td-bench-startup-" + std::to_string(::getpid()));
    Scratch() {
        fs::create_directories(dir);
        std::ofstream(dir / "first-frame.txt") << "frames 1\nkill\n";
    }
    ~Scratch() {
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
};

const fs::path& scratch() {
    static const Scratch s;
    return s.dir;
}

bool runOnce(const fs::path& dataDir, bool sample) {
    std::vector<std::string> args = {kBinary.string(), "--headless", "--data-dir", dataDir.string(),
                                     "--seed", "1", "--script", (scratch() / "first-frame.txt").string()};
    if (sample) args.push_back("--sample");
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    int rc = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) return false;
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void startup(benchmark::State& state, bool sample, bool freshData) {
    const fs::path data = scratch() / (sample ? "data-sample" : "data-game");
    int run = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const fs::path dir = freshData ? data / std::to_string(run++) : data;
        state.ResumeTiming();
        if (!runOnce(dir, sample)) {
            state.SkipWithError("tessel-drop did not run its first frame");
            break;
        }
    }
}

void BM_StartupGameFirstStart(benchmark::State& s) { startup(s, false, true); }
void BM_StartupGameLaterStart(benchmark::State& s) { startup(s, false, false); }
void BM_StartupSample(benchmark::State& s) { startup(s, true, false); }

BENCHMARK(BM_StartupGameFirstStart)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);
BENCHMARK(BM_StartupGameLaterStart)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);
BENCHMARK(BM_StartupSample)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);

}  // namespace
