#pragma once
// Settings read from a JSON resource ("settings/..."). ParseSettings fills a
// T from the text through fill (a member missing or of the wrong type throws
// engine::ResourceError naming the resource); LoadSettings reads the
// resource, and a missing or malformed one is logged and gives T's defaults.
#include <nlohmann/json.hpp>

#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/res/Resources.h"

namespace td {

template <class T, class Fill>
T ParseSettings(const char* resource, std::string_view text, Fill fill) {
    try {
        const nlohmann::json doc = nlohmann::json::parse(text);
        T settings;
        fill(doc, settings);
        return settings;
    } catch (const nlohmann::json::exception& e) {
        throw engine::ResourceError(std::string("resource \"") + resource + "\": " + e.what());
    }
}

template <class T>
T LoadSettings(const char* resource, T (*parse)(std::string_view)) {
    try {
        return parse(engine::Resources::requireText(resource));
    } catch (const engine::ResourceError& e) {
        engine::Log::line(e.what());
        return T{};
    }
}

}  // namespace td
