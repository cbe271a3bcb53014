/*
 * Turns the argument list into an AppOptions value, or into an error text at the first argument it
 * cannot accept. A single pass matches each argument against the known names, and options with a
 * value fetch it through one helper that may consume the next argument as well. Sizes, seeds and
 * clock times are checked here, while paths are stored as given without looking at the disk. On an
 * error the options read so far stay filled in, so callers test ok() first.
 */
#include "engine/app/CommandLine.h"

#include <charconv>

namespace engine {
namespace {

// "WxH", each side a whole number of pixels from 1 to 16384.
std::optional<WindowSize> parseWindowSize(const std::string& v) {
    // Only the first "x" splits the text, and each side must be a number to its very end:
    // "800x600" gives 800 and 600, while "800x600x2" fails because from_chars stops at the second
    // "x". An empty side, as in "x600", fails too.
    const auto x = v.find('x');
    if (x == std::string::npos) return std::nullopt;
    auto side = [](const char* first, const char* last) -> std::optional<int> {
        int n = 0;
        auto [end, ec] = std::from_chars(first, last, n);
        if (ec != std::errc{} || end != last || first == last || n < 1 || n > 16384) return std::nullopt;
        return n;
    };
    const auto w = side(v.data(), v.data() + x), h = side(v.data() + x + 1, v.data() + v.size());
    if (!w || !h) return std::nullopt;
    return WindowSize{*w, *h};
}

}  // namespace

std::string commandLineUsage() {
    return "usage: tessel-drop [--headless] [--script FILE|-] [--data-dir DIR] [--seed N]\n"
           "                   [--clock \"YYYY-MM-DD HH:MM:SS\"] [--bare] [--assets DIR] [--sample]\n"
           "                   [--audio] [--stats FILE] [--window WxH] [--renderer auto|software|gpu]\n";
}

CommandLineResult parseCommandLine(const std::vector<std::string>& args) {
    CommandLineResult r;
    AppOptions& o = r.options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Options that take a value accept "--name value" and "--name=value".
        std::string name = a;
        std::optional<std::string> inlineValue;
        // Splitting at the first "=" leaves later ones in the value, so "--script=a=b" yields
        // "a=b". Only arguments that start with "--" are split; "-h=1" stays whole and ends up
        // unknown.
        if (auto eq = a.find('='); a.rfind("--", 0) == 0 && eq != std::string::npos) {
            name = a.substr(0, eq);
            inlineValue = a.substr(eq + 1);
        }
        // Takes the next argument whatever it looks like: in "--script --headless" the value is
        // "--headless" and the flag is not set. "--script=" gives an empty value, not an error.
        // The ++i makes the outer loop skip what was consumed.
        auto value = [&]() -> std::optional<std::string> {
            if (inlineValue) return inlineValue;
            if (i + 1 < args.size()) return args[++i];
            r.error = name + " needs a value";
            return std::nullopt;
        };
        // A flag written with a value, such as "--headless=1", fails these tests and falls through
        // to the unknown-argument error.
        if (name == "--headless" && !inlineValue) {
            o.headless = true;
        } else if (name == "--bare" && !inlineValue) {
            o.bare = true;
        } else if (name == "--sample" && !inlineValue) {
            o.sample = true;
        } else if (name == "--audio" && !inlineValue) {
            o.audio = true;
        } else if ((name == "--help" || name == "-h") && !inlineValue) {
            o.help = true;
        } else if (name == "--script") {
            auto v = value();
            if (!v) return r;
            o.script = *v;
        } else if (name == "--data-dir") {
            auto v = value();
            if (!v) return r;
            o.dataDir = *v;
        } else if (name == "--stats") {
            auto v = value();
            if (!v) return r;
            o.statsFile = *v;
        } else if (name == "--window") {
            auto v = value();
            if (!v) return r;
            o.window = parseWindowSize(*v);
            if (!o.window) {
                r.error = "--window needs a size in pixels as WxH, got \"" + *v + "\"";
                return r;
            }
        } else if (name == "--renderer") {
            auto v = value();
            if (!v) return r;
            if (*v == "auto") o.renderer = WindowRenderer::Auto;
            else if (*v == "software") o.renderer = WindowRenderer::Software;
            else if (*v == "gpu") o.renderer = WindowRenderer::Gpu;
            else {
                r.error = "--renderer needs auto, software or gpu, got \"" + *v + "\"";
                return r;
            }
        } else if (name == "--assets") {
            auto v = value();
            if (!v) return r;
            o.assets = *v;
        } else if (name == "--seed") {
            auto v = value();
            if (!v) return r;
            std::uint64_t seed = 0;
            auto [end, ec] = std::from_chars(v->data(), v->data() + v->size(), seed);
            // For an unsigned type from_chars rejects a minus sign; a number too large for 64 bits
            // sets ec, and "12a" leaves end short of the text's end.
            if (ec != std::errc{} || end != v->data() + v->size() || v->empty()) {
                r.error = "--seed needs a non-negative integer, got \"" + *v + "\"";
                return r;
            }
            o.seed = seed;
        } else if (name == "--clock") {
            auto v = value();
            if (!v) return r;
            o.clock = LocalTime::parse(*v);
            if (!o.clock) {
                r.error = "--clock needs \"YYYY-MM-DD HH:MM:SS\", got \"" + *v + "\"";
                return r;
            }
        } else {
            r.error = "unknown argument \"" + a + "\"";
            return r;
        }
    }
    return r;
}

}  // namespace engine
