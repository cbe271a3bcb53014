#pragma once
// Resource look-up by path. Text assets: "Config/Player" is the file
// <asset root>/Config/Player.json. The asset root is found beside the binary
// (build or install tree) or given with --assets.
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

// A required resource is missing or malformed; start-up stops with what().
class ResourceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Resources {
public:
    static void setRoot(std::filesystem::path root);
    static const std::filesystem::path& root();
    // The first of <root>/<path>.json, <root>/<path>.txt, <root>/<path> that exists.
    static std::optional<std::filesystem::path> findFile(std::string_view path);
    // The text asset at path; nothing when it does not exist.
    static std::optional<std::string> loadText(std::string_view path);
    // As loadText, but a missing resource throws ResourceError naming it.
    static std::string requireText(std::string_view path);
};

}  // namespace engine
