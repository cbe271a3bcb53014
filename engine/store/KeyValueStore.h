#pragma once
// Persistent map from a text key to one int, float or string value.
// A read of an absent key, or of a key stored with another kind, returns the
// caller's default. Every write is durable by itself (no save step).
//
// A step that writes related keys opens a write batch (`auto batch =
// store.batch();`): its writes reach the mirror at once and are committed
// together when the outermost batch ends, so a crash keeps all of them or
// none. Nested batches join the outer one.
#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

class KeyValueStore {
public:
    // Open while it lives; move-only. Must not outlive its store.
    class [[nodiscard]] Batch {
    public:
        explicit Batch(KeyValueStore& store) : store_(&store) { store_->enterBatch(); }
        Batch(Batch&& other) noexcept : store_(other.store_) { other.store_ = nullptr; }
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;
        Batch& operator=(Batch&&) = delete;
        ~Batch() {
            if (store_) store_->leaveBatch();
        }

    private:
        KeyValueStore* store_;
    };

    virtual ~KeyValueStore() = default;

    Batch batch() { return Batch(*this); }
    bool inBatch() const { return batchDepth_ > 0; }

    virtual int getInt(std::string_view key, int def = 0) const = 0;
    virtual float getFloat(std::string_view key, float def = 0) const = 0;
    virtual std::string getString(std::string_view key, std::string_view def = {}) const = 0;
    virtual bool hasKey(std::string_view key) const = 0;

    virtual void setInt(std::string_view key, int value) = 0;
    virtual void setFloat(std::string_view key, float value) = 0;
    virtual void setString(std::string_view key, std::string_view value) = 0;
    virtual void deleteKey(std::string_view key) = 0;
    virtual void eraseAll() = 0;

    // The whole store as one JSON object (ints and floats as numbers).
    virtual nlohmann::json dump() const = 0;

    // False once writes no longer reach lasting storage (a read-only or
    // unusable data folder, a full disk): the game plays on, unsaved.
    virtual bool savesWrites() const { return true; }
    // Times the store's file was deleted or replaced during the run and the
    // session's values were written to a fresh one: nothing was lost.
    virtual std::uint64_t rewrittenFiles() const { return 0; }
    // Commits that changed the store so far: each write outside a batch that
    // changed a value, and each outermost batch that changed one.
    virtual std::uint64_t commits() const = 0;

protected:
    // Called when the outermost batch ends.
    virtual void endBatch() {}

private:
    void enterBatch() { ++batchDepth_; }
    void leaveBatch() {
        if (--batchDepth_ == 0) endBatch();
    }

    int batchDepth_ = 0;
};

}  // namespace engine
