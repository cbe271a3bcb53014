/*
 * Turns script lines into commands and carries them out against the application one frame at a
 * time. A line is parsed, looked up in a table and given to a handler, an ordinary function that
 * checks the arguments and returns a coroutine task, which suspends whenever it needs a frame. Two
 * loops drive these tasks: one runs a command's frames back to back, the other runs at most one
 * frame per call and keeps the unfinished task between calls. Both end each line in the same
 * report step, which sets the shared finished flag that stops them. Pointer commands also share
 * the held position, so a held pointer has to be released before another of them starts.
 */
#include "engine/automation/Driver.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <istream>
#include <optional>
#include <ostream>
#include <sstream>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/app/AppServices.h"
#include "engine/app/Application.h"
#include "engine/automation/DriverCommand.h"
#include "engine/automation/SceneJson.h"
#include "engine/core/Clock.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Decimal.h"
#include "engine/host/DesktopHost.h"
#include "engine/res/Prefabs.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/store/KeyValueStore.h"

namespace engine {

// A command's work across frames: a coroutine that suspends (co_yield
// NextFrame{}) where it needs the application to run one frame, and ends with
// "" or the reason it failed.
class Driver::Task {
public:
    struct NextFrame {};
    struct promise_type {
        std::string failure;
        Task get_return_object() { return Task(co::coroutine_handle<promise_type>::from_promise(*this)); }
        // The body runs as soon as the task is created, up to its first co_yield. Input queued
        // there is thus waiting before the first frame runs, and a task that never yields is
        // already done when its creator gets it.
        co::suspend_never initial_suspend() noexcept { return {}; }
        // Suspending at the end keeps the coroutine frame alive, so that done() and the failure
        // text can still be read; the Task's destructor then frees it.
        co::suspend_always final_suspend() noexcept { return {}; }
        co::suspend_always yield_value(NextFrame) noexcept { return {}; }
        void return_value(std::string reason) { failure = std::move(reason); }
        // Handlers are not coroutines themselves, so what they throw before returning a task
        // passes to the catch in run or pumpFrame and doesn't come here.
        void unhandled_exception() noexcept { std::terminate(); }  // the tasks only queue input
    };

    explicit Task(co::coroutine_handle<promise_type> h) : handle_(h) {}
    // Leaves the source with a null handle, so exactly one Task destroys the coroutine. A
    // moved-from Task may only be destroyed: the other methods need a live handle.
    Task(Task&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    Task& operator=(Task&&) = delete;
    ~Task() {
        if (handle_) handle_.destroy();
    }

    bool wantsFrame() const { return !handle_.done(); }
    // Valid only while wantsFrame() is true, since resuming a finished coroutine is undefined
    // behaviour.
    void frameRan() { handle_.resume(); }  // after the frame it asked for
    // The reference points into the coroutine frame, so copy the text before the Task is
    // destroyed.
    const std::string& failure() const { return handle_.promise().failure; }

private:
    co::coroutine_handle<promise_type> handle_;
};

// One row of the command table. The argument limits are checked before the handler is called, so a
// handler may index its first minArgs arguments without a check and must test the size for the
// optional ones.
struct Driver::Command {
    const char* name;
    std::size_t minArgs;
    std::size_t maxArgs;
    const char* usage;
    Task (Driver::*run)(const Args&);
};

namespace {

// Infinities and NaN are refused here, so callers need to check only the range.
std::optional<double> number(const std::string& s) {
    auto v = parseDecimal(s);
    if (!v || !std::isfinite(*v)) return std::nullopt;
    return v;
}

// The whole string has to be the number: "12x", "", " 5" and "+5" all give nothing, as does a
// value too large for long long. "-3" is accepted, so callers check the sign.
std::optional<long long> wholeNumber(const std::string& s) {
    long long v = 0;
    const char* end = s.data() + s.size();
    auto [p, ec] = std::from_chars(s.data(), end, v);
    if (ec != std::errc{} || p != end) return std::nullopt;
    return v;
}

// Any command runs at most a year of frames: a longer run is a typo, not a test.
constexpr double kLongestRun = 365.0 * 86400.0;
// 31,536,000 seconds times 60 gives a limit of 1,892,160,000 frames.
constexpr long long kMaxFrames = static_cast<long long>(kLongestRun * 60);
// The clock moves by at most a century at a time.
constexpr double kLongestClockShift = 100 * 365.25 * 86400.0;

// Whole frames that cover s seconds of game time; nothing for a negative or
// absurdly long time.
std::optional<long long> framesFor(double s) {
    if (s < 0 || s > kLongestRun) return std::nullopt;
    // The tiny subtraction absorbs rounding in the division: a quotient of 30.0000000001 stays 30
    // frames instead of becoming 31, while 30.2 still rounds up to 31. Zero seconds give zero
    // frames.
    return static_cast<long long>(std::ceil(s / Application::kFixedStep - 1e-9));
}

std::optional<Vec2> point(const std::string& x, const std::string& y) {
    auto px = number(x), py = number(y);
    if (!px || !py) return std::nullopt;
    return Vec2{static_cast<float>(*px), static_cast<float>(*py)};
}

// The optional move count of drag and drag-node (default 10).
std::optional<long long> moveCount(const std::vector<std::string>& a, std::size_t index) {
    auto n = a.size() > index ? wholeNumber(a[index]) : std::optional<long long>(10);
    // Zero must be refused because pressAndMove divides by the count.
    if (!n || *n < 1 || *n > kMaxFrames) return std::nullopt;
    return n;
}

std::string noNode(const std::string& name) { return "no active node \"" + name + "\""; }

Vec2 centre(const Node& n) { return n.worldRect().center(); }

}  // namespace

// Searches the table in order and returns null for an unknown name. The table is static, so the
// returned pointer stays valid after the call.
const Driver::Command* Driver::findCommand(const std::string& name) {
    static const Command commands[] = {
        {"frames", 1, 1, "frames N", &Driver::frames},
        {"wait", 1, 1, "wait S", &Driver::wait},
        {"until", 1, 2, "until NAME [S]", &Driver::until},
        {"tap", 1, 1, "tap NAME", &Driver::tap},
        {"tap-at", 2, 2, "tap-at X Y", &Driver::tapAt},
        {"drag", 4, 5, "drag X1 Y1 X2 Y2 [N]", &Driver::drag},
        {"drag-node", 2, 3, "drag-node NAME1 NAME2 [N]", &Driver::dragNode},
        {"hold", 4, 5, "hold X1 Y1 X2 Y2 [N]", &Driver::hold},
        {"release", 0, 0, "release", &Driver::release},
        {"back", 0, 0, "back", &Driver::back},
        {"open", 1, 1, "open RESOURCE", &Driver::open},
        {"clock", 1, 1, "clock \"YYYY-MM-DD HH:MM:SS\"", &Driver::clock},
        {"clock+", 1, 1, "clock+ S", &Driver::clockPlus},
        {"host", 2, 2, "host video ready|none | host answer instant|simulate|never", &Driver::host},
        {"app", 1, 1, "app pause|resume|blur|focus", &Driver::lifecycle},
        {"store", 0, 0, "store", &Driver::store},
        {"stats", 0, 0, "stats", &Driver::stats},
        {"tree", 0, 1, "tree [NAME]", &Driver::tree},
        {"text", 1, 1, "text NAME", &Driver::text},
        {"screenshot", 1, 1, "screenshot FILE", &Driver::screenshot},
        {"quit", 0, 0, "quit", &Driver::quit},
        {"kill", 0, 0, "kill", &Driver::kill},
    };
    for (const Command& c : commands)
        if (name == c.name) return &c;
    return nullptr;
}

Driver::Driver(Application& app, std::ostream& out, std::ostream& err) : app_(app), out_(out), err_(err) {}

// Defined here, where Task is a complete type, because destroying the unique_ptr to it needs the
// full definition.
Driver::~Driver() = default;

// Counts blank and comment lines too, so a reported number matches the line in the script. The
// finished flag is tested before reading, so nothing after a quit is consumed.
int Driver::run(std::istream& script) {
    std::string line;
    int lineNo = 0;
    while (!finished_ && std::getline(script, line)) {
        ++lineNo;
        DriverParse parsed = parseDriverLine(line);
        std::string reason;
        try {
            reason = parsed.ok() ? execute(parsed.command) : parsed.error;
        } catch (const std::exception& e) {
            // The game failed inside the command (a broken resource, say).
            reason = parsed.command.name + ": " + e.what();
        }
        if (!report(reason, lineNo)) return kExitFailed;
    }
    return kExitOk;
}

// A failure is handled before the quit check, so a command that fails while the application is
// quitting still sets the failed status.
bool Driver::report(const std::string& reason, int lineNo) {
    if (!reason.empty()) {
        err_ << "line " << lineNo << ": " << reason << std::endl;
        status_ = kExitFailed;
        finished_ = true;
        return false;
    }
    // The application quit while the script ran (window closed, back key): the run is over.
    if (app_.quitting()) finished_ = true;
    return true;
}

// Creating the task has already queued its first input, so each pass runs the frame that consumes
// it and then resumes the task. A tap takes two passes: press, frame, release, frame, done.
std::string Driver::execute(const DriverCommand& c) {
    Task task = start(c);
    while (task.wantsFrame()) {
        app_.fixedFrame();
        task.frameRan();
    }
    return task.failure();
}

Driver::Task Driver::start(const DriverCommand& c) {
    // A blank or comment line succeeds without running a frame.
    if (c.name.empty()) return result({});
    const Command* command = findCommand(c.name);
    if (!command) return result("unknown command \"" + c.name + "\"");
    if (c.args.size() < command->minArgs || c.args.size() > command->maxArgs)
        return result(std::string("usage: ") + command->usage);
    return (this->*command->run)(c.args);
}

// Text with line breaks becomes several script lines, each numbered separately when it starts. An
// empty string queues nothing.
void Driver::queueLine(std::string line) {
    std::istringstream lines(line);
    for (std::string l; std::getline(lines, l);) lines_.push_back(std::move(l));
}

// With two taps queued, the first call queues the press, runs a frame, queues the release and
// returns. The second call runs the release frame, finishes that tap, starts the next one so that
// its press is queued, and returns because its one frame is used up.
bool Driver::pumpFrame() {
    bool ranFrame = false;
    while (!finished_) {
        std::string reason;
        try {
            if (!task_) {
                if (lines_.empty()) return true;
                ++lineNo_;
                DriverParse parsed = parseDriverLine(lines_.front());
                lines_.pop_front();
                // Stored in a member before the command starts, since the task may outlast this
                // call and the catch below needs the name.
                command_ = std::move(parsed.command);
                task_ = std::make_unique<Task>(parsed.ok() ? start(*command_) : result(parsed.error));
            } else if (task_->wantsFrame()) {
                // The second request for a frame within one call ends it; the task stays in place
                // and goes on at the next call.
                if (ranFrame) return true;
                ranFrame = true;
                app_.fixedFrame();
                task_->frameRan();
            }
            if (task_->wantsFrame()) continue;
            reason = task_->failure();
        } catch (const std::exception& e) {
            reason = command_->name + ": " + e.what();
        }
        // The reason was copied out above, because this frees the coroutine that holds it. After
        // an exception it also drops whatever the task had left to do.
        task_.reset();
        // The return value isn't needed: a failure sets the finished flag, which ends the loop.
        report(reason, lineNo_);
    }
    return false;
}

// ---- helpers

Driver::Task Driver::result(std::string reason) { co_return reason; }

// Stops early, and successfully, when the application quits; report then ends the script.
Driver::Task Driver::runFrames(long long n) {
    for (long long i = 0; i < n && !app_.quitting(); ++i) co_yield Task::NextFrame{};
    co_return {};
}

// Looks before the first frame and again after the last, so a limit of 2 means three looks and two
// frames, and a node already active costs none. The strings are taken by value because the
// coroutine outlives the handler's call; the seconds serve only the message.
Driver::Task Driver::waitFor(std::string name, std::string seconds, long long maxFrames) {
    for (long long i = 0; !activeNode(name); ++i) {
        if (i >= maxFrames || app_.quitting()) co_return "until: " + noNode(name) + " after " + seconds + " s";
        co_yield Task::NextFrame{};
    }
    co_return {};
}

// Press and release get a frame each. The point is fixed beforehand, so a node that moves during
// the press isn't followed.
Driver::Task Driver::pressAndRelease(Vec2 p) {
    app_.input().queuePointer(PointerPhase::Down, p.x, p.y);
    co_yield Task::NextFrame{};
    app_.input().queuePointer(PointerPhase::Up, p.x, p.y);
    co_yield Task::NextFrame{};
    co_return {};
}

Driver::Task Driver::keyPressAndRelease(int keyCode) {
    app_.input().queueKey(keyCode, true);
    co_yield Task::NextFrame{};
    app_.input().queueKey(keyCode, false);
    co_yield Task::NextFrame{};
    co_return {};
}

Driver::Task Driver::pressAndMove(Vec2 from, Vec2 to, long long moves, bool release) {
    app_.input().queuePointer(PointerPhase::Down, from.x, from.y);
    co_yield Task::NextFrame{};
    for (long long i = 1; i <= moves; ++i) {
        // Counting from 1 makes the last move land on the end point: from x 0 to 100 in 4 moves
        // gives 25, 50, 75 and 100. With the press and a release that drag takes 6 frames.
        const Vec2 p = lerp(from, to, static_cast<float>(i) / static_cast<float>(moves));
        app_.input().queuePointer(PointerPhase::Move, p.x, p.y);
        co_yield Task::NextFrame{};
    }
    if (release) {
        app_.input().queuePointer(PointerPhase::Up, to.x, to.y);
        co_yield Task::NextFrame{};
    }
    co_return {};
}

Driver::Task Driver::releaseAt(Vec2 p) {
    app_.input().queuePointer(PointerPhase::Up, p.x, p.y);
    co_yield Task::NextFrame{};
    co_return {};
}

std::string Driver::heldError(const char* command) const {
    return held_ ? std::string(command) + ": the pointer is held (release it first)" : std::string();
}

// Null when there is no such node. Handlers take what they need from the node before any frame
// runs and don't keep the pointer.
const Node* Driver::activeNode(const std::string& name) const { return app_.scene().findActive(name); }

// Flushed line by line, so a program reading the output gets each answer without waiting for the
// buffer to fill.
void Driver::printLine(const std::string& json) { out_ << json << '\n' << std::flush; }

// ---- commands

Driver::Task Driver::frames(const Args& a) {
    auto n = wholeNumber(a[0]);
    if (!n || *n < 0) return result("frames: N must be a whole number >= 0, got \"" + a[0] + "\"");
    if (*n > kMaxFrames) return result("frames: N must be at most " + std::to_string(kMaxFrames) + " (a year), got " + a[0]);
    return runFrames(*n);
}

Driver::Task Driver::wait(const Args& a) {
    auto s = number(a[0]);
    auto n = s ? framesFor(*s) : std::nullopt;
    if (!n) return result("wait: S must be a number >= 0, got \"" + a[0] + "\"");
    return runFrames(*n);
}

Driver::Task Driver::until(const Args& a) {
    // The default is kept as text so that it takes the same parsing path and appears in the
    // timeout message.
    const std::string seconds = a.size() == 2 ? a[1] : "10";
    auto limit = number(seconds);
    auto maxFrames = limit ? framesFor(*limit) : std::nullopt;
    if (!maxFrames) return result("until: S must be a number >= 0, got \"" + seconds + "\"");
    return waitFor(a[0], seconds, *maxFrames);
}

Driver::Task Driver::tap(const Args& a) {
    if (auto e = heldError("tap"); !e.empty()) return result(e);
    const Node* n = activeNode(a[0]);
    if (!n) return result("tap: " + noNode(a[0]));
    return pressAndRelease(centre(*n));
}

Driver::Task Driver::tapAt(const Args& a) {
    if (auto e = heldError("tap-at"); !e.empty()) return result(e);
    auto p = point(a[0], a[1]);
    if (!p) return result("tap-at: X and Y must be numbers");
    return pressAndRelease(*p);
}

// Writes the outputs only once every argument has been checked; on failure the caller's values are
// unchanged.
std::string Driver::lineArgs(const char* command, const Args& a, Vec2& from, Vec2& to, long long& moves) const {
    if (auto e = heldError(command); !e.empty()) return e;
    auto p1 = point(a[0], a[1]), p2 = point(a[2], a[3]);
    if (!p1 || !p2) return std::string(command) + ": X1 Y1 X2 Y2 must be numbers";
    auto n = moveCount(a, 4);
    if (!n) return std::string(command) + ": N must be a whole number >= 1";
    from = *p1;
    to = *p2;
    moves = *n;
    return {};
}

Driver::Task Driver::drag(const Args& a) {
    Vec2 from, to;
    long long moves = 0;
    if (auto e = lineArgs("drag", a, from, to, moves); !e.empty()) return result(e);
    return pressAndMove(from, to, moves, true);
}

Driver::Task Driver::dragNode(const Args& a) {
    if (auto e = heldError("drag-node"); !e.empty()) return result(e);
    const Node* from = activeNode(a[0]);
    if (!from) return result("drag-node: " + noNode(a[0]));
    const Node* to = activeNode(a[1]);
    if (!to) return result("drag-node: " + noNode(a[1]));
    auto moves = moveCount(a, 2);
    if (!moves) return result("drag-node: N must be a whole number >= 1");
    return pressAndMove(centre(*from), centre(*to), *moves, true);
}

Driver::Task Driver::hold(const Args& a) {
    Vec2 from, to;
    long long moves = 0;
    if (auto e = lineArgs("hold", a, from, to, moves); !e.empty()) return result(e);
    // Set only after the arguments pass, so a rejected hold doesn't block later pointer commands.
    // It records the end point, where release lifts the pointer.
    held_ = to;
    return pressAndMove(from, to, moves, false);
}

Driver::Task Driver::release(const Args&) {
    if (!held_) return result("release: no pointer is held");
    // Copied first, since the reset below empties the optional.
    const Vec2 at = *held_;
    held_.reset();
    return releaseAt(at);
}

Driver::Task Driver::back(const Args&) { return keyPressAndRelease(kBackKeyCode); }

Driver::Task Driver::open(const Args& a) {
    // An unknown name becomes an ordinary failure reason here. The instance goes under the scene's
    // root and no frame runs in this command.
    if (!Prefabs::has(a[0])) return result("open: no resource \"" + a[0] + "\"");
    Prefabs::instantiate(a[0], app_.scene().root());
    return result({});
}

Driver::Task Driver::clock(const Args& a) {
    auto t = LocalTime::parse(a[0]);
    if (!t) return result("clock: expected \"YYYY-MM-DD HH:MM:SS\", got \"" + a[0] + "\"");
    app_.appServices().clock().set(*t);
    return result({});
}

Driver::Task Driver::clockPlus(const Args& a) {
    auto s = number(a[0]);
    if (!s) return result("clock+: S must be a number, got \"" + a[0] + "\"");
    // The limit applies in both directions, as a negative S moves the clock back.
    if (std::abs(*s) > kLongestClockShift) return result("clock+: S must be within a century, got " + a[0]);
    app_.appServices().clock().shift(*s);
    return result({});
}

// The application's lifecycle as the platform reports it: sent to the
// background and back, the window losing and regaining focus.
Driver::Task Driver::lifecycle(const Args& a) {
    if (a[0] == "pause") app_.pause();
    else if (a[0] == "resume") app_.resume();
    else if (a[0] == "blur") app_.setFocus(false);
    else if (a[0] == "focus") app_.setFocus(true);
    else return result(std::string("usage: ") + findCommand("app")->usage);
    return result({});
}

Driver::Task Driver::host(const Args& a) {
    DesktopHost& h = app_.appServices().host();
    if (a[0] == "video") {
        if (!h.setVideoReady(a[1])) return result("host video: expected ready or none, got \"" + a[1] + "\"");
    } else if (a[0] == "answer") {
        if (!h.setVideoAnswer(a[1])) return result("host answer: expected instant, simulate or never, got \"" + a[1] + "\"");
    } else {
        return result(std::string("usage: ") + findCommand("host")->usage);
    }
    return result({});
}

Driver::Task Driver::store(const Args&) {
    // An indent of -1 keeps the JSON on one line, and the replace handler substitutes invalid
    // UTF-8, where the default would throw and fail the command.
    printLine(app_.appServices().store().dump().dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
    return result({});
}

Driver::Task Driver::stats(const Args&) {
    printLine(app_.frameStats().takeSinceLast().dump());
    return result({});
}

Driver::Task Driver::tree(const Args& a) {
    // Without an argument the root is used, which can't be null, so the error below reads a[0]
    // only when a name was given.
    const Node* n = a.empty() ? &app_.scene().root() : activeNode(a[0]);
    if (!n) return result("tree: " + noNode(a[0]));
    printLine(nodeToJson(*n).dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace));
    return result({});
}

Driver::Task Driver::text(const Args& a) {
    const Node* n = activeNode(a[0]);
    if (!n) return result("text: " + noNode(a[0]));
    auto shown = shownText(*n);
    if (!shown) return result("text: node \"" + a[0] + "\" shows no text");
    // Printed as a JSON string, so line breaks and quotes in the text are escaped and the answer
    // stays on one line.
    printLine(nlohmann::json(*shown).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
    return result({});
}

Driver::Task Driver::screenshot(const Args& a) {
    if (!app_.screenshot(a[0])) return result("screenshot: cannot write \"" + a[0] + "\"");
    return result({});
}

Driver::Task Driver::quit(const Args&) {
    app_.quit();
    // Ends the script directly, and the empty reason leaves the status at success.
    finished_ = true;
    return result({});
}

Driver::Task Driver::kill(const Args&) {
    // _Exit doesn't flush buffers, so the output stream and then all C output streams are flushed
    // by hand; otherwise answers already printed could be lost. The call doesn't return, so no
    // task is produced.
    out_.flush();
    std::fflush(nullptr);
    std::_Exit(0);  // no destructors, no store close: as a crash would end it
}

}  // namespace engine
