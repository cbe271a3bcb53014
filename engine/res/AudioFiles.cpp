/*
 * Resolves an extensionless resource path to a regular file under the asset root, or to nothing.
 */
#include "engine/res/AudioFiles.h"

#include "engine/res/Resources.h"

namespace engine {

std::optional<std::filesystem::path> findAudioFile(std::string_view path) {
    if (path.empty() || path.find("..") != std::string_view::npos) return std::nullopt;  // stay inside the root
    const std::filesystem::path base = Resources::root() / std::filesystem::path(path);
    for (const char* ext : {".wav", ".ogg"}) {
        std::filesystem::path p = base;
        p += ext;
        // With an error code, a failed lookup counts as no file instead of throwing.
        std::error_code ec;
        if (std::filesystem::is_regular_file(p, ec)) return p;
    }
    return std::nullopt;
}

}  // namespace engine
