/*
 * Loads the two contact addresses once and turns the mail address into a link that can be opened.
 * Get holds the result of Load for the life of the program; Load parses the resource, blanks a
 * support address that IsPlainAddress rejects and logs what will be missing. MailLink applies the
 * same check again, so it also accepts an address that did not come from Load.
 */
#include "shell/ContactLinks.h"

#include <algorithm>

#include "Utils/SettingsResource.h"
#include "engine/core/Log.h"

namespace td {

ContactLinks ContactLinks::Parse(std::string_view text) {
    return ParseSettings<ContactLinks>(kResource, text, [](const nlohmann::json& doc, ContactLinks& links) {
        // at() throws for an absent key, so both keys must be present even when their value is
        // empty.
        links.supportMail = doc.at("supportMail").get<std::string>();
        links.socialPage = doc.at("socialPage").get<std::string>();
    });
}

const ContactLinks& ContactLinks::Get() {
    static const ContactLinks links = Load();
    return links;
}

ContactLinks ContactLinks::Load() {
    ContactLinks links = LoadSettings<ContactLinks>(kResource, &Parse);
    const std::string where = std::string("resource \"") + kResource + "\": ";
    if (!links.supportMail.empty() && !IsPlainAddress(links.supportMail)) {
        engine::Log::line(where + "supportMail \"" + links.supportMail + "\" is not a plain mail address");
        links.supportMail.clear();
    }
    if (links.supportMail.empty()) engine::Log::line(where + "no support mail address; the mail button is hidden");
    if (links.socialPage.empty()) engine::Log::line(where + "no social page; the social button is hidden");
    return links;
}

bool ContactLinks::IsPlainAddress(std::string_view address) {
    const auto alnum = [](char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); };
    const std::size_t at = address.find('@');
    if (at == std::string_view::npos || address.size() > 254) return false;
    const std::string_view local = address.substr(0, at), domain = address.substr(at + 1);
    if (local.empty() || local.size() > 64 || local.front() == '.' || local.back() == '.' ||
        local.find("..") != std::string_view::npos)
        return false;
    for (char c : local)
        if (!alnum(c) && c != '.' && c != '_' && c != '+' && c != '-') return false;
    int labels = 0;
    // The bound includes domain.size() so that an empty domain or a trailing dot, as in "a.b.",
    // yields an empty label and fails.
    for (std::size_t start = 0; start <= domain.size(); ++labels) {
        // find gives npos for the last label; min turns that into the domain's end, and start then
        // passes the size and ends the loop.
        const std::size_t end = std::min(domain.find('.', start), domain.size());
        const std::string_view label = domain.substr(start, end - start);
        if (label.empty() || label.front() == '-' || label.back() == '-') return false;
        for (char c : label)
            if (!alnum(c) && c != '-') return false;
        start = end + 1;
    }
    // "mail.example.org" counts 3 labels and passes; "localhost" counts 1 and fails.
    return labels >= 2;
}

std::string ContactLinks::PercentEncode(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (char ch : text) {
        // A signed char would make bytes from 0x80 up negative and index outside kHex; unsigned,
        // 0xC3 becomes %C3 and a space %20.
        const auto c = static_cast<unsigned char>(ch);
        const bool alnum = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
        if (alnum || c == '-' || c == '.' || c == '_' || c == '~') {
            out += ch;
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 0xF];
        }
    }
    return out;
}

std::string ContactLinks::MailLink(std::string_view address, std::string_view subject) {
    if (!IsPlainAddress(address)) return {};
    return "mailto:" + std::string(address) + "?subject=" + PercentEncode(subject);
}

}  // namespace td
