#pragma once
// In-memory store for unit tests: the same semantics as the SQLite store,
// nothing on disk.
#include "engine/store/KeyValueStore.h"
#include "engine/store/StoreValue.h"

namespace engine {

class MemoryStore final : public KeyValueStore {
public:
    int getInt(std::string_view key, int def = 0) const override { return storeMapGet(map_, key, def); }
    float getFloat(std::string_view key, float def = 0) const override { return storeMapGet(map_, key, def); }
    std::string getString(std::string_view key, std::string_view def = {}) const override {
        return storeMapGet(map_, key, std::string(def));
    }
    bool hasKey(std::string_view key) const override { return map_.find(key) != map_.end(); }
    void setInt(std::string_view key, int value) override { map_.insert_or_assign(std::string(key), value); }
    void setFloat(std::string_view key, float value) override { map_.insert_or_assign(std::string(key), value); }
    void setString(std::string_view key, std::string_view value) override {
        map_.insert_or_assign(std::string(key), std::string(value));
    }
    void deleteKey(std::string_view key) override {
        auto it = map_.find(key);
        if (it != map_.end()) map_.erase(it);
    }
    void eraseAll() override { map_.clear(); }
    nlohmann::json dump() const override { return storeMapToJson(map_); }

private:
    StoreMap map_;
};

}  // namespace engine
