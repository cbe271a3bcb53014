/*
 * Uses the store's commit count to decide when the page must copy its data folder, and passes lost
 * storage on to the store.
 */
#include "engine/web/BrowserStorage.h"

#include <emscripten.h>

#include <string>

#include "engine/store/SqliteStore.h"

namespace engine {

// Commits already in the store count as copied, so the first flush copies only what came after
// construction.
BrowserStorage::BrowserStorage(SqliteStore& store) : store_(store), copied_(store.commits()) {
    const bool unavailable = EM_ASM_INT({ return Module.tdWeb.storageError ? 1 : 0; });
    if (unavailable) lost("the browser's storage cannot be opened");
}

bool BrowserStorage::copying() const { return EM_ASM_INT({ return Module.tdWeb.syncing ? 1 : 0; }) != 0; }

void BrowserStorage::flush() {
    const std::uint64_t commits = store_.commits();
    if (commits == copied_) return;
    copied_ = commits;
    EM_ASM({ Module.tdWeb.sync(); });
}

void BrowserStorage::lost(const char* why) { store_.storageLost(why); }

}  // namespace engine
