#include "engine/automation/Driver.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <istream>
#include <map>
#include <ostream>

#include <nlohmann/json.hpp>

#include "engine/app/AppServices.h"
#include "engine/app/Application.h"
#include "engine/automation/DriverCommand.h"
#include "engine/automation/SceneJson.h"
#include "engine/core/Clock.h"
#include "engine/host/DesktopHost.h"
#include "engine/res/Prefabs.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/store/KeyValueStore.h"

namespace engine {
namespace {

// A command's failure: the text that follows "line N: ".
struct Failure {
    std::string reason;
};

std::optional<double> number(const std::string& s) {
    double v = 0;
    const char* end = s.data() + s.size();
    auto [p, ec] = std::from_chars(s.data(), end, v);
    if (ec != std::errc{} || p != end || !std::isfinite(v)) return std::nullopt;
    return v;
}

std::optional<long long> wholeNumber(const std::string& s) {
    long long v = 0;
    const char* end = s.data() + s.size();
    auto [p, ec] = std::from_chars(s.data(), end, v);
    if (ec != std::errc{} || p != end) return std::nullopt;
    return v;
}

// Whole frames that cover s seconds of game time; nothing for a negative or
// absurdly long time (more than a year of frames).
std::optional<long long> framesFor(double s) {
    if (s < 0 || s > 365.0 * 86400.0) return std::nullopt;
    return static_cast<long long>(std::ceil(s / Application::kFixedStep - 1e-9));
}

struct Spec {
    std::size_t minArgs;
    std::size_t maxArgs;
    const char* usage;
};

const std::map<std::string, Spec, std::less<>>& commandSpecs() {
    static const std::map<std::string, Spec, std::less<>> specs = {
        {"frames", {1, 1, "frames N"}},
        {"wait", {1, 1, "wait S"}},
        {"until", {1, 2, "until NAME [S]"}},
        {"tap", {1, 1, "tap NAME"}},
        {"tap-at", {2, 2, "tap-at X Y"}},
        {"drag", {4, 5, "drag X1 Y1 X2 Y2 [N]"}},
        {"drag-node", {2, 3, "drag-node NAME1 NAME2 [N]"}},
        {"back", {0, 0, "back"}},
        {"open", {1, 1, "open RESOURCE"}},
        {"clock", {1, 1, "clock \"YYYY-MM-DD HH:MM:SS\""}},
        {"clock+", {1, 1, "clock+ S"}},
        {"host", {2, 2, "host video ready|none | host answer instant|simulate|never"}},
        {"store", {0, 0, "store"}},
        {"tree", {0, 1, "tree [NAME]"}},
        {"text", {1, 1, "text NAME"}},
        {"screenshot", {1, 1, "screenshot FILE"}},
        {"quit", {0, 0, "quit"}},
        {"kill", {0, 0, "kill"}},
    };
    return specs;
}

}  // namespace

Driver::Driver(Application& app, std::ostream& out, std::ostream& err) : app_(app), out_(out), err_(err) {}

int Driver::run(std::istream& script) {
    std::string line;
    int lineNo = 0;
    while (!finished_ && std::getline(script, line)) {
        ++lineNo;
        DriverParse parsed = parseDriverLine(line);
        std::string reason = parsed.ok() ? execute(parsed.command) : parsed.error;
        if (!reason.empty()) {
            err_ << "line " << lineNo << ": " << reason << std::endl;
            return kExitFailed;
        }
        // The window was closed while the script ran: the run is over.
        if (app_.quitting()) finished_ = true;
    }
    return kExitOk;
}

std::string Driver::execute(const DriverCommand& c) {
    if (c.name.empty()) return {};
    const auto& specs = commandSpecs();
    auto spec = specs.find(c.name);
    if (spec == specs.end()) return "unknown command \"" + c.name + "\"";
    if (c.args.size() < spec->second.minArgs || c.args.size() > spec->second.maxArgs)
        return "usage: " + std::string(spec->second.usage);

    const auto& a = c.args;
    auto print = [this](const auto& value) {
        out_ << value.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << '\n' << std::flush;
    };
    auto frames = [this](long long n) {
        for (long long i = 0; i < n && !app_.quitting(); ++i) app_.fixedFrame();
    };
    auto activeNode = [this](const std::string& name) -> const Node* { return app_.scene().findActive(name); };
    auto point = [](const std::string& x, const std::string& y) -> std::optional<Vec2> {
        auto px = number(x), py = number(y);
        if (!px || !py) return std::nullopt;
        return Vec2{static_cast<float>(*px), static_cast<float>(*py)};
    };
    auto tapAt = [&](Vec2 p) {
        app_.input().queuePointer(PointerPhase::Down, p.x, p.y);
        frames(1);
        app_.input().queuePointer(PointerPhase::Up, p.x, p.y);
        frames(1);
    };
    auto drag = [&](Vec2 from, Vec2 to, long long steps) {
        app_.input().queuePointer(PointerPhase::Down, from.x, from.y);
        frames(1);
        for (long long i = 1; i <= steps; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(steps);
            app_.input().queuePointer(PointerPhase::Move, from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t);
            frames(1);
        }
        app_.input().queuePointer(PointerPhase::Up, to.x, to.y);
        frames(1);
    };
    auto noNode = [](const std::string& name) { return "no active node \"" + name + "\""; };

    if (c.name == "frames") {
        auto n = wholeNumber(a[0]);
        if (!n || *n < 0) return "frames: N must be a whole number >= 0, got \"" + a[0] + "\"";
        frames(*n);
    } else if (c.name == "wait") {
        auto s = number(a[0]);
        auto n = s ? framesFor(*s) : std::nullopt;
        if (!n) return "wait: S must be a number >= 0, got \"" + a[0] + "\"";
        frames(*n);
    } else if (c.name == "until") {
        auto limit = a.size() == 2 ? number(a[1]) : std::optional<double>(10);
        auto maxFrames = limit ? framesFor(*limit) : std::nullopt;
        if (!maxFrames) return "until: S must be a number >= 0, got \"" + a[1] + "\"";
        for (long long i = 0; !activeNode(a[0]); ++i) {
            if (i >= *maxFrames || app_.quitting())
                return "until: " + noNode(a[0]) + " after " + (a.size() == 2 ? a[1] : std::string("10")) + " s";
            frames(1);
        }
    } else if (c.name == "tap") {
        const Node* n = activeNode(a[0]);
        if (!n) return "tap: " + noNode(a[0]);
        tapAt(n->worldRect().center());
    } else if (c.name == "tap-at") {
        auto p = point(a[0], a[1]);
        if (!p) return "tap-at: X and Y must be numbers";
        tapAt(*p);
    } else if (c.name == "drag") {
        auto from = point(a[0], a[1]), to = point(a[2], a[3]);
        if (!from || !to) return "drag: X1 Y1 X2 Y2 must be numbers";
        auto steps = a.size() == 5 ? wholeNumber(a[4]) : std::optional<long long>(10);
        if (!steps || *steps < 1) return "drag: N must be a whole number >= 1";
        drag(*from, *to, *steps);
    } else if (c.name == "drag-node") {
        const Node* n1 = activeNode(a[0]);
        if (!n1) return "drag-node: " + noNode(a[0]);
        const Node* n2 = activeNode(a[1]);
        if (!n2) return "drag-node: " + noNode(a[1]);
        auto steps = a.size() == 3 ? wholeNumber(a[2]) : std::optional<long long>(10);
        if (!steps || *steps < 1) return "drag-node: N must be a whole number >= 1";
        drag(n1->worldRect().center(), n2->worldRect().center(), *steps);
    } else if (c.name == "back") {
        app_.input().queueKey(kBackKeyCode, true);
        frames(1);
        app_.input().queueKey(kBackKeyCode, false);
        frames(1);
    } else if (c.name == "open") {
        if (!Prefabs::has(a[0])) return "open: no resource \"" + a[0] + "\"";
        Prefabs::instantiate(a[0], app_.scene().root());
    } else if (c.name == "clock") {
        auto t = LocalTime::parse(a[0]);
        if (!t) return "clock: expected \"YYYY-MM-DD HH:MM:SS\", got \"" + a[0] + "\"";
        app_.appServices().clock().set(*t);
    } else if (c.name == "clock+") {
        auto s = number(a[0]);
        if (!s) return "clock+: S must be a number, got \"" + a[0] + "\"";
        app_.appServices().clock().shift(*s);
    } else if (c.name == "host") {
        DesktopHost& host = app_.appServices().host();
        if (a[0] == "video") {
            if (!host.setVideoReady(a[1])) return "host video: expected ready or none, got \"" + a[1] + "\"";
        } else if (a[0] == "answer") {
            if (!host.setVideoAnswer(a[1]))
                return "host answer: expected instant, simulate or never, got \"" + a[1] + "\"";
        } else {
            return "usage: " + std::string(spec->second.usage);
        }
    } else if (c.name == "store") {
        print(app_.appServices().store().dump());
    } else if (c.name == "tree") {
        if (a.empty()) {
            print(nodeToJson(app_.scene().root()));
        } else {
            const Node* n = activeNode(a[0]);
            if (!n) return "tree: " + noNode(a[0]);
            print(nodeToJson(*n));
        }
    } else if (c.name == "text") {
        const Node* n = activeNode(a[0]);
        if (!n) return "text: " + noNode(a[0]);
        auto text = shownText(*n);
        if (!text) return "text: node \"" + a[0] + "\" shows no text";
        print(nlohmann::json(*text));
    } else if (c.name == "screenshot") {
        if (!app_.screenshot(a[0])) return "screenshot: cannot write \"" + a[0] + "\"";
    } else if (c.name == "quit") {
        app_.quit();
        finished_ = true;
    } else if (c.name == "kill") {
        out_.flush();
        std::fflush(nullptr);
        std::_Exit(0);  // no destructors, no store close: as a crash would end it
    }
    return {};
}

}  // namespace engine
