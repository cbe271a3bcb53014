#pragma once
// The test driver: runs script commands against the application, one per
// line. Every value it prints is one JSON value on one line of `out`; the
// reason of a failing command goes to `err`. docs/driver.md lists the commands.
#include <iosfwd>
#include <string>

namespace engine {

class Application;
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
    Application& app_;
    std::ostream& out_;
    std::ostream& err_;
    bool finished_ = false;
};

}  // namespace engine
