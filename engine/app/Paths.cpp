/*
 * Picks folders by trying candidates in a fixed order and taking the first that fits.
 */
#include "engine/app/Paths.h"

#include <cstdlib>
#include <system_error>

namespace engine {

std::filesystem::path defaultDataDir() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // A variable that is set but empty counts as unset.
    if (xdg && *xdg) return std::filesystem::path(xdg) / "tessel-drop";
    const char* home = std::getenv("HOME");
    if (home && *home) return std::filesystem::path(home) / ".local" / "share" / "tessel-drop";
    return std::filesystem::current_path() / "tessel-drop-data";
}

std::optional<std::filesystem::path> findAssetDir(const std::filesystem::path& exeDir) {
    for (const auto& candidate : {exeDir / "assets", exeDir / ".." / "share" / "tessel-drop" / "assets"}) {
        // With an error code, an unreadable candidate counts as absent instead of throwing.
        std::error_code ec;
        if (std::filesystem::is_directory(candidate, ec)) return std::filesystem::weakly_canonical(candidate, ec);
    }
    return std::nullopt;
}

std::filesystem::path executableDir() {
    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    // Without a readable /proc link the working folder stands in for the binary's folder.
    if (ec) return std::filesystem::current_path();
    return exe.parent_path();
}

}  // namespace engine
