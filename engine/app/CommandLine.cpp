/*
 * Turns the argument list into AppOptions in one pass from left to right, stopping at the first
 * argument it cannot accept. Errors are returned as text, not thrown, and the options read before
 * the error stay filled in. When an option is repeated, the last value wins.
 */
#include "engine/app/CommandLine.h"

#include <charconv>

namespace engine {

std::string commandLineUsage() {
    return "usage: tessel-drop [--headless] [--script FILE|-] [--data-dir DIR] [--seed N]\n"
           "                   [--clock \"YYYY-MM-DD HH:MM:SS\"] [--bare] [--assets DIR] [--sample]\n"
           "                   [--audio] [--stats FILE]\n";
}

CommandLineResult parseCommandLine(const std::vector<std::string>& args) {
    CommandLineResult r;
    AppOptions& o = r.options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Options that take a value accept "--name value" and "--name=value".
        std::string name = a;
        std::optional<std::string> inlineValue;
        // Only the first '=' splits, so "--data-dir=a=b" gives the name "--data-dir" and the value
        // "a=b".
        if (auto eq = a.find('='); a.rfind("--", 0) == 0 && eq != std::string::npos) {
            name = a.substr(0, eq);
            inlineValue = a.substr(eq + 1);
        }
        // Advances i when it takes the next argument, so the loop does not read that value as an
        // option. It is taken as it stands, which lets "-" follow --script. An empty result means
        // r.error is already set.
        auto value = [&]() -> std::optional<std::string> {
            if (inlineValue) return inlineValue;
            if (i + 1 < args.size()) return args[++i];
            r.error = name + " needs a value";
            return std::nullopt;
        };
        // Plain switches take no value: "--headless=1" matches none of these branches and ends as
        // an unknown argument.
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
        } else if (name == "--assets") {
            auto v = value();
            if (!v) return r;
            o.assets = *v;
        } else if (name == "--seed") {
            auto v = value();
            if (!v) return r;
            std::uint64_t seed = 0;
            // from_chars accepts no sign or leading space for an unsigned type and reports
            // overflow. Comparing end with the end of the text also rejects trailing characters,
            // as in "12x".
            auto [end, ec] = std::from_chars(v->data(), v->data() + v->size(), seed);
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
