// The typed table reader on arbitrary text, as each of the ten tables: it
// fills records or refuses with a ResourceError, never anything else; and
// the quick scanner with its fallback gives exactly what the full JSON parser
// gives, the same records or the same error.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Configs/TAchive.h"
#include "Configs/TActivity.h"
#include "Configs/TG003.h"
#include "Configs/TG00301.h"
#include "Configs/TLanguage.h"
#include "Configs/TLife.h"
#include "Configs/TPlayer.h"
#include "Configs/TSound.h"
#include "Configs/TTask.h"
#include "engine/res/JsonRecords.h"

namespace {

template <class T>
struct Reading {
    std::optional<std::vector<T>> records;
    std::string error;
};

template <class T, class Read>
Reading<T> attempt(Read read) {
    Reading<T> r;
    try {
        r.records = read();
    } catch (const engine::ResourceError& e) {
        r.error = e.what();
    }
    return r;
}

template <class T>
void read(std::string_view text) {
    const auto quick = attempt<T>([&] { return engine::readRecordArray<T>("Config/Fuzz", text); });
    const auto full = attempt<T>([&] { return engine::readRecordArrayDom<T>("Config/Fuzz", text); });
    if (quick.records != full.records || quick.error != full.error) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
    using namespace td;
    switch (data[0] % 9) {
        case 0: read<TPlayer>(text); break;
        case 1: read<TLife>(text); break;
        case 2: read<TAchive>(text); break;
        case 3: read<TTask>(text); break;
        case 4: read<TActivity>(text); break;
        case 5: read<TSound>(text); break;
        case 6: read<TLanguage>(text); break;
        case 7: read<TG003>(text); break;
        default: read<TG00301>(text); break;
    }
    return 0;
}
