#pragma once
// Diagnostic log: each line goes to standard error and, once a file is set,
// to <data-dir>/log.txt. Tests may add sinks to read what was logged.
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

class Log {
public:
    static void line(std::string_view text);
    static void setFile(const std::filesystem::path& path);
    static void setQuiet(bool quiet);  // no standard-error echo (unit tests)
    using Sink = std::function<void(std::string_view)>;
    static int addSink(Sink sink);
    static void removeSink(int id);
};

}  // namespace engine
