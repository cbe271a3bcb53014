/*
 * Registers a Log sink for the object's lifetime and stores a copy of each line it receives, for a
 * test to search.
 */
#pragma once
// Collects the log lines written while it lives; nothing is echoed.
#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace engine::test {

class LogCapture {
public:
    LogCapture() {
        Log::setQuiet(true);
        id_ = Log::addSink([this](std::string_view l) { lines.emplace_back(l); });
    }
    ~LogCapture() {
        Log::removeSink(id_);
        Log::setQuiet(false);
    }
    // The sink captures this object's address, and a copy's destructor would remove the same sink
    // id again.
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    bool contains(std::string_view part) const {
        for (const auto& l : lines)
            if (l.find(part) != std::string::npos) return true;
        return false;
    }
    std::vector<std::string> lines;

private:
    int id_ = 0;
};

}  // namespace engine::test
