#pragma once
// Where the application keeps its data and finds its assets.
#include <filesystem>
#include <optional>

namespace engine {

// $XDG_DATA_HOME/tessel-drop, or ~/.local/share/tessel-drop; the working
// folder's "tessel-drop-data" when neither variable is set.
std::filesystem::path defaultDataDir();

// <exe dir>/assets, else <exe dir>/../share/tessel-drop/assets (an install
// tree); nothing when neither exists.
std::optional<std::filesystem::path> findAssetDir(const std::filesystem::path& exeDir);

// The folder of the running binary (from /proc/self/exe).
std::filesystem::path executableDir();

}  // namespace engine
