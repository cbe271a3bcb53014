/*
 * Runs the script driver against a headless app and checks what it returns, what it prints and how
 * many frames it takes. The fixture builds a small scene whose handlers record clicks and drags. A
 * test feeds it a whole script through run, which yields an exit status and numbered errors in
 * err, or one line through exec, which yields the error text, empty on success. Query commands
 * print JSON to out, which printed reads back. The commands of one test share the app, so frame
 * counts, clock and scene changes add up.
 */
#include "engine/automation/Driver.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/app/AppServices.h"
#include "engine/automation/DriverCommand.h"
#include "engine/core/Clock.h"
#include "engine/host/DesktopHost.h"
#include "engine/render/Renderer.h"
#include "engine/res/Prefabs.h"
#include "engine/res/Resources.h"
#include "engine/scene/Button.h"
#include "engine/scene/Image.h"
#include "engine/scene/PointerEvents.h"
#include "engine/scene/Text.h"
#include "engine/store/KeyValueStore.h"
#include "unit/engine/app/HeadlessApp.h"

namespace engine {
namespace {

// Shows a node once `frames` frames have run.
struct ShowLater : Behaviour {
    // Set both fields before the first update. frames has to start above 0: it is lowered before
    // the test, so the default 0 becomes -1 and the target stays hidden.
    NodeHandle target;
    int frames = 0;
    void update(float) override {
        if (--frames == 0) target->setActive(true);
    }
};

struct BackCounter : Behaviour {
    // Counts the frames that report a release, so a flag still set in a second frame would push it
    // past 1.
    int releases = 0;
    void update(float) override { releases += Application::current()->backReleased(); }
};

// A small scene: a button, a label, a hidden node, a drag pad.
class DriverTest : public testing::HeadlessAppTest {
protected:
    // Positions are node centres, so the button covers x 0 to 200 and y 160 to 240, and the pad x
    // -300 to 300 and y -500 to -300. The tap and drag coordinates in the tests depend on these
    // areas, and the tree test on the order in which the three children are added.
    void SetUp() override {
        HeadlessAppTest::SetUp();
        Node& button = root().addChild("btn_ok");
        button.setPosition({100, 200});
        button.setSize({200, 80});
        button.add<Image>(Color::rgb(0xff0000));
        button.add<Button>().onClick.add([this] { ++clicks; });
        Node& label = button.addChild("txt");
        label.setSize({200, 80});
        label.add<Text>("OK");

        Node& hidden = root().addChild("later");
        hidden.setActive(false);
        hidden.setPosition({-100, -300});

        Node& pad = root().addChild("pad");
        pad.setPosition({0, -400});
        pad.setSize({600, 200});
        pad.add<Image>(Color::rgb(0x0000ff));
        auto& events = pad.add<PointerEvents>();
        events.onBeginDragEvent.add([this](const PointerEvent& e) { drags.push_back(e.pressPosition); });
        events.onDragEvent.add([this](const PointerEvent& e) { drags.push_back(e.position); });
        events.onEndDragEvent.add([this](const PointerEvent& e) { dragEnd = e.position; });
    }

    // Runs a script; returns the exit status.
    int run(const std::string& script) {
        std::istringstream in(script);
        Driver driver(app(), out, err);
        return driver.run(in);
    }
    std::string exec(const std::string& line) {
        // Each call makes a new Driver, so nothing the driver itself holds lasts from one exec to
        // the next. A line that does not parse fails the EXPECT here, so exec suits only bad
        // commands that parse and are then refused.
        auto parsed = parseDriverLine(line);
        EXPECT_TRUE(parsed.ok()) << line;
        Driver driver(app(), out, err);
        return driver.execute(parsed.command);
    }
    std::vector<nlohmann::json> printed() const {
        std::vector<nlohmann::json> values;
        // Parses all of out so far, one JSON value per line, so results are indexed in command
        // order. A test that wants only later output clears out first.
        std::istringstream lines(out.str());
        for (std::string l; std::getline(lines, l);) values.push_back(nlohmann::json::parse(l));
        return values;
    }

    std::ostringstream out, err;
    int clicks = 0;
    std::vector<Vec2> drags;
    // Stays (0, 0) until a drag ends, which lets a test tell that the pointer is still down.
    Vec2 dragEnd{};
};

TEST_F(DriverTest, ScriptEndsWithZeroOrStopsWithTwoAtTheFirstFailure) {
    EXPECT_EQ(run("# setup\n\nframes 2\n"), Driver::kExitOk);
    EXPECT_EQ(app().frameCount(), 2u);

    EXPECT_EQ(run("frames 1\ntap missing\nframes 5\n"), Driver::kExitFailed);
    EXPECT_EQ(app().frameCount(), 3u);  // nothing after the failing line ran
    EXPECT_EQ(err.str(), "line 2: tap: no active node \"missing\"\n");
    EXPECT_TRUE(out.str().empty());
}

TEST_F(DriverTest, AnErrorInsideTheGameFailsTheCommandWithItsMessage) {
    // The exception leaves the prefab while open is running. The driver has to turn it into the
    // command's error, with line and command name in front, and still stop the script.
    Prefabs::add("Prefabs/DriverTestBroken", [](Node&) -> Node& {
        throw ResourceError("missing resource \"Config/Nothing\"");
    });
    EXPECT_EQ(run("frames 1\nopen Prefabs/DriverTestBroken\nframes 1\n"), Driver::kExitFailed);
    EXPECT_EQ(err.str(), "line 2: open: missing resource \"Config/Nothing\"\n");
    EXPECT_EQ(app().frameCount(), 1u);
}

TEST_F(DriverTest, CommandsThatRunFrames) {
    struct Case {
        const char* line;
        std::uint64_t frames;
    };
    // Time turns into frames at 60 a second: 0.5 s is 30, and 0.01 s, only 0.6 of a frame, still
    // runs 1. A tap is a press frame and a release frame. A drag puts its N moves between them, so
    // N = 3 gives 1 + 3 + 1 = 5, and the 12 without N means a default of 10 moves.
    const Case cases[] = {
        {"frames 0", 0}, {"frames 3", 3}, {"wait 0.5", 30}, {"wait 0.01", 1}, {"wait 0", 0},
        {"until btn_ok", 0},  // already there: no frame
        {"tap btn_ok", 2}, {"tap-at 0 0", 2}, {"back", 2},
        {"drag 0 0 10 10", 12}, {"drag 0 0 10 10 3", 5}, {"drag-node btn_ok pad 1", 3},
    };
    for (const Case& c : cases) {
        const auto before = app().frameCount();
        EXPECT_EQ(exec(c.line), "") << c.line;
        EXPECT_EQ(app().frameCount() - before, c.frames) << c.line;
    }
}

TEST_F(DriverTest, UntilWaitsForTheNodeOrFailsAfterItsTime) {
    // The waker counts down inside the frames that until itself runs. It shows the node in the
    // 5th, and until stops right there. The second wait finds nothing and uses up its 0.5 s, which
    // is 30 frames.
    auto& later = root().addChild("waker").add<ShowLater>();
    later.target = *root().find("later");
    later.frames = 5;
    EXPECT_EQ(exec("until later"), "");
    EXPECT_EQ(app().frameCount(), 5u);

    EXPECT_EQ(exec("until never_there 0.5"), "until: no active node \"never_there\" after 0.5 s");
    EXPECT_EQ(app().frameCount(), 5u + 30u);
}

TEST_F(DriverTest, TapHitsTheNodeCentreAndOnlyActiveNodes) {
    EXPECT_EQ(exec("tap btn_ok"), "");
    EXPECT_EQ(exec("tap-at 100 200"), "");
    EXPECT_EQ(exec("tap-at 250 200"), "");  // right of the button
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(exec("tap later"), "tap: no active node \"later\"");
}

TEST_F(DriverTest, DragMovesInEvenStepsAndEndsAtTheTarget) {
    // Four steps over 400 units move 100 at a time: x = -100, 0, 100, 200.
    EXPECT_EQ(exec("drag -200 -400 200 -400 4"), "");
    // The press point, then moves past the drag threshold.
    ASSERT_FALSE(drags.empty());
    EXPECT_EQ(drags.front(), Vec2(-200, -400));
    EXPECT_EQ(drags.back(), Vec2(200, -400));
    EXPECT_EQ(dragEnd, Vec2(200, -400));

    drags.clear();
    // Goes from the pad's centre (0, -400) to the button's (100, 200). The release lands on the
    // button, which is what gives the click check below its point.
    EXPECT_EQ(exec("drag-node pad btn_ok 2"), "");
    EXPECT_EQ(dragEnd, Vec2(100, 200));
    EXPECT_EQ(clicks, 0);  // a drag is no click
}

// A drag held between commands, so that a script can look at the screen
// while the finger is still down.
TEST_F(DriverTest, HoldKeepsThePointerDownUntilRelease) {
    // One Driver serves the whole test, because the held pointer must last from hold to release.
    // The local run hides the fixture's and returns the error of a single command instead of an
    // exit status.
    Driver driver(app(), out, err);
    auto run = [&](const std::string& line) { return driver.execute(parseDriverLine(line).command); };
    EXPECT_EQ(run("hold -200 -400 200 -400 4"), "");
    EXPECT_EQ(app().frameCount(), 5u);  // the press and four moves
    ASSERT_FALSE(drags.empty());
    EXPECT_EQ(drags.back(), Vec2(200, -400));
    EXPECT_EQ(run("frames 5"), "");
    EXPECT_EQ(dragEnd, Vec2{}) << "the pointer came up";
    EXPECT_EQ(run("tap btn_ok"), "tap: the pointer is held (release it first)");
    EXPECT_EQ(run("hold 0 0 1 1"), "hold: the pointer is held (release it first)");
    EXPECT_EQ(run("release"), "");
    // 5 frames for hold, 5 for frames and 1 for the release. The two refused commands added none
    // and left the drag intact, so it still ends at (200, -400).
    EXPECT_EQ(app().frameCount(), 11u);
    EXPECT_EQ(dragEnd, Vec2(200, -400));
    EXPECT_EQ(run("release"), "release: no pointer is held");
    EXPECT_EQ(clicks, 0);
}

TEST_F(DriverTest, BackKeyIsReleasedInOneFrame) {
    auto& counter = root().addChild("counter").add<BackCounter>();
    EXPECT_EQ(exec("back"), "");
    EXPECT_EQ(exec("frames 3"), "");
    EXPECT_EQ(counter.releases, 1);
}

TEST_F(DriverTest, OpenBuildsAScreenResourceUnderTheRoot) {
    Prefabs::add("Prefabs/DriverTestScreen", [](Node& parent) -> Node& {
        Node& n = parent.addChild("driver_test_screen");
        n.add<Text>("opened");
        return n;
    });
    EXPECT_EQ(exec("open Prefabs/DriverTestScreen"), "");
    Node* screen = app().scene().findActive("driver_test_screen");
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->parent(), &root());
    EXPECT_EQ(exec("open Prefabs/Nothing"), "open: no resource \"Prefabs/Nothing\"");
}

TEST_F(DriverTest, ClockIsSetAndMovedWithoutRunningFrames) {
    Clock& clock = app().appServices().clock();
    EXPECT_EQ(exec("clock \"2024-12-31 23:59:30\""), "");
    EXPECT_EQ(clock.now().formatDateTime(), "2024-12-31 23:59:30");
    // 45 s after 23:59:30 is 00:00:15 on the next day, here across the year end, and -86400 goes
    // one whole day back.
    EXPECT_EQ(exec("clock+ 45"), "");
    EXPECT_EQ(clock.now().formatDateTime(), "2025-01-01 00:00:15");
    EXPECT_EQ(exec("clock+ -86400"), "");
    EXPECT_EQ(clock.now().formatDateTime(), "2024-12-31 00:00:15");
    EXPECT_EQ(app().frameCount(), 0u);
    // Frames move the clock too: the 60 frames of one second carry it from :15 to :16.
    EXPECT_EQ(exec("wait 1"), "");
    EXPECT_EQ(clock.now().formatDateTime(), "2024-12-31 00:00:16");
}

TEST_F(DriverTest, HostCommandsSetTheDesktopHost) {
    DesktopHost& host = app().appServices().host();
    // Each setting gets two different values in turn, so a command that changed nothing would fail
    // one of the checks.
    EXPECT_EQ(exec("host video none"), "");
    EXPECT_FALSE(host.videoReady());
    EXPECT_EQ(exec("host video ready"), "");
    EXPECT_TRUE(host.videoReady());
    EXPECT_EQ(exec("host answer never"), "");
    EXPECT_EQ(host.videoAnswer(), DesktopHost::VideoAnswer::Never);
    EXPECT_EQ(exec("host answer simulate"), "");
    EXPECT_EQ(host.videoAnswer(), DesktopHost::VideoAnswer::Simulate);
}

TEST_F(DriverTest, AppCommandsRaiseTheLifecycleNotificationsWithoutRunningFrames) {
    std::vector<std::string> seen;
    app().onPause.add([&] { seen.push_back("pause"); });
    app().onResume.add([&] { seen.push_back("resume"); });
    app().onFocus.add([&](bool on) { seen.push_back(on ? "focus" : "blur"); });
    for (const char* line : {"app pause", "app resume", "app blur", "app focus"}) EXPECT_EQ(exec(line), "") << line;
    EXPECT_EQ(seen, (std::vector<std::string>{"pause", "resume", "blur", "focus"}));
    EXPECT_EQ(app().frameCount(), 0u);
}

TEST_F(DriverTest, StorePrintsEveryKeyWithItsKind) {
    KeyValueStore& store = app().appServices().store();
    store.setInt("LocalData_Gem", 240);
    store.setFloat("LocalData_Volume", 0.5f);
    store.setString("LocalData_Timer", "2024-03-05");
    EXPECT_EQ(exec("store"), "");
    auto values = printed();
    ASSERT_EQ(values.size(), 1u);
    // 0.5 is exact as a float, so it equals the parsed double. A value such as 0.1f would not.
    EXPECT_EQ(values[0], nlohmann::json::parse(R"({"LocalData_Gem":240,"LocalData_Volume":0.5,"LocalData_Timer":"2024-03-05"})"));
    // nlohmann::json compares 240 and 240.0 as equal, so the comparison above cannot show that an
    // int is printed as an int.
    EXPECT_TRUE(values[0]["LocalData_Gem"].is_number_integer());
}

TEST_F(DriverTest, TreeAndTextShowTheScene) {
    EXPECT_EQ(exec("tree btn_ok"), "");
    EXPECT_EQ(exec("text txt"), "");
    EXPECT_EQ(exec("tree"), "");
    auto values = printed();
    ASSERT_EQ(values.size(), 3u);
    EXPECT_EQ(values[0], nlohmann::json::parse(R"({"name":"btn_ok","active":true,"rect":[100,200,200,80],
        "children":[{"name":"txt","active":true,"rect":[100,200,200,80],"text":"OK","children":[]}]})"));
    EXPECT_EQ(values[1], "OK");
    const auto& top = values[2]["children"];
    ASSERT_EQ(top.size(), 3u);
    EXPECT_EQ(top[1]["name"], "later");
    EXPECT_EQ(top[1]["active"], false);  // hidden nodes are listed, marked inactive
    EXPECT_FALSE(top[1].contains("text"));

    root().find("btn_ok")->setRotation(90);
    root().find("pad")->destroy();
    // Drops the three earlier results, so that values[0] and values[1] are the two trees printed
    // next.
    out.str("");
    EXPECT_EQ(exec("tree btn_ok"), "");
    EXPECT_EQ(exec("tree"), "");
    values = printed();
    EXPECT_EQ(values[0]["rect"], nlohmann::json::parse("[100,200,80,200]"));  // bounds of the turned node
    EXPECT_EQ(values[1]["children"].size(), 2u);  // destroyed this frame: left out

    // The label below the button does show text, but the command looks only at the named node.
    EXPECT_EQ(exec("text btn_ok"), "text: node \"btn_ok\" shows no text");
    EXPECT_EQ(exec("tree later"), "tree: no active node \"later\"");
}

TEST_F(DriverTest, ScreenshotWritesThePicture) {
    const auto file = dataDir() / "shots" / "frame.png";
    EXPECT_EQ(exec("screenshot " + file.string()), "");
    ASSERT_TRUE(std::filesystem::exists(file));
    std::ifstream in(file, std::ios::binary);
    // A PNG file starts with 8 signature bytes, of which the 2nd to 4th spell PNG. The colours are
    // checked through the renderer below, not decoded from the file.
    char magic[8] = {};
    in.read(magic, 8);
    EXPECT_EQ(std::string(magic + 1, 3), "PNG");
    // The button draws red at its centre (design (100, 200)).
    const Vec2 px = app().renderer().designToPixel({100, 200});
    const Color c = app().renderer().readPixel(static_cast<int>(px.x), static_cast<int>(px.y));
    EXPECT_GT(c.r, 0.9f);
    EXPECT_LT(c.b, 0.1f);

    // /proc takes no new directories, even from root, so the write fails whoever runs the tests.
    EXPECT_EQ(exec("screenshot /proc/no/such/dir/x.png"), "screenshot: cannot write \"/proc/no/such/dir/x.png\"");
}

TEST_F(DriverTest, QuitRunsTheQuitNotificationsAndEndsTheScript) {
    int quits = 0;
    app().onQuit.add([&] { ++quits; });
    // Both lines after quit would show if they ran: the first in the frame count, the second by
    // turning the status into kExitFailed.
    EXPECT_EQ(run("quit\nframes 10\ntap missing\n"), Driver::kExitOk);
    EXPECT_EQ(quits, 1);
    EXPECT_EQ(app().frameCount(), 0u);
}

TEST_F(DriverTest, KillEndsTheProcessAtOnce) {
    app().appServices().store().setInt("LocalData_Gem", 5);
    // EXPECT_EXIT runs the statement in a child process, so only that process ends and its exit
    // code can be checked.
    EXPECT_EXIT(exec("kill"), ::testing::ExitedWithCode(0), "");
}

TEST_F(DriverTest, MalformedCommandsFailWithTheirReason) {
    struct Case {
        const char* line;
        const char* reason;
    };
    // These lines all parse, so the errors come from execute. The limit 1892160000 is 60 frames x
    // 86400 s x 365 days. A count too large for an integer is reported like text that is no whole
    // number, and a bad S fails until even though btn_ok is already active.
    const Case cases[] = {
        {"jump 3", "unknown command \"jump\""},
        {"frames", "usage: frames N"},
        {"frames 1 2", "usage: frames N"},
        {"frames -1", "frames: N must be a whole number >= 0, got \"-1\""},
        {"frames 1.5", "frames: N must be a whole number >= 0, got \"1.5\""},
        // Without a bound a typo ran frames for ever (wait had one).
        {"frames 1892160001", "frames: N must be at most 1892160000 (a year), got 1892160001"},
        {"frames 99999999999999999999", "frames: N must be a whole number >= 0, got \"99999999999999999999\""},
        {"drag 0 0 1 1 1892160001", "drag: N must be a whole number >= 1"},
        {"clock+ 1e300", "clock+: S must be within a century, got 1e300"},
        {"wait soon", "wait: S must be a number >= 0, got \"soon\""},
        {"until btn_ok x", "until: S must be a number >= 0, got \"x\""},
        {"tap-at 1 y", "tap-at: X and Y must be numbers"},
        {"drag 0 0 1 1 0", "drag: N must be a whole number >= 1"},
        {"drag-node btn_ok nowhere", "drag-node: no active node \"nowhere\""},
        {"hold 0 0 a 1", "hold: X1 Y1 X2 Y2 must be numbers"},
        {"hold 0 0 1 1 0", "hold: N must be a whole number >= 1"},
        {"release", "release: no pointer is held"},
        {"clock tomorrow", "clock: expected \"YYYY-MM-DD HH:MM:SS\", got \"tomorrow\""},
        {"clock+ a", "clock+: S must be a number, got \"a\""},
        {"host video maybe", "host video: expected ready or none, got \"maybe\""},
        {"host answer later", "host answer: expected instant, simulate or never, got \"later\""},
        {"host volume up", "usage: host video ready|none | host answer instant|simulate|never"},
        {"app sleep", "usage: app pause|resume|blur|focus"},
        {"store all", "usage: store"},
        {"text", "usage: text NAME"},
    };
    for (const Case& c : cases) EXPECT_EQ(exec(c.line), c.reason) << c.line;
    // Arguments are checked before anything runs: drag and hold with a bad N do not even get to
    // the press frame.
    EXPECT_EQ(app().frameCount(), 0u);
}

}  // namespace
}  // namespace engine
