#include "engine/store/SqliteStore.h"

#include <sqlite3.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>

#include "engine/core/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS prefs (\n"
    "  key   TEXT PRIMARY KEY NOT NULL,\n"
    "  kind  TEXT NOT NULL CHECK (kind IN ('int', 'float', 'string')),\n"
    "  value NOT NULL\n"
    ") WITHOUT ROWID;";

constexpr const char* kUpsert =
    "INSERT INTO prefs (key, kind, value) VALUES (?1, ?2, ?3) "
    "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value";

// Passive checkpoints run this often, and sooner after a burst of writes.
constexpr auto kCheckpointPeriod = std::chrono::seconds(1);
constexpr int kWritesPerCheckpoint = 250;

struct Closer {
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
    void operator()(sqlite3_stmt* st) const { sqlite3_finalize(st); }
};
using DbPtr = std::unique_ptr<sqlite3, Closer>;
using StmtPtr = std::unique_ptr<sqlite3_stmt, Closer>;

class SqlError : public std::runtime_error {
public:
    SqlError(int code, const std::string& what) : std::runtime_error(what), code(code) {}
    int code;
};

void exec(sqlite3* db, const char* sql) {
    char* err = nullptr;
    int rc = sqlite3_exec(db, sql, nullptr, nullptr, &err);
    if (rc != SQLITE_OK) {
        std::string msg = err ? err : sqlite3_errstr(rc);
        sqlite3_free(err);
        throw SqlError(rc, msg);
    }
}

DbPtr openConnection(const fs::path& file) {
    sqlite3* raw = nullptr;
    int rc = sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    DbPtr db(raw);
    if (rc != SQLITE_OK) throw SqlError(rc, raw ? sqlite3_errmsg(raw) : sqlite3_errstr(rc));
    sqlite3_extended_result_codes(raw, 1);
    return db;
}

StmtPtr prepare(sqlite3* db, const char* sql) {
    sqlite3_stmt* st = nullptr;
    int rc = sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &st, nullptr);
    if (rc != SQLITE_OK) throw SqlError(rc, sqlite3_errmsg(db));
    return StmtPtr(st);
}

// Text by its length, so that a NUL inside a key or value survives.
std::string columnText(sqlite3_stmt* st, int col) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(st, col));
    return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(st, col))) : std::string();
}

bool isDamaged(int code) {
    int primary = code & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

// The first free name <file>.corrupt-<n>.
fs::path asideName(const fs::path& file) {
    for (int n = 1;; ++n) {
        fs::path p = file;
        p += ".corrupt-" + std::to_string(n);
        std::error_code ec;
        if (!fs::exists(p, ec)) return p;
    }
}

}  // namespace

// The game's connection with its prepared statements, and the checkpoint thread.
class SqliteStore::Database {
public:
    explicit Database(const fs::path& file) : file_(file), db_(openConnection(file)) {
        exec(db_.get(), "PRAGMA synchronous=NORMAL");
        exec(db_.get(), "PRAGMA journal_mode=WAL");
        exec(db_.get(), kSchema);
        checkIntegrity();
        sqlite3_wal_autocheckpoint(db_.get(), 0);
        upsert_ = prepare(db_.get(), kUpsert);
        remove_ = prepare(db_.get(), "DELETE FROM prefs WHERE key = ?1");
        clear_ = prepare(db_.get(), "DELETE FROM prefs");
        begin_ = prepare(db_.get(), "BEGIN IMMEDIATE");
        commit_ = prepare(db_.get(), "COMMIT");
        rollback_ = prepare(db_.get(), "ROLLBACK");
        checkpointer_ = std::thread([this] { checkpointLoop(); });
    }

    ~Database() {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_one();
        checkpointer_.join();
    }

    void load(StoreMap& into) {
        StmtPtr st = prepare(db_.get(), "SELECT key, kind, value FROM prefs");
        int rc;
        while ((rc = sqlite3_step(st.get())) == SQLITE_ROW) {
            std::string key = columnText(st.get(), 0);
            const std::string kind = columnText(st.get(), 1);
            if (kind == "int") into.insert_or_assign(std::move(key), sqlite3_column_int(st.get(), 2));
            else if (kind == "float")
                into.insert_or_assign(std::move(key), static_cast<float>(sqlite3_column_double(st.get(), 2)));
            else into.insert_or_assign(std::move(key), columnText(st.get(), 2));
        }
        if (rc != SQLITE_DONE) throw SqlError(rc, sqlite3_errmsg(db_.get()));
    }

    // Each returns SQLite's message on failure, nothing on success.
    std::optional<std::string> upsert(std::string_view key, const StoreValue& value) {
        sqlite3_stmt* st = upsert_.get();
        sqlite3_bind_text(st, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        if (const int* i = std::get_if<int>(&value)) {
            sqlite3_bind_text(st, 2, "int", 3, SQLITE_STATIC);
            sqlite3_bind_int(st, 3, *i);
        } else if (const float* f = std::get_if<float>(&value)) {
            sqlite3_bind_text(st, 2, "float", 5, SQLITE_STATIC);
            sqlite3_bind_double(st, 3, *f);
        } else {
            const std::string& s = std::get<std::string>(value);
            sqlite3_bind_text(st, 2, "string", 6, SQLITE_STATIC);
            sqlite3_bind_text(st, 3, s.data(), static_cast<int>(s.size()), SQLITE_STATIC);
        }
        return run(st);
    }
    std::optional<std::string> remove(std::string_view key) {
        sqlite3_bind_text(remove_.get(), 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        return run(remove_.get());
    }
    std::optional<std::string> clear() { return run(clear_.get()); }
    std::optional<std::string> begin() { return run(begin_.get()); }
    std::optional<std::string> commit() { return run(commit_.get()); }
    // Some failures (a full disk, I/O errors) end the transaction by themselves.
    void rollback() {
        if (!sqlite3_get_autocommit(db_.get())) run(rollback_.get());
    }
    std::uint64_t checkpointed() const { return checkpointed_; }

private:
    // Outside BEGIN ... COMMIT one statement is one transaction (autocommit).
    std::optional<std::string> run(sqlite3_stmt* st) {
        int rc = sqlite3_step(st);
        std::optional<std::string> error;
        if (rc != SQLITE_DONE) error = sqlite3_errmsg(db_.get());
        sqlite3_reset(st);
        sqlite3_clear_bindings(st);
        if (!error && ++writes_ % kWritesPerCheckpoint == 0) wake_.notify_one();
        return error;
    }

    void checkIntegrity() {
        StmtPtr st = prepare(db_.get(), "PRAGMA quick_check");
        int rc = sqlite3_step(st.get());
        if (rc != SQLITE_ROW) throw SqlError(rc, sqlite3_errmsg(db_.get()));
        std::string_view result(reinterpret_cast<const char*>(sqlite3_column_text(st.get(), 0)));
        if (result != "ok") throw SqlError(SQLITE_CORRUPT, std::string(result));
    }

    // Passive checkpoints never block the writer and never wait for it.
    void checkpointLoop() {
        DbPtr db;
        try {
            db = openConnection(file_);
            // A connection only sees the WAL once it has read the file; until
            // then its checkpoints do nothing.
            exec(db.get(), "PRAGMA journal_mode=WAL");
        } catch (const SqlError& e) {
            Log::line(std::string("store: no checkpoint connection: ") + e.what());
            return;
        }
        std::unique_lock lock(mutex_);
        while (!stopping_) {
            wake_.wait_for(lock, kCheckpointPeriod);
            if (stopping_) break;
            lock.unlock();
            int frames = 0;
            int rc = sqlite3_wal_checkpoint_v2(db.get(), nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, &frames);
            if (rc == SQLITE_OK && frames > 0) checkpointed_ += static_cast<std::uint64_t>(frames);
            else if (rc != SQLITE_OK && (rc & 0xff) != SQLITE_BUSY)
                Log::line(std::string("store: checkpoint failed: ") + sqlite3_errmsg(db.get()));
            lock.lock();
        }
    }

    fs::path file_;
    DbPtr db_;
    StmtPtr upsert_, remove_, clear_, begin_, commit_, rollback_;
    std::uint64_t writes_ = 0;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool stopping_ = false;
    std::atomic<std::uint64_t> checkpointed_{0};
    std::thread checkpointer_;
};

SqliteStore::SqliteStore(const fs::path& dataDir) : file_(dataDir / kFileName) {
    std::error_code ec;
    fs::create_directories(dataDir, ec);
    for (int attempt = 0; attempt < 2 && !db_; ++attempt) {
        try {
            auto db = std::make_unique<Database>(file_);
            db->load(mirror_);
            db_ = std::move(db);
        } catch (const SqlError& e) {
            mirror_.clear();
            if (attempt == 0 && isDamaged(e.code)) {
                fs::path aside = asideName(file_);
                Log::line("store: " + file_.string() + " is damaged (" + e.what() + "); moved aside as " +
                          aside.string() + ", starting empty");
                fs::rename(file_, aside, ec);
                for (const char* suffix : {"-wal", "-shm"}) {
                    fs::path side = file_;
                    side += suffix;
                    fs::path sideAside = aside;
                    sideAside += suffix;
                    fs::rename(side, sideAside, ec);
                }
                continue;
            }
            Log::line("store: cannot open " + file_.string() + " (" + e.what() + "); values are kept in memory only");
            break;
        }
    }
}

SqliteStore::~SqliteStore() = default;

bool SqliteStore::persistent() const { return db_ != nullptr; }

std::uint64_t SqliteStore::checkpointedFrames() const { return db_ ? db_->checkpointed() : 0; }

void SqliteStore::write(std::string_view key, StoreValue value) {
    if (db_ && !batchFailed_) {
        if (auto error = db_->upsert(key, value)) {
            Log::line("store: write of \"" + std::string(key) + "\" failed: " + *error);
            if (!inBatch()) return;
            failBatch();
        }
    }
    remember(key);
    mirror_.insert_or_assign(std::string(key), std::move(value));
}

void SqliteStore::setInt(std::string_view key, int value) { write(key, value); }
void SqliteStore::setFloat(std::string_view key, float value) { write(key, value); }
void SqliteStore::setString(std::string_view key, std::string_view value) { write(key, std::string(value)); }

void SqliteStore::deleteKey(std::string_view key) {
    auto it = mirror_.find(key);
    if (it == mirror_.end()) return;
    if (db_ && !batchFailed_) {
        if (auto error = db_->remove(key)) {
            Log::line("store: delete of \"" + std::string(key) + "\" failed: " + *error);
            if (!inBatch()) return;
            failBatch();
        }
    }
    remember(key);
    mirror_.erase(it);
}

void SqliteStore::eraseAll() {
    if (db_ && !batchFailed_) {
        if (auto error = db_->clear()) {
            Log::line("store: erase-all failed: " + *error);
            if (!inBatch()) return;
            failBatch();
        }
    }
    for (const auto& entry : mirror_) remember(entry.first);
    mirror_.clear();
}

void SqliteStore::beginBatch() {
    if (!db_) return;
    if (auto error = db_->begin()) {
        Log::line("store: cannot start a batch: " + *error);
        batchFailed_ = true;
    }
}

void SqliteStore::endBatch() {
    if (db_ && !batchFailed_) {
        if (auto error = db_->commit()) {
            Log::line("store: commit of a batch failed: " + *error);
            failBatch();
        }
    }
    if (batchFailed_) {
        for (auto& [key, old] : undo_) {
            if (old) mirror_.insert_or_assign(key, std::move(*old));
            else mirror_.erase(key);
        }
        Log::line("store: a batch of " + std::to_string(undo_.size()) +
                  " keys was not saved; they keep their stored values");
    }
    undo_.clear();
    batchFailed_ = false;
}

void SqliteStore::failBatch() {
    batchFailed_ = true;
    db_->rollback();
}

void SqliteStore::remember(std::string_view key) {
    if (!inBatch() || !db_ || undo_.find(key) != undo_.end()) return;
    auto it = mirror_.find(key);
    undo_.emplace(std::string(key), it == mirror_.end() ? std::nullopt : std::optional<StoreValue>(it->second));
}

}  // namespace engine
