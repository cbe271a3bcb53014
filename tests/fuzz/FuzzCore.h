#pragma once
// A fresh game core for each fuzz input: an in-memory store, a driven clock
// on a fixed day, a seeded random source and empty singletons. The tables are
// read from the source tree once per process.
#include "Configs/Configs.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Services.h"
#include "engine/res/Resources.h"
#include "engine/store/MemoryStore.h"
#include "tests/unit/game/core/CoreSingletons.h"

namespace td::fuzz {

inline void loadTablesOnce() {
    static const bool loaded = [] {
        engine::Log::setQuiet(true);
        engine::Resources::setRoot(TD_SOURCE_ASSETS);
        Configs::LoadConfig();
        return true;
    }();
    (void)loaded;
}

class FuzzCore {
public:
    explicit FuzzCore(unsigned seed = 1) : clock(*engine::LocalTime::parse("2025-01-10 12:00:00")), random(seed) {
        loadTablesOnce();
        reset();
        engine::Services& s = engine::services();
        s.store = &store;
        s.clock = &clock;
        s.random = &random;
    }
    ~FuzzCore() {
        reset();
        engine::services() = engine::Services{};
    }
    FuzzCore(const FuzzCore&) = delete;
    FuzzCore& operator=(const FuzzCore&) = delete;

    int draw(int lo, int hi) { return random.range(lo, hi); }

    engine::MemoryStore store;
    engine::Clock clock;
    engine::Random random;

private:
    static void reset() { test::resetCoreSingletons(); }
};

}  // namespace td::fuzz
