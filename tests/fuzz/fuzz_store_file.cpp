// Opening an arbitrary file as the store (and, after a marker, an arbitrary
// log beside it): the store must open it, move it aside, or run from memory,
// never crash; and when it says it saves, what it saved is there on reopen.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/store/SqliteStore.h"
#include "tests/unit/engine/core/TempDir.h"

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kWalMarker = "\n--wal--\n";

void write(const fs::path& p, std::string_view bytes) {
    std::ofstream(p, std::ios::binary | std::ios::trunc).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::Log::setQuiet(true);
    const engine::test::TempDir folder;  // removed with whatever the store left there
    const fs::path& dir = folder.path();
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t marker = input.find(kWalMarker);
    const fs::path file = dir / engine::SqliteStore::kFileName;
    write(file, input.substr(0, marker));
    if (marker != std::string_view::npos) write(fs::path(file.string() + "-wal"), input.substr(marker + kWalMarker.size()));

    bool saves = false;
    {
        engine::SqliteStore store(dir);
        (void)store.dump();
        (void)store.getString("LocalData_OldGame");
        store.setInt("LocalData_Lv", 2);
        {
            auto batch = store.batch();
            store.setString("LocalData_OldGame", "1,2,3");
            store.setFloat("LocalData_OldPosY", 1.5f);
        }
        saves = store.savesWrites();
    }
    engine::SqliteStore again(dir);
    if (saves && (again.getInt("LocalData_Lv") != 2 || again.getString("LocalData_OldGame") != "1,2,3")) __builtin_trap();
    return 0;
}
