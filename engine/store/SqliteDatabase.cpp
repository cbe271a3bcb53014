#include "engine/store/SqliteDatabase.h"

#include <chrono>
#include <cmath>
#include <limits>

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
// The columns of that table as pragma_table_info lists them (name:pk).
constexpr std::string_view kColumns = "key:1,kind:0,value:0";

constexpr const char* kUpsert =
    "INSERT INTO prefs (key, kind, value) VALUES (?1, ?2, ?3) "
    "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value";

#ifdef __EMSCRIPTEN__
// The browser build has no threads, and its file lives in memory, copied
// whole to the browser's storage between frames (engine/web): a rollback
// journal in memory leaves no log beside the file to copy and nothing to
// checkpoint, and a copy is never taken inside a transaction.
constexpr const char* kJournalMode = "PRAGMA journal_mode=MEMORY";
constexpr bool kBackgroundCheckpoints = false;
#else
constexpr const char* kJournalMode = "PRAGMA journal_mode=WAL";
constexpr bool kBackgroundCheckpoints = true;
#endif

// Passive checkpoints run this often, and sooner after a burst of writes.
constexpr auto kCheckpointPeriod = std::chrono::seconds(1);
constexpr int kWritesPerCheckpoint = 250;

// Opening waits this long for a lock held by another process; a write in
// play waits less, so that a frame never stalls for long.
constexpr int kOpenBusyMs = 2000;
constexpr int kWriteBusyMs = 250;

// Text by its length, so that a NUL inside a key or value survives.
std::string columnText(sqlite3_stmt* st, int col) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(st, col));
    return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(st, col))) : std::string();
}

const char* typeName(int type) {
    switch (type) {
        case SQLITE_INTEGER: return "an integer";
        case SQLITE_FLOAT: return "a real";
        case SQLITE_TEXT: return "text";
        case SQLITE_BLOB: return "a blob";
        default: return "null";
    }
}

// The value of column `col` if it is a valid value of `kind`: ints are
// integers in the 32-bit range, floats are reals in the float range (or
// integers a float holds exactly), strings are text.
std::optional<StoreValue> typedValue(sqlite3_stmt* st, int col, std::string_view kind) {
    const int type = sqlite3_column_type(st, col);
    if (kind == "int" && type == SQLITE_INTEGER) {
        const sqlite3_int64 v = sqlite3_column_int64(st, col);
        if (v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max()) return static_cast<int>(v);
    } else if (kind == "float" && type == SQLITE_FLOAT) {
        const double v = sqlite3_column_double(st, col);
        if (std::isinf(v) || std::fabs(v) <= std::numeric_limits<float>::max()) return static_cast<float>(v);
    } else if (kind == "float" && type == SQLITE_INTEGER) {
        constexpr sqlite3_int64 kExact = sqlite3_int64{1} << std::numeric_limits<float>::digits;
        const sqlite3_int64 v = sqlite3_column_int64(st, col);
        if (v >= -kExact && v <= kExact) return static_cast<float>(v);
    } else if (kind == "string" && type == SQLITE_TEXT) {
        return columnText(st, col);
    }
    return std::nullopt;
}

// "file:<path>?mode=ro&immutable=1", with the characters that a URI's path
// may not hold as they are percent-encoded.
std::string immutableUri(const fs::path& file) {
    std::string uri = "file:";
    for (const char c : file.string()) {
        if (c == '%' || c == '?' || c == '#') {
            static constexpr char kHex[] = "0123456789ABCDEF";
            uri += '%';
            uri += kHex[static_cast<unsigned char>(c) >> 4];
            uri += kHex[c & 0xF];
        } else {
            uri += c;
        }
    }
    return uri + "?mode=ro&immutable=1";
}

}  // namespace

bool SqlError::damaged() const {
    const int primary = code & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

bool SqlError::busy() const {
    const int primary = code & 0xff;
    return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

SqliteDatabase::DbPtr SqliteDatabase::open(const fs::path& file, Access access, bool create) {
    int flags = SQLITE_OPEN_READONLY;
    std::string name = file.string();
    if (access == Access::ReadWrite) {
        flags = SQLITE_OPEN_READWRITE | (create ? SQLITE_OPEN_CREATE : 0);
    } else if (access == Access::Immutable) {
        flags |= SQLITE_OPEN_URI;
        name = immutableUri(file);
    }
    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(name.c_str(), &raw, flags, nullptr);
    DbPtr db(raw);
    if (rc != SQLITE_OK) throw SqlError(rc, raw ? sqlite3_errmsg(raw) : sqlite3_errstr(rc));
    sqlite3_extended_result_codes(raw, 1);
    sqlite3_busy_timeout(raw, kOpenBusyMs);
    return db;
}

SqliteDatabase::SqliteDatabase(const fs::path& file, Access access) : file_(file), db_(open(file, access)) {
    const bool writable = access == Access::ReadWrite;
    // SQLite falls back to reading a file it may not write, silently.
    if (writable && sqlite3_db_readonly(db_.get(), "main") == 1)
        throw SqlError(SQLITE_READONLY, "the file is read-only");
    if (writable) exec("PRAGMA synchronous=NORMAL");
    checkIntegrity();
    // The schema is checked before anything is written, so that a foreign
    // file is moved aside as it was found.
    if (hasPrefsTable()) checkSchema();
    else if (!writable) empty_ = true;
    if (!writable) return;
    exec(kJournalMode);
    exec(kSchema);
    sqlite3_wal_autocheckpoint(db_.get(), 0);
    upsert_ = prepare(kUpsert);
    update_ = prepare("UPDATE prefs SET kind = ?2, value = ?3 WHERE key = ?1");
    remove_ = prepare("DELETE FROM prefs WHERE key = ?1");
    clear_ = prepare("DELETE FROM prefs");
    begin_ = prepare("BEGIN IMMEDIATE");
    commit_ = prepare("COMMIT");
    rollback_ = prepare("ROLLBACK");
    sqlite3_busy_timeout(db_.get(), kWriteBusyMs);
    if (kBackgroundCheckpoints) checkpointer_ = std::thread([this] { checkpointLoop(); });
}

SqliteDatabase::~SqliteDatabase() {
    if (!checkpointer_.joinable()) return;
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    checkpointer_.join();
}

void SqliteDatabase::load(StoreMap& into) {
    if (empty_) return;
    StmtPtr st = prepare("SELECT key, kind, value FROM prefs");
    int rc;
    while ((rc = sqlite3_step(st.get())) == SQLITE_ROW) {
        std::string key = columnText(st.get(), 0);
        const std::string kind = columnText(st.get(), 1);
        if (auto value = typedValue(st.get(), 2, kind)) {
            into.insert_or_assign(std::move(key), std::move(*value));
        } else {
            Log::line("store: \"" + key + "\" holds " + typeName(sqlite3_column_type(st.get(), 2)) +
                      " that is no valid " + (kind.empty() ? "value" : kind) + "; it reads as absent");
        }
    }
    if (rc != SQLITE_DONE) throw SqlError(rc, sqlite3_errmsg(db_.get()));
}

// Most writes change a key the file holds: an update finds its row in one
// search, where the upsert's insert searches and then updates.
std::optional<std::string> SqliteDatabase::upsert(std::string_view key, const StoreValue& value) {
    auto error = run(bound(update_.get(), key, value));
    if (error || sqlite3_changes(db_.get()) > 0) return error;
    return run(bound(upsert_.get(), key, value));
}

sqlite3_stmt* SqliteDatabase::bound(sqlite3_stmt* st, std::string_view key, const StoreValue& value) {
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
    return st;
}

std::optional<std::string> SqliteDatabase::remove(std::string_view key) {
    sqlite3_bind_text(remove_.get(), 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    return run(remove_.get());
}

std::optional<std::string> SqliteDatabase::clear() { return run(clear_.get()); }
std::optional<std::string> SqliteDatabase::begin() { return run(begin_.get()); }
std::optional<std::string> SqliteDatabase::commit() { return run(commit_.get()); }

void SqliteDatabase::rollback() {
    // Some failures (a full disk, I/O errors) end the transaction by themselves.
    if (!sqlite3_get_autocommit(db_.get())) run(rollback_.get());
}

SqliteDatabase::StmtPtr SqliteDatabase::prepare(const char* sql) {
    sqlite3_stmt* st = nullptr;
    const int rc = sqlite3_prepare_v3(db_.get(), sql, -1, SQLITE_PREPARE_PERSISTENT, &st, nullptr);
    if (rc != SQLITE_OK) throw SqlError(rc, sqlite3_errmsg(db_.get()));
    return StmtPtr(st);
}

void SqliteDatabase::exec(const char* sql) {
    char* err = nullptr;
    const int rc = sqlite3_exec(db_.get(), sql, nullptr, nullptr, &err);
    if (rc != SQLITE_OK) {
        std::string msg = err ? err : sqlite3_errstr(rc);
        sqlite3_free(err);
        throw SqlError(sqlite3_extended_errcode(db_.get()), msg);
    }
}

// Outside BEGIN ... COMMIT one statement is one transaction (autocommit).
std::optional<std::string> SqliteDatabase::run(sqlite3_stmt* st) {
    const int rc = sqlite3_step(st);
    std::optional<std::string> error;
    if (rc != SQLITE_DONE) error = sqlite3_errmsg(db_.get());
    lastError_ = rc == SQLITE_DONE ? SQLITE_OK : rc;
    sqlite3_reset(st);
    sqlite3_clear_bindings(st);
    if (!error && ++writes_ % kWritesPerCheckpoint == 0) wake_.notify_one();
    return error;
}

// The full check: quick_check does not look at the order of the rows, and a
// b-tree with rows out of key order loses later writes (a search misses the
// row and adds a second one). On a store of this size it costs little
// (bench_store's BM_StoreOpen).
void SqliteDatabase::checkIntegrity() {
    StmtPtr st = prepare("PRAGMA integrity_check(1)");
    const int rc = sqlite3_step(st.get());
    if (rc != SQLITE_ROW) throw SqlError(rc, sqlite3_errmsg(db_.get()));
    const std::string result = columnText(st.get(), 0);
    if (result != "ok") throw SqlError(SQLITE_CORRUPT, result);
}

bool SqliteDatabase::hasPrefsTable() {
    StmtPtr st = prepare("SELECT 1 FROM sqlite_schema WHERE name = 'prefs'");
    const int rc = sqlite3_step(st.get());
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) throw SqlError(rc, sqlite3_errmsg(db_.get()));
    return rc == SQLITE_ROW;
}

// A `prefs` of another program (other columns, or a view) is not ours to
// read or change: the file counts as damaged and is moved aside.
void SqliteDatabase::checkSchema() {
    StmtPtr st = prepare(
        "SELECT (SELECT type FROM sqlite_schema WHERE name = 'prefs'), "
        "(SELECT group_concat(name || ':' || pk, ',') FROM pragma_table_info('prefs'))");
    const int rc = sqlite3_step(st.get());
    if (rc != SQLITE_ROW) throw SqlError(rc, sqlite3_errmsg(db_.get()));
    const std::string type = columnText(st.get(), 0);
    const std::string columns = columnText(st.get(), 1);
    if (type != "table" || columns != kColumns)
        throw SqlError(SQLITE_NOTADB, "its prefs " + type + " is not this store's (columns " + columns + ")");
}

// Passive checkpoints never block the writer and never wait for it.
void SqliteDatabase::checkpointLoop() {
    DbPtr db;
    try {
        // Never a new file: one deleted before this thread got here is the
        // store's to notice, not an empty database to put in its place.
        db = open(file_, Access::ReadWrite, false);
        // A connection only sees the WAL once it has read the file; until
        // then its checkpoints do nothing.
        char* err = nullptr;
        if (sqlite3_exec(db.get(), "PRAGMA journal_mode=WAL", nullptr, nullptr, &err) != SQLITE_OK) {
            std::string msg = err ? err : "unknown error";
            sqlite3_free(err);
            throw SqlError(SQLITE_ERROR, msg);
        }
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
        const int rc = sqlite3_wal_checkpoint_v2(db.get(), nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, &frames);
        if (rc == SQLITE_OK && frames > 0) checkpointed_ += static_cast<std::uint64_t>(frames);
        else if (rc != SQLITE_OK && (rc & 0xff) != SQLITE_BUSY)
            Log::line(std::string("store: checkpoint failed: ") + sqlite3_errmsg(db.get()));
        lock.lock();
    }
}

}  // namespace engine
