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
    // One read into a string of the file's size (a stream copy of a 1.5 MB
    // table cost more than scanning it).
    std::error_code ec;
    const auto size = std::filesystem::file_size(*file, ec);
    std::string text(ec ? 0 : static_cast<std::size_t>(size), '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<std::size_t>(in.gcount()));
    if (in) {  // anything past the size taken above
        std::ostringstream rest;
        rest << in.rdbuf();
        text += rest.str();
    }
    return text;
}

std::string Resources::requireText(std::string_view path) {
    auto text = loadText(path);
    if (!text) throw ResourceError("missing resource \"" + std::string(path) + "\" under " + rootPath().string());
    return std::move(*text);
}

}  // namespace engine
