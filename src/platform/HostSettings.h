#pragma once
// The names the game and the host application agree on, read from the
// settings resource "settings/host": the bridge class of AdsManager, the
// package of the SDK helper classes ("<prefix>.FacebookHelper") and the class
// whose native "send" carries the host's answers into the game.
#include <string>
#include <string_view>

namespace td {

struct HostSettings {
    static constexpr const char* kResource = "settings/host";

    std::string AndroidBridge;     // fully qualified
    std::string SdkPackagePrefix;  // without the final "."
    std::string AnswerClass;       // fully qualified

    // The settings; empty names when the resource is missing or malformed
    // (logged), so that every host call finds no class and does nothing.
    static const HostSettings& Get();
    // Reads them from their JSON text; throws engine::ResourceError when malformed.
    static HostSettings Parse(std::string_view text);
};

}  // namespace td
