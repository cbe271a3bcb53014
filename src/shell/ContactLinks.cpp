/*
 * Contact addresses are loaded from JSON once and kept, and mail links are put together from an
 * address and an encoded subject.
 */
#include "shell/ContactLinks.h"

#include "Utils/SettingsResource.h"

namespace td {

ContactLinks ContactLinks::Parse(std::string_view text) {
    return ParseSettings<ContactLinks>(kResource, text, [](const nlohmann::json& doc, ContactLinks& links) {
        links.supportMail = doc.at("supportMail").get<std::string>();
        links.socialPage = doc.at("socialPage").get<std::string>();
    });
}

const ContactLinks& ContactLinks::Get() {
    static const ContactLinks links = LoadSettings<ContactLinks>(kResource, &Parse);
    return links;
}

std::string ContactLinks::PercentEncode(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (char ch : text) {
        // Unsigned, so that bytes above 127 do not turn into negative table indexes below.
        const auto c = static_cast<unsigned char>(ch);
        const bool alnum = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
        if (alnum || c == '-' || c == '.' || c == '_' || c == '~') {
            out += ch;
        } else {
            out += '%';
            // High four bits first, then the low four: a space, 0x20, becomes "%20".
            out += kHex[c >> 4];
            out += kHex[c & 0xF];
        }
    }
    return out;
}

std::string ContactLinks::MailLink(std::string_view address, std::string_view subject) {
    // Only the subject is encoded, "Tessel Drop" giving "Tessel%20Drop"; the address goes in as it
    // stands.
    return "mailto:" + std::string(address) + "?subject=" + PercentEncode(subject);
}

}  // namespace td
