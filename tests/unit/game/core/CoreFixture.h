/*
 * Replaces the store, clock and random source in engine::services() with objects the fixture owns,
 * so that the code under test works on data a test can set and read, and puts the former services
 * back at the end. A derived fixture fills the config tables it needs first and then initializes
 * the singletons.
 */
#pragma once
// A fresh core for each test: an empty in-memory store, a driven clock, a
// seeded random source, empty tables and singletons, no hub listeners.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Configs/Configs.h"
#include "GameManager/AchiveData.h"
#include "GameManager/GM.h"
#include "GameManager/GlobalEventHandle.h"
#include "GameManager/GlobalTimer.h"
#include "GameManager/LoginData.h"
#include "GameManager/TaskData.h"
#include "unit/game/core/CoreSingletons.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Services.h"
#include "engine/store/MemoryStore.h"

namespace td::test {

// The text must be a time that parse accepts, since the result is dereferenced at once.
inline engine::LocalTime at(const char* text) { return *engine::LocalTime::parse(text); }

class CoreFixture : public ::testing::Test {
protected:
    CoreFixture() : clock(at("2024-03-05 10:00:00")), random(7) {
        engine::Log::setQuiet(true);
        // Copied before the three pointers change, so the destructor can restore them.
        saved = engine::services();
        engine::services().store = &store;
        engine::services().clock = &clock;
        engine::services().random = &random;
        resetCore();
    }
    ~CoreFixture() override {
        // Reset comes before the restore, while the fixture's store and clock are still installed
        // and alive.
        resetCore();
        engine::services() = saved;
    }

    static void resetCore() {
        Configs::ResetForTests();
        resetCoreSingletons();
    }

    // Levels 1..n with the given requirements.
    static void levels(const std::vector<int>& exps) {
        // Ids count from 1: {0, 50} gives the rows {1, 1, 0, 10} and {2, 2, 50, 10}.
        std::vector<TPlayer> rows;
        for (std::size_t i = 0; i < exps.size(); ++i) rows.push_back({int(i) + 1, int(i) + 1, exps[i], 10});
        Configs::Fill(Configs::TPlayers, rows);
    }
    static void tasks(const std::vector<TTask>& rows) { Configs::Fill(Configs::TTasks, rows); }
    static void achives(const std::vector<TAchive>& rows) { Configs::Fill(Configs::TAchives, rows); }

    // The marker tells a missing key from a stored empty string.
    std::string str(const char* key) const { return store.getString(key, "<absent>"); }

    engine::MemoryStore store;
    engine::Clock clock;
    engine::Random random;
    engine::Services saved;
};

}  // namespace td::test
