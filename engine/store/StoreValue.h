#pragma once
// One stored value with its kind; shared by the in-memory mirror of every store.
#include <map>
#include <string>
#include <variant>

#include <nlohmann/json.hpp>

namespace engine {

using StoreValue = std::variant<int, float, std::string>;
using StoreMap = std::map<std::string, StoreValue, std::less<>>;

inline nlohmann::json storeMapToJson(const StoreMap& map) {
    nlohmann::json out = nlohmann::json::object();
    for (const auto& [k, v] : map) std::visit([&](const auto& x) { out[k] = x; }, v);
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
