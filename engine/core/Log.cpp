/*
 * Sends each line to the platform's output, the open log file and the sinks, all kept in one
 * process-wide state behind a mutex. once() filters repeats, then hands over to line().
 */
#include "engine/core/Log.h"

#ifdef __ANDROID__
#include <android/log.h>
#endif

#include <cstdio>
#include <fstream>
#include <map>
#include <mutex>
#include <set>
#include <string>

namespace engine {
namespace {
struct LogState {
    std::mutex mutex;
    std::ofstream file;
    bool quiet = false;
    std::map<int, Log::Sink> sinks;
    int nextSink = 0;
    std::set<std::string, std::less<>> logged;  // lines of once()
};
constexpr std::size_t kOnceRemembered = 4096;
LogState& state() {
    // Built on first use, so logging also works during static initialisation elsewhere.
    static LogState s;
    return s;
}
}  // namespace

void Log::line(std::string_view text) {
    LogState& s = state();
    std::map<int, Sink> sinks;
    {
        std::lock_guard lock(s.mutex);
        if (!s.quiet) {
#ifdef __ANDROID__
            __android_log_write(ANDROID_LOG_INFO, "tessel-drop", std::string(text).c_str());
#else
            std::fwrite(text.data(), 1, text.size(), stderr);
            std::fputc('\n', stderr);
#endif
        }
        if (s.file.is_open()) {
            s.file << text << '\n';
            // Flushed per line, so the file is not left behind if the process dies.
            s.file.flush();
        }
        // Copied so that sinks run after the lock is released; a sink that adds or removes sinks
        // would otherwise lock the same mutex twice.
        sinks = s.sinks;
    }
    for (auto& [id, sink] : sinks) sink(text);
}

void Log::once(std::string_view text) {
    {
        LogState& s = state();
        std::lock_guard lock(s.mutex);
        if (s.logged.contains(text)) return;
        // Once the set is full, a new line is no longer remembered and is logged every time.
        if (s.logged.size() < kOnceRemembered) s.logged.emplace(text);
    }
    // line() takes the same mutex, so the block above must end first.
    line(text);
}

void Log::forgetOnce() {
    std::lock_guard lock(state().mutex);
    state().logged.clear();
}

void Log::setFile(const std::filesystem::path& path) {
    LogState& s = state();
    std::lock_guard lock(s.mutex);
    s.file.close();
    s.file.open(path, std::ios::app);
}

void Log::setQuiet(bool quiet) {
    std::lock_guard lock(state().mutex);
    state().quiet = quiet;
}

int Log::addSink(Sink sink) {
    std::lock_guard lock(state().mutex);
    int id = ++state().nextSink;
    state().sinks[id] = std::move(sink);
    return id;
}

void Log::removeSink(int id) {
    std::lock_guard lock(state().mutex);
    state().sinks.erase(id);
}

}  // namespace engine
