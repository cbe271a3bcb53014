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

    // The settings as Load gives them, read once.
    static const ContactLinks& Get();
    // The settings resource: empty addresses when it is missing or malformed,
    // an empty support address when it is not a plain address (each logged,
    // with the button that is hidden for it).
    static ContactLinks Load();
    // Reads the settings from their JSON text; throws engine::ResourceError when malformed.
    static ContactLinks Parse(std::string_view text);

    // "mailto:<address>?subject=<subject, percent-encoded>"; empty when the
    // address is not a plain one, which could add recipients or headers.
    static std::string MailLink(std::string_view address, std::string_view subject);
    // local@domain and nothing else: a local part of letters, digits and
    // "._+-" (no dot at its ends or two in a row), a domain of two or more
    // labels of letters, digits and "-" (not at a label's ends).
    static bool IsPlainAddress(std::string_view address);
    // Every byte outside the unreserved characters (letters, digits, "-._~") as %XX.
    static std::string PercentEncode(std::string_view text);
};

}  // namespace td
