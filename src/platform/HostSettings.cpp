/*
 * Host names are parsed from JSON and then shared as one constant object.
 */
#include "platform/HostSettings.h"

#include "Utils/SettingsResource.h"

namespace td {

HostSettings HostSettings::Parse(std::string_view text) {
    // A missing key throws in at(), so no name is optional.
    return ParseSettings<HostSettings>(kResource, text, [](const nlohmann::json& doc, HostSettings& s) {
        s.AndroidBridge = doc.at("AndroidBridge").get<std::string>();
        s.SdkPackagePrefix = doc.at("SdkPackagePrefix").get<std::string>();
        s.AnswerClass = doc.at("AnswerClass").get<std::string>();
    });
}

const HostSettings& HostSettings::Get() {
    // Loaded on the first call and kept until exit.
    static const HostSettings settings = LoadSettings<HostSettings>(kResource, &Parse);
    return settings;
}

}  // namespace td
