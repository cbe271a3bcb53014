#pragma once
// Diagnostic log: each line goes to standard error (the system log on
// Android) and, once a file is set, to <data-dir>/log.txt. Tests may add
// sinks to read what was logged.
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

class Log {
public:
    static void line(std::string_view text);
    // A line for a fault that may repeat: logged the first time only (the
    // first few thousand distinct lines are remembered).
    static void once(std::string_view text);
    static void forgetOnce();  // tests: once() logs every line again
    static void setFile(const std::filesystem::path& path);
    static void setQuiet(bool quiet);  // no standard-error echo (unit tests)
    using Sink = std::function<void(std::string_view)>;
    static int addSink(Sink sink);
    static void removeSink(int id);
};

}  // namespace engine
