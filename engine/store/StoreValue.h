#pragma once
// One stored value with its kind; shared by the in-memory mirror of every store.
#include <cstdlib>
#include <map>
#include <string>
#include <variant>

#include <nlohmann/json.hpp>

#include "engine/core/Decimal.h"

namespace engine {

using StoreValue = std::variant<int, float, std::string>;
using StoreMap = std::map<std::string, StoreValue, std::less<>>;

// The double whose shortest decimal form is the float's (0.1f dumps as 0.1,
// not 0.10000000149011612).
inline double storeFloatAsDouble(float f) { return std::strtod(shortestDecimal(f).c_str(), nullptr); }

inline nlohmann::json storeMapToJson(const StoreMap& map) {
    nlohmann::json out = nlohmann::json::object();
    for (const auto& [key, value] : map) {
        nlohmann::json& slot = out[key];
        if (const float* f = std::get_if<float>(&value)) slot = storeFloatAsDouble(*f);
        else std::visit([&slot](const auto& x) { slot = x; }, value);
    }
    return out;
}

template <class T>
T storeMapGet(const StoreMap& map, std::string_view key, T def) {
    auto it = map.find(key);
    if (it == map.end()) return def;
    if (const T* v = std::get_if<T>(&it->second)) return *v;
    return def;
}

}  // namespace engine
