// The typed table reader on arbitrary text, as each of the ten tables: it
// fills records or refuses with a ResourceError, never anything else.
#include <cstddef>
#include <cstdint>
#include <string_view>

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
void read(std::string_view text) {
    try {
        (void)engine::readRecordArray<T>("Config/Fuzz", text);
    } catch (const engine::ResourceError&) {
    }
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
