#pragma once
// The test driver: runs script commands against the application, one per
// line. Every value it prints is one JSON value on one line of `out`; the
// reason of a failing command goes to `err`. docs/driver.md lists the commands.
//
// A command that runs frames is a task that asks for one frame at a time: the
// desktop runs each command's frames back to back (run, execute), a host that
// paces frames itself (the browser's animation frames) runs one per call of
// pumpFrame.
#include <deque>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/automation/DriverCommand.h"
#include "engine/scene/Geometry.h"

namespace engine {

class Application;
class Node;

class Driver {
public:
    static constexpr int kExitOk = 0;
    static constexpr int kExitFailed = 2;

    Driver(Application& app, std::ostream& out, std::ostream& err);
    ~Driver();
    Driver(const Driver&) = delete;
    Driver& operator=(const Driver&) = delete;

    // Runs the script to its end (kExitOk), or up to the first failing
    // command (kExitFailed, the reason with its line number on err).
    int run(std::istream& script);

    // Runs one command to its end; returns the failure reason, empty on success.
    std::string execute(const DriverCommand& command);

    // Paced by the host: lines queued here run in order, each pumpFrame()
    // running commands up to and including the next frame one of them needs.
    // False once the script has stopped (at a failure, status() 2, or at quit).
    void queueLine(std::string line);
    bool pumpFrame();
    bool idle() const { return !task_ && lines_.empty(); }  // every queued line ran
    int status() const { return status_; }

    // The script asked to quit (quit notifications have run).
    bool finished() const { return finished_; }

private:
    using Args = std::vector<std::string>;
    struct Command;
    class Task;
    static const Command* findCommand(const std::string& name);

    // The task of one command (its arguments checked), or a failed one.
    Task start(const DriverCommand& command);
    // Writes the reason of a failed line to err; false when the line failed.
    bool report(const std::string& reason, int lineNo);

    // One handler per command; each checks its arguments and returns the
    // task that does the command (failed with the reason, or done at once
    // when the command runs no frame).
    Task frames(const Args& a);
    Task wait(const Args& a);
    Task until(const Args& a);
    Task tap(const Args& a);
    Task tapAt(const Args& a);
    Task drag(const Args& a);
    Task dragNode(const Args& a);
    Task hold(const Args& a);
    Task release(const Args& a);
    Task back(const Args& a);
    Task open(const Args& a);
    Task clock(const Args& a);
    Task clockPlus(const Args& a);
    Task host(const Args& a);
    Task lifecycle(const Args& a);
    Task store(const Args& a);
    Task stats(const Args& a);
    Task tree(const Args& a);
    Task text(const Args& a);
    Task screenshot(const Args& a);
    Task quit(const Args& a);
    Task kill(const Args& a);

    // Tasks: "" on success, else the reason.
    static Task result(std::string reason);
    Task runFrames(long long n);
    Task waitFor(std::string name, std::string seconds, long long maxFrames);
    Task pressAndRelease(Vec2 p);
    Task keyPressAndRelease(int keyCode);
    // Pointer down at from (one frame) and moves to to, one a frame; then up
    // there (one frame) unless it stays held.
    Task pressAndMove(Vec2 from, Vec2 to, long long moves, bool release);
    Task releaseAt(Vec2 p);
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
    int status_ = kExitOk;
    std::optional<Vec2> held_;  // where hold keeps the pointer down
    // pumpFrame's script: lines not started yet, the running command.
    std::deque<std::string> lines_;
    int lineNo_ = 0;
    std::optional<DriverCommand> command_;
    std::unique_ptr<Task> task_;
};

}  // namespace engine
