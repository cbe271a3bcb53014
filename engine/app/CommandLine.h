#pragma once
// The binary's command line:
//   tessel-drop [--headless] [--script FILE|-] [--data-dir DIR] [--seed N]
//               [--clock "YYYY-MM-DD HH:MM:SS"] [--bare] [--assets DIR] [--sample]
//               [--audio] [--stats FILE] [--window WxH] [--renderer auto|software|gpu]
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/LocalTime.h"
#include "engine/render/WindowRenderer.h"

namespace engine {

struct WindowSize {
    int width = 0, height = 0;
    bool operator==(const WindowSize&) const = default;
};

struct AppOptions {
    bool headless = false;
    std::optional<std::string> script;           // a file path, or "-" for standard input
    std::optional<std::filesystem::path> dataDir;  // default: the user's data folder
    std::optional<std::uint64_t> seed;
    std::optional<LocalTime> clock;              // local time at start (drives the clock)
    bool bare = false;
    std::optional<std::filesystem::path> assets;  // default: found beside the binary
    bool sample = false;  // boot the engine sample scene instead of the game
    bool audio = false;   // headless: open a sound device all the same (windows always do)
    std::optional<std::filesystem::path> statsFile;  // frame times written here at quit
    std::optional<WindowSize> window;  // the window's size in pixels (default: fitted to the screen)
    WindowRenderer renderer = WindowRenderer::Auto;  // how a window is drawn
    bool help = false;
};

struct CommandLineResult {
    AppOptions options;
    std::string error;  // empty when the command line is valid
    bool ok() const { return error.empty(); }
};

CommandLineResult parseCommandLine(const std::vector<std::string>& args);  // args without argv[0]
std::string commandLineUsage();

}  // namespace engine
