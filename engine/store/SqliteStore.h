#pragma once
// The key-value store on one SQLite file, <data-dir>/prefs.sqlite3 (WAL,
// synchronous=NORMAL: a committed write survives a crash of the process).
// Reads come from an in-memory mirror loaded at open; each write is one
// upsert in its own transaction. A write batch changes the mirror at once and
// the file when it ends: one transaction that writes each key it changed
// once, with its last value (none when it changed nothing). Background
// checkpoints keep every write fast (SqliteDatabase).
//
// One copy of the game per data folder: a folder held by another process,
// or a file that stays locked by one, makes the constructor throw
// FolderInUse. Nothing else stops the game:
// - a failed write is logged with the key and SQLite's message and both the
//   file and the mirror keep the old value; when a write or the commit of a
//   batch fails, every key the batch wrote gets its stored value back;
// - a value of the wrong SQLite type for its kind reads as absent (logged);
// - a file that is not a sound database of this store (damaged, or a
//   `prefs` table of another program) is moved aside as
//   prefs.sqlite3.corrupt-<n> and a fresh one is started;
// - a file deleted or replaced (renamed over) while the game runs is noticed
//   at the next commit: the other file is moved aside as
//   prefs.sqlite3.replaced-<n>, and the session's values fill a fresh file
//   (logged, and counted by rewrittenFiles() for the player to be told);
// - a file that cannot be opened for writing (read-only folder) is read in
//   place (a private copy in the temporary folder only for a log that SQLite
//   cannot read there), and the game runs on from the mirror with nothing
//   saved; when no file
//   can be used at all, the store works in memory only. Either way every
//   unsaved write is logged and savesWrites() is false.
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>

#include "engine/store/FolderLock.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/StoreValue.h"

namespace engine {

class SqliteDatabase;
class SqlError;

class SqliteStore final : public KeyValueStore {
public:
    static constexpr const char* kFileName = "prefs.sqlite3";

    // Opens (creating the folder and file when needed) <dataDir>/prefs.sqlite3.
    explicit SqliteStore(const std::filesystem::path& dataDir);
    ~SqliteStore() override;
    SqliteStore(const SqliteStore&) = delete;
    SqliteStore& operator=(const SqliteStore&) = delete;

    const std::filesystem::path& file() const { return file_; }
    bool persistent() const;  // the file is open for writing
    bool savesWrites() const override;
    std::uint64_t rewrittenFiles() const override { return rewrittenFiles_; }
    // Log frames copied into the database by background checkpoints so far.
    std::uint64_t checkpointedFrames() const;
    std::uint64_t commits() const override { return commits_; }
    // What keeps the file stopped keeping it (the browser refused its copy):
    // the game plays on, and savesWrites() is false.
    void storageLost(const std::string& why);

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
    void endBatch() override;

private:
    void open();
    bool moveDamagedAside(const SqlError& why);
    // Takes the connection and notes which file (and log) it writes.
    void adopt(std::unique_ptr<SqliteDatabase> db);
    // Before each transaction: a file removed or replaced under the store is
    // noticed and the session's values are written to a fresh one.
    void keepFile();
    void writeFreshFile();
    bool openReadOnly(const SqlError& why);
    void loadReadOnly();
    void loadCopy();
    // The file takes the change; false (logged) when it refused it.
    bool save(std::string_view key, const char* what, const std::optional<std::string>& error);
    void write(std::string_view key, StoreValue value);
    // Keeps the value a key had before the open batch first touched it.
    void remember(std::string_view key);
    bool changedInBatch() const;
    // The batch's changes in one transaction; all of them undone in the
    // mirror (logged) when the file refuses one.
    void saveBatch();

    std::filesystem::path file_;
    FolderLock lock_;
    StoreMap mirror_;
    std::unique_ptr<SqliteDatabase> db_;  // null when only the mirror is left
    // Why writes reach only the mirror: the file could not be opened for writing.
    std::string unsavedBecause_ = "the store has no file";
    bool lostWrites_ = false;  // the disk refused a write (full, I/O error)
    std::set<std::string, std::less<>> unsavedKeys_;
    std::uint64_t unsavedWrites_ = 0;
    std::map<std::string, std::optional<StoreValue>, std::less<>> undo_;
    bool erasedInBatch_ = false;
    std::uint64_t commits_ = 0;
    std::uint64_t rewrittenFiles_ = 0;
    using Identity = std::optional<std::pair<std::uint64_t, std::uint64_t>>;  // device, inode
    Identity fileId_, logId_;
};

}  // namespace engine
