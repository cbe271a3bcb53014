#pragma once
// The test driver: runs script commands against the application, one per
// line. Every value it prints is one JSON value on one line of `out`; the
// reason of a failing command goes to `err`. docs/driver.md lists the commands.
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Geometry.h"

namespace engine {

class Application;
class Node;
struct DriverCommand;

class Driver {
public:
    static constexpr int kExitOk = 0;
    static constexpr int kExitFailed = 2;

    Driver(Application& app, std::ostream& out, std::ostream& err);

    // Runs the script to its end (kExitOk), or up to the first failing
    // command (kExitFailed, the reason with its line number on err).
    int run(std::istream& script);

    // Runs one command; returns the failure reason, empty on success.
    std::string execute(const DriverCommand& command);

    // The script asked to quit (quit notifications have run).
    bool finished() const { return finished_; }

private:
    using Args = std::vector<std::string>;
    struct Command;
    static const Command* findCommand(const std::string& name);

    // One handler per command; each returns the failure reason or "".
    std::string frames(const Args& a);
    std::string wait(const Args& a);
    std::string until(const Args& a);
    std::string tap(const Args& a);
    std::string tapAt(const Args& a);
    std::string drag(const Args& a);
    std::string dragNode(const Args& a);
    std::string hold(const Args& a);
    std::string release(const Args& a);
    std::string back(const Args& a);
    std::string open(const Args& a);
    std::string clock(const Args& a);
    std::string clockPlus(const Args& a);
    std::string host(const Args& a);
    std::string lifecycle(const Args& a);
    std::string store(const Args& a);
    std::string stats(const Args& a);
    std::string tree(const Args& a);
    std::string text(const Args& a);
    std::string screenshot(const Args& a);
    std::string quit(const Args& a);
    std::string kill(const Args& a);

    void runFrames(long long n);
    void pressAndRelease(Vec2 p);
    void dragBetween(Vec2 from, Vec2 to, long long moves);
    // Pointer down at from (one frame) and moves to to, one a frame; it stays down.
    void pressAndMove(Vec2 from, Vec2 to, long long moves);
    // The failure of a pointer command while hold keeps the pointer down, or "".
    std::string heldError(const char* command) const;
    // The X1 Y1 X2 Y2 [N] of drag and hold; the failure reason, or "".
    std::string lineArgs(const char* command, const Args& a, Vec2& from, Vec2& to, long long& moves) const;
    const Node* activeNode(const std::string& name) const;
    void printLine(const std::string& json);

    Application& app_;
    std::ostream& out_;
    std::ostream& err_;
    bool finished_ = false;
    std::optional<Vec2> held_;  // where hold keeps the pointer down
};

}  // namespace engine
