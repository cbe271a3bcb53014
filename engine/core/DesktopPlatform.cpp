/*
 * Answers language and link requests from the environment and through SDL or, on the web, the
 * page. systemLanguage picks one locale name from the environment and languageFromLocale turns it
 * into a code: encoding dropped, language looked up in a table, Chinese refined by script or
 * region. openURL lets through what isOpenableUrl accepts and logs the request before acting on
 * it. The object's one piece of state is the headless flag, which stops a link after its log line.
 */
#include "engine/core/DesktopPlatform.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <string>
#include <utility>

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr int kEnglish = 10;
constexpr int kChinese = 6;
constexpr int kChineseSimplified = 40;
constexpr int kChineseTraditional = 41;
constexpr int kUnknown = 42;

// ISO 639-1 language -> the platform's system-language code.
constexpr std::array<std::pair<std::string_view, int>, 40> kLanguages{{
    {"af", 0},  {"ar", 1},  {"eu", 2},  {"be", 3},  {"bg", 4},  {"ca", 5},  {"zh", 6},  {"cs", 7},
    {"da", 8},  {"nl", 9},  {"en", 10}, {"et", 11}, {"fo", 12}, {"fi", 13}, {"fr", 14}, {"de", 15},
    {"el", 16}, {"he", 17}, {"is", 19}, {"id", 20}, {"it", 21}, {"ja", 22}, {"ko", 23}, {"lv", 24},
    {"lt", 25}, {"nb", 26}, {"pl", 27}, {"pt", 28}, {"ro", 29}, {"ru", 30}, {"sr", 31}, {"sk", 32},
    {"sl", 33}, {"es", 34}, {"sv", 35}, {"th", 36}, {"tr", 37}, {"uk", 38}, {"vi", 39}, {"hu", 18},
}};

std::string lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

int chineseVariant(std::string_view rest) {
    // rest: what follows "zh" up to the encoding, e.g. "_TW", "-Hant-HK", "_CN"
    std::string r = lower(rest);
    // Finds part as a whole subtag, bounded by '_' or '-' or the end of the text, so "_two" does
    // not match "tw".
    auto has = [&](std::string_view part) {
        for (std::size_t pos = 0; (pos = r.find(part, pos)) != std::string::npos; pos += part.size()) {
            bool startOk = pos > 0 && (r[pos - 1] == '_' || r[pos - 1] == '-');
            bool endOk = pos + part.size() == r.size() || r[pos + part.size()] == '_' || r[pos + part.size()] == '-';
            if (startOk && endOk) return true;
        }
        return false;
    };
    // Script goes before region: "zh-Hans-HK" is simplified although HK alone means traditional.
    if (has("hant")) return kChineseTraditional;
    if (has("hans")) return kChineseSimplified;
    if (has("tw") || has("hk") || has("mo")) return kChineseTraditional;
    if (has("cn") || has("sg")) return kChineseSimplified;
    return kChinese;
}

}  // namespace

DesktopPlatform::DesktopPlatform(bool headless) : headless_(headless) {}

int DesktopPlatform::languageFromLocale(std::string_view locale) {
    locale = locale.substr(0, locale.find_first_of(".@"));  // drop encoding and modifier
    if (locale.empty() || locale == "C" || locale == "POSIX") return kEnglish;
    std::size_t cut = locale.find_first_of("_-");
    std::string lang = lower(locale.substr(0, cut));
    // The table lists Norwegian as "nb" alone, so "no" and "nn" share its code 26.
    if (lang == "no" || lang == "nn") lang = "nb";
    if (lang == "zh") return chineseVariant(cut == std::string_view::npos ? "" : locale.substr(cut));
    auto it = std::find_if(kLanguages.begin(), kLanguages.end(), [&](const auto& e) { return e.first == lang; });
    return it == kLanguages.end() ? kUnknown : it->second;
}

int DesktopPlatform::systemLanguage() const {
    for (const char* var : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(var);
        if (!value || !*value) continue;
        std::string_view v(value);
        v = v.substr(0, v.find(':'));  // LANGUAGE is a list in order of preference
        // An empty first entry, as in ":en", falls through to the next variable; "C" does not, and
        // ends the search as English.
        if (!v.empty()) return languageFromLocale(v);
    }
    return kEnglish;
}

bool DesktopPlatform::isOpenableUrl(std::string_view url) {
    if (std::any_of(url.begin(), url.end(), [](char c) {
            auto u = static_cast<unsigned char>(c);
            // The unsigned cast keeps UTF-8 bytes from 0x80 up out of this test; as negative chars
            // they would count as controls.
            return u <= 0x20 || u == 0x7f;
        }))
        return false;
    std::string l = lower(url.substr(0, 8));
    for (std::string_view scheme : {"http://", "https://", "mailto:"})
        if (l.starts_with(scheme) && url.size() > scheme.size()) return true;
    return false;
}

void DesktopPlatform::openURL(std::string_view url) {
    // The copy gives the C calls below a terminated string, which a view need not be.
    std::string u(url);
    if (!isOpenableUrl(url)) {
        Log::line("openURL refused: " + u);
        return;
    }
    Log::line("openURL " + u);
    if (headless_) return;
#ifdef __EMSCRIPTEN__
    // The page opens a web link in a new tab and hands a mail link to the
    // browser's mail handler, without leaving the game (engine/web/pre.js).
    EM_ASM({ Module.tdWeb.openUrl(UTF8ToString($0)); }, u.c_str());
#else
    // SDL starts xdg-open with the link as its one argument; no shell is involved.
    if (SDL_OpenURL(u.c_str()) != 0) Log::line(std::string("openURL failed: ") + SDL_GetError());
#endif
}

void DesktopPlatform::vibrate() { Log::line("vibrate"); }

}  // namespace engine
