#pragma once
// The key-value store on one SQLite file, <data-dir>/prefs.sqlite3 (WAL,
// synchronous=NORMAL: a committed write survives a crash of the process).
// Reads come from an in-memory mirror loaded at open; each write is one
// upsert in its own transaction, or part of the one transaction of a write
// batch. Automatic checkpoints are off on this
// connection; a background thread runs passive checkpoints on its own
// connection, so no write ever waits for one.
//
// Failures never stop the game: a failed write is logged with the key and
// SQLite's message and both the file and the mirror keep the old value; when
// a write or the commit of a batch fails, every key the batch wrote gets its
// stored value back in the mirror and the file keeps none of them. A file
// that is not a readable database is moved aside as prefs.sqlite3.corrupt-<n>
// and a fresh one is started; when no file can be used at all, the store keeps
// working in memory only (persistent() is then false).
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>

#include "engine/store/KeyValueStore.h"
#include "engine/store/StoreValue.h"

namespace engine {

class SqliteStore final : public KeyValueStore {
public:
    static constexpr const char* kFileName = "prefs.sqlite3";

    // Opens (creating the folder and file when needed) <dataDir>/prefs.sqlite3.
    explicit SqliteStore(const std::filesystem::path& dataDir);
    ~SqliteStore() override;
    SqliteStore(const SqliteStore&) = delete;
    SqliteStore& operator=(const SqliteStore&) = delete;

    const std::filesystem::path& file() const { return file_; }
    bool persistent() const;
    // Log frames copied into the database by background checkpoints so far.
    std::uint64_t checkpointedFrames() const;

    int getInt(std::string_view key, int def = 0) const override { return storeMapGet(mirror_, key, def); }
    float getFloat(std::string_view key, float def = 0) const override { return storeMapGet(mirror_, key, def); }
    std::string getString(std::string_view key, std::string_view def = {}) const override {
        return storeMapGet(mirror_, key, std::string(def));
    }
    bool hasKey(std::string_view key) const override { return mirror_.find(key) != mirror_.end(); }

    void setInt(std::string_view key, int value) override;
    void setFloat(std::string_view key, float value) override;
    void setString(std::string_view key, std::string_view value) override;
    void deleteKey(std::string_view key) override;
    void eraseAll() override;

    nlohmann::json dump() const override { return storeMapToJson(mirror_); }

protected:
    void beginBatch() override;
    void endBatch() override;

private:
    class Database;
    void write(std::string_view key, StoreValue value);
    void failBatch();
    // Keeps the value a key had before the open batch first touched it.
    void remember(std::string_view key);

    std::filesystem::path file_;
    StoreMap mirror_;
    std::unique_ptr<Database> db_;  // null when only the mirror is left
    std::map<std::string, std::optional<StoreValue>, std::less<>> undo_;
    bool batchFailed_ = false;
};

}  // namespace engine
