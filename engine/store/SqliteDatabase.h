#pragma once
// The store's SQLite file: one connection with its prepared statements and,
// when writable, a background thread that runs passive checkpoints on a
// connection of its own (automatic checkpoints are off on the writer).
//
// Opening checks that the file is a sound database (PRAGMA integrity_check,
// rows in key order included) whose `prefs` table has this store's columns;
// anything else throws SqlError, with damaged() true for a file to move
// aside. A read-only connection only loads. Loading reads each value with its
// real SQLite type: a value that is not a valid one of its row's kind is
// skipped and logged, nothing else is touched.
#include <sqlite3.h>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>

#include "engine/store/StoreValue.h"

namespace engine {

class SqlError : public std::runtime_error {
public:
    SqlError(int code, const std::string& what) : std::runtime_error(what), code(code) {}
    bool damaged() const;  // not a database, or not ours: move it aside
    bool busy() const;     // locked by another connection
    int code;
};

class SqliteDatabase {
public:
    // Immutable reads the file alone, in place, taking no locks and making
    // no index file (-shm): for a read-only folder. It does not see the log.
    enum class Access { ReadWrite, ReadOnly, Immutable };

    SqliteDatabase(const std::filesystem::path& file, Access access);
    ~SqliteDatabase();
    SqliteDatabase(const SqliteDatabase&) = delete;
    SqliteDatabase& operator=(const SqliteDatabase&) = delete;

    void load(StoreMap& into);

    // Each returns SQLite's message on failure (and its code in lastError()).
    std::optional<std::string> upsert(std::string_view key, const StoreValue& value);
    std::optional<std::string> remove(std::string_view key);
    std::optional<std::string> clear();
    std::optional<std::string> begin();
    std::optional<std::string> commit();
    void rollback();  // when a transaction is still open

    int lastError() const { return lastError_; }
    std::uint64_t checkpointed() const { return checkpointed_; }

private:
    struct Closer {
        void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
        void operator()(sqlite3_stmt* st) const { sqlite3_finalize(st); }
    };
    using DbPtr = std::unique_ptr<sqlite3, Closer>;
    using StmtPtr = std::unique_ptr<sqlite3_stmt, Closer>;

    // A ReadWrite open creates the file when it is missing, unless told not to.
    // st with key, its kind and value bound as ?1, ?2, ?3.
    static sqlite3_stmt* bound(sqlite3_stmt* st, std::string_view key, const StoreValue& value);
    static DbPtr open(const std::filesystem::path& file, Access access, bool create = true);
    StmtPtr prepare(const char* sql);
    void exec(const char* sql);
    std::optional<std::string> run(sqlite3_stmt* st);
    void checkIntegrity();
    bool hasPrefsTable();
    void checkSchema();
    void checkpointLoop();

    std::filesystem::path file_;
    DbPtr db_;
    StmtPtr upsert_, update_, remove_, clear_, begin_, commit_, rollback_;
    std::uint64_t writes_ = 0;
    int lastError_ = SQLITE_OK;
    bool empty_ = false;  // a read-only file without the table yet
    std::mutex mutex_;
    std::condition_variable wake_;
    bool stopping_ = false;
    std::atomic<std::uint64_t> checkpointed_{0};
    std::thread checkpointer_;
};

}  // namespace engine
