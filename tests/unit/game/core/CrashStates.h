#pragma once
// Every state a crash could leave in the store while a step runs: the store
// at each of its commits. A step that is one saved state commits only once,
// at its end.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/store/MemoryStore.h"

namespace td::test {

inline std::vector<nlohmann::json> crashStates(engine::MemoryStore& store, const std::function<void()>& step) {
    std::vector<nlohmann::json> states;
    store.onCommit = [&] { states.push_back(store.dump()); };
    step();
    store.onCommit = nullptr;
    return states;
}

// Puts the store back to a state crashStates() recorded, as the next start
// finds it.
inline void restoreState(engine::MemoryStore& store, const nlohmann::json& state) {
    store.eraseAll();
    for (const auto& [key, value] : state.items()) {
        if (value.is_string()) store.setString(key, value.get<std::string>());
        else if (value.is_number_integer()) store.setInt(key, value.get<int>());
        else store.setFloat(key, value.get<float>());
    }
}

// Fails unless every commit of `step` leaves the store as the step ends.
inline void expectOneSavedState(engine::MemoryStore& store, const std::function<void()>& step) {
    const auto states = crashStates(store, step);
    for (const nlohmann::json& s : states) EXPECT_EQ(s, store.dump());
}

}  // namespace td::test
