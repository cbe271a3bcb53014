/*
 * Checks how frame times are collected and reported, from single figures up to the written file.
 * FrameTimes answers quantiles approximately and the maximum exactly. FrameStats keeps such times
 * for each phase twice over: for the span since the last report, which takeSinceLast() closes, and
 * for the whole run. The later tests read the same figures through the driver's stats command,
 * which reports a span, and through the file an Application writes when it quits, which covers the
 * run.
 */
#include "engine/app/FrameStats.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/app/Application.h"
#include "engine/automation/Driver.h"
#include "engine/automation/DriverCommand.h"
#include "engine/core/Log.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Scene.h"
#include "unit/engine/app/HeadlessApp.h"

namespace engine {
namespace {

TEST(FrameTimes, QuantilesAreWithinTheBucketWidthAndTheMaximumIsExact) {
    struct Case {
        const char* what;
        std::vector<std::pair<int, double>> samples;  // how many of which time (ms)
        double p50, p99, max;
    };
    // Of 100 sorted samples p99 is the 99th: with 99 fast frames it is still 0.1, with 98 it is
    // already 50. In the same way p50 of the half and half case is the 50th sample, 0.2.
    const Case cases[] = {
        {"one time", {{100, 1.0}}, 1.0, 1.0, 1.0},
        {"one slow frame in a hundred stays out of p99", {{99, 0.1}, {1, 50}}, 0.1, 0.1, 50},
        {"two slow frames in a hundred are p99", {{98, 0.1}, {2, 50}}, 0.1, 50, 50},
        {"half and half", {{50, 0.2}, {50, 8}}, 0.2, 8, 8},
        {"longer than a minute", {{3, 90'000}}, 90'000, 90'000, 90'000},
    };
    for (const Case& c : cases) {
        FrameTimes t;
        for (const auto& [n, ms] : c.samples)
            for (int i = 0; i < n; ++i) t.add(ms);
        // The tolerance is relative, 2 % of the expected value: 0.002 ms at 0.1 ms, but 1 ms at 50
        // ms.
        EXPECT_NEAR(t.quantile(0.5), c.p50, c.p50 * 0.02) << c.what;
        EXPECT_NEAR(t.quantile(0.99), c.p99, c.p99 * 0.02) << c.what;
        EXPECT_DOUBLE_EQ(t.max(), c.max) << c.what;
    }
    // Without samples the answers are 0, so a report on an empty span needs no special case.
    FrameTimes empty;
    EXPECT_EQ(empty.quantile(0.99), 0);
    EXPECT_EQ(empty.max(), 0);
}

TEST(FrameStats, EachSpanStartsAfterTheLastOneWhileTheWholeRunIsKept) {
    FrameStats stats;
    // The fourth figure is the draw time and the last the whole frame, here the sum of the other
    // four.
    for (int i = 0; i < 10; ++i) stats.add({1, 2, 3, 4, 10});
    auto first = stats.takeSinceLast();
    EXPECT_EQ(first["frames"], 10);
    EXPECT_NEAR(first["draw"]["p50"].get<double>(), 4, 0.08);
    EXPECT_EQ(first["frame"]["max"], 10);

    stats.add({0, 0, 0, 0, 20});
    auto second = stats.takeSinceLast();
    // The count shows that the span was restarted; the maximum of 20 would be the same over all
    // eleven frames.
    EXPECT_EQ(second["frames"], 1);
    EXPECT_EQ(second["frame"]["max"], 20);
    EXPECT_EQ(stats.takeSinceLast()["frames"], 0);
    // Taking spans leaves the run's totals alone: 10 + 1 frames.
    EXPECT_EQ(stats.sinceStart()["frames"], 11);
    EXPECT_EQ(stats.sinceStart()["frame"]["max"], 20);
}

// Spends at least 2 ms of CPU time in every update.
struct Busy : Behaviour {
    void update(float) override {
        CpuStopwatch watch;
        // Spins because sleeping uses no CPU time. Each lap gives the time since the one before,
        // so the laps are added up.
        for (double spent = 0; spent < 2;) spent += watch.lap();
    }
};

using FrameStatsApp = testing::HeadlessAppTest;

TEST_F(FrameStatsApp, DriverStatsReportTheFramesSinceTheLastReportByPhase) {
    root().addChild("busy").add<Busy>();
    std::ostringstream out, err;
    Driver driver(app(), out, err);
    // The second stats follows with no frame in between, so its line must report an empty span.
    std::istringstream script("frames 5\nstats\nstats\n");
    ASSERT_EQ(driver.run(script), Driver::kExitOk) << err.str();
    std::istringstream lines(out.str());
    std::string first, second;
    std::getline(lines, first);
    std::getline(lines, second);
    const auto a = nlohmann::json::parse(first), b = nlohmann::json::parse(second);
    EXPECT_EQ(a["frames"], 5);
    EXPECT_GE(a["update"]["p50"].get<double>(), 2.0);  // the busy update is counted as update time
    // The 2 ms burnt in update must not be charged to another phase.
    EXPECT_LT(a["tweens"]["p99"].get<double>(), 2.0);
    EXPECT_LT(a["hit_tests"]["p99"].get<double>(), 2.0);
    EXPECT_GE(a["frame"]["max"].get<double>(), a["update"]["max"].get<double>());
    for (const char* phase : {"update", "tweens", "hit_tests", "draw", "frame"}) {
        // Quantiles are approximate but the maximum is exact, so the order has to hold even when
        // all samples are nearly equal.
        EXPECT_LE(a[phase]["p50"].get<double>(), a[phase]["p99"].get<double>()) << phase;
        EXPECT_LE(a[phase]["p99"].get<double>(), a[phase]["max"].get<double>()) << phase;
    }
    EXPECT_EQ(b["frames"], 0);
}

TEST(FrameStatsFile, IsWrittenAtQuitWithTheWholeRun) {
    Log::setQuiet(true);
    // The process id keeps test processes running side by side out of each other's folder.
    const auto dir = std::filesystem::temp_directory_path() / ("td-stats-test-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    AppOptions o;
    o.headless = true;
    o.dataDir = dir / "data";
    o.assets = TD_ASSET_DIR;
    o.statsFile = dir / "stats.json";
    {
        // Lives in a block of its own, so it is destroyed before the file is read and the folder
        // removed.
        Application app(o);
        for (int i = 0; i < 7; ++i) app.fixedFrame();
        EXPECT_FALSE(std::filesystem::exists(*o.statsFile));
        app.quit();
    }
    std::ifstream in(*o.statsFile);
    ASSERT_TRUE(in) << "no statistics file";
    EXPECT_EQ(nlohmann::json::parse(in)["frames"], 7);
    std::filesystem::remove_all(dir);
    Log::setQuiet(false);
}

}  // namespace
}  // namespace engine
