// The driver's script parser on arbitrary lines: it must split or refuse
// every line, never crash, and give back an argument list it can print.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/automation/DriverCommand.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        const engine::DriverParse parsed = engine::parseDriverLine(text.substr(start, end - start));
        if (parsed.ok() && parsed.command.name.empty() && !parsed.command.args.empty()) __builtin_trap();
        start = end + 1;
    }
    return 0;
}
