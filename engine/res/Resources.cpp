/*
 * Turns resource paths into files, starting from one process-wide root, and reads them whole.
 * requireText builds on loadText and loadText on findFile; the first throws where the other two
 * return nothing.
 */
#include "engine/res/Resources.h"

#include <fstream>
#include <sstream>

namespace engine {
namespace {
std::filesystem::path& rootPath() {
    static std::filesystem::path p = "assets";
    return p;
}
}  // namespace

void Resources::setRoot(std::filesystem::path root) { rootPath() = std::move(root); }
const std::filesystem::path& Resources::root() { return rootPath(); }

std::optional<std::filesystem::path> Resources::findFile(std::string_view path) {
    // Two dots anywhere are refused, so a name such as "a..b" is not found either.
    if (path.find("..") != std::string_view::npos) return std::nullopt;  // stay inside the asset root
    const std::filesystem::path base = rootPath() / std::filesystem::path(path);
    for (const char* ext : {".json", ".txt", ""}) {
        std::filesystem::path p = base;
        // Appends to the name instead of replacing an extension: "v1.2" becomes "v1.2.json".
        p += ext;
        // With an error code, a failed file query counts as no file instead of throwing.
        std::error_code ec;
        if (std::filesystem::is_regular_file(p, ec)) return p;
    }
    return std::nullopt;
}

std::optional<std::string> Resources::loadText(std::string_view path) {
    auto file = findFile(path);
    if (!file) return std::nullopt;
    std::ifstream in(*file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream ss;
    // An empty file gives an empty string, not nullopt.
    ss << in.rdbuf();
    return ss.str();
}

std::string Resources::requireText(std::string_view path) {
    auto text = loadText(path);
    if (!text) throw ResourceError("missing resource \"" + std::string(path) + "\" under " + rootPath().string());
    return *text;
}

}  // namespace engine
