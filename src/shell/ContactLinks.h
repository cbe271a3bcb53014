#pragma once
// The support mail address and the social page address of the main screen's
// mail and social buttons, read from the settings resource "settings/links".
#include <string>
#include <string_view>

namespace td {

struct ContactLinks {
    static constexpr const char* kResource = "settings/links";
    static constexpr const char* kMailSubject = "Tessel Drop";

    std::string supportMail;
    std::string socialPage;

    // The settings; empty addresses when the resource is missing or malformed (logged).
    static const ContactLinks& Get();
    // Reads the settings from their JSON text; throws engine::ResourceError when malformed.
    static ContactLinks Parse(std::string_view text);

    // "mailto:<address>?subject=<subject, percent-encoded>".
    static std::string MailLink(std::string_view address, std::string_view subject);
    // Every byte outside the unreserved characters (letters, digits, "-._~") as %XX.
    static std::string PercentEncode(std::string_view text);
};

}  // namespace td
