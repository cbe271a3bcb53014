#pragma once
// In-memory store for unit tests: the same semantics as the SQLite store,
// nothing on disk.
#include <cstdint>
#include <functional>
#include <utility>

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
    void setInt(std::string_view key, int value) override { write(key, value); }
    void setFloat(std::string_view key, float value) override { write(key, value); }
    void setString(std::string_view key, std::string_view value) override { write(key, std::string(value)); }
    void deleteKey(std::string_view key) override {
        auto it = map_.find(key);
        if (it == map_.end()) return;
        map_.erase(it);
        committed();
    }
    void eraseAll() override {
        map_.clear();
        committed();
    }
    nlohmann::json dump() const override { return storeMapToJson(map_); }

    // A test stands for a store whose writes stopped reaching the disk.
    bool saves = true;
    bool savesWrites() const override { return saves; }
    // And for one whose file was written again after it was deleted.
    std::uint64_t rewritten = 0;
    std::uint64_t rewrittenFiles() const override { return rewritten; }

    // Runs where the SQLite store commits: after each write outside a batch
    // that changes a value, and when the outermost batch that changed one
    // ends. The store then holds what a crash at that moment would leave.
    std::function<void()> onCommit;
    std::uint64_t commits() const override { return commits_; }

protected:
    void endBatch() override {
        if (std::exchange(changedInBatch_, false)) committed();
    }

private:
    void write(std::string_view key, StoreValue value) {
        if (auto it = map_.find(key); it != map_.end() && it->second == value) return;  // nothing changes
        map_.insert_or_assign(std::string(key), std::move(value));
        committed();
    }
    void committed() {
        if (inBatch()) {
            changedInBatch_ = true;
            return;
        }
        ++commits_;
        if (onCommit) onCommit();
    }

    StoreMap map_;
    bool changedInBatch_ = false;
    std::uint64_t commits_ = 0;
};

}  // namespace engine
