#include "platform/HostSettings.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/res/Resources.h"

namespace td {

HostSettings HostSettings::Parse(std::string_view text) {
    try {
        const nlohmann::json doc = nlohmann::json::parse(text);
        HostSettings s;
        s.AndroidBridge = doc.at("AndroidBridge").get<std::string>();
        s.SdkPackagePrefix = doc.at("SdkPackagePrefix").get<std::string>();
        s.AnswerClass = doc.at("AnswerClass").get<std::string>();
        return s;
    } catch (const nlohmann::json::exception& e) {
        throw engine::ResourceError(std::string("resource \"") + kResource + "\": " + e.what());
    }
}

const HostSettings& HostSettings::Get() {
    static const HostSettings settings = [] {
        try {
            return Parse(engine::Resources::requireText(kResource));
        } catch (const engine::ResourceError& e) {
            engine::Log::line(e.what());
            return HostSettings{};
        }
    }();
    return settings;
}

}  // namespace td
