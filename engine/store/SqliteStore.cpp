#include "engine/store/SqliteStore.h"

#include <stdlib.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/store/SqliteDatabase.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

const fs::path& madeFolder(const fs::path& dir) {
    std::error_code ec;
    fs::create_directories(dir, ec);
    return dir;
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

// A file that another process keeps locked: the folder is in use.
[[noreturn]] void throwLocked(const fs::path& file, const SqlError& e) {
    throw FolderInUse(file.string() + " is locked by another process (" + e.what() + ")");
}

// Failures that say the disk keeps nothing more, as opposed to a refused value.
bool diskRefuses(int code) {
    switch (code & 0xff) {
        case SQLITE_FULL:
        case SQLITE_IOERR:
        case SQLITE_READONLY:
        case SQLITE_CANTOPEN:
        case SQLITE_PERM:
            return true;
        default:
            return false;
    }
}

}  // namespace

SqliteStore::SqliteStore(const fs::path& dataDir) : file_(dataDir / kFileName), lock_(madeFolder(dataDir)) {
    open();
}

SqliteStore::~SqliteStore() {
    if (unsavedWrites_ > 0)
        Log::line("store: " + std::to_string(unsavedWrites_) + " writes of " + std::to_string(unsavedKeys_.size()) +
                  " keys were not saved in this run");
}

void SqliteStore::open() {
    for (int attempt = 0; attempt < 2; ++attempt) {
        try {
            auto db = std::make_unique<SqliteDatabase>(file_, SqliteDatabase::Access::ReadWrite);
            db->load(mirror_);
            db_ = std::move(db);
            return;
        } catch (const SqlError& e) {
            mirror_.clear();
            if (e.busy()) throwLocked(file_, e);
            if (e.damaged()) {
                if (attempt == 0 && moveAside(e)) continue;
            } else if (openReadOnly(e)) {
                return;
            }
            unsavedBecause_ = e.what();
            Log::line("store: cannot open " + file_.string() + " (" + e.what() +
                      "); values are kept in memory only and nothing is saved");
            return;
        }
    }
}

bool SqliteStore::moveAside(const SqlError& why) {
    const fs::path aside = asideName(file_);
    std::error_code ec;
    fs::rename(file_, aside, ec);
    if (ec) {
        Log::line("store: " + file_.string() + " is damaged (" + why.what() + ") and cannot be moved aside: " +
                  ec.message());
        return false;
    }
    for (const char* suffix : {"-wal", "-shm"}) {
        fs::path side = file_;
        side += suffix;
        fs::path sideAside = aside;
        sideAside += suffix;
        fs::rename(side, sideAside, ec);
    }
    Log::line("store: " + file_.string() + " is damaged (" + why.what() + "); moved aside as " + aside.string() +
              ", starting empty");
    return true;
}

bool SqliteStore::openReadOnly(const SqlError& why) {
    try {
        loadReadOnly();
    } catch (const SqlError& e) {
        mirror_.clear();
        if (e.busy()) throwLocked(file_, e);
        return false;
    }
    unsavedBecause_ = why.what();
    Log::line("store: " + file_.string() + " cannot be written (" + why.what() +
              "); its values are read, but nothing is saved");
    return true;
}

// A read-only connection reads the file with its log when the log's index
// file exists; otherwise SQLite cannot open a WAL file in a folder it may not
// write, and a private copy of the file and its log is read instead.
void SqliteStore::loadReadOnly() {
    try {
        SqliteDatabase(file_, SqliteDatabase::Access::ReadOnly).load(mirror_);
        return;
    } catch (const SqlError& e) {
        mirror_.clear();
        if (e.busy() || !fs::exists(file_)) throw;
    }
    std::string tmpl = (fs::temp_directory_path() / "tessel-drop-store-XXXXXX").string();
    if (!::mkdtemp(tmpl.data())) throw SqlError(SQLITE_CANTOPEN, "no folder for a copy of the store");
    const fs::path copyDir = tmpl;
    struct Remover {
        fs::path dir;
        ~Remover() {
            std::error_code ec;
            fs::remove_all(dir, ec);
        }
    } remover{copyDir};
    std::error_code ec;
    for (const char* suffix : {"", "-wal"}) {
        fs::path from = file_, to = copyDir / kFileName;
        from += suffix;
        to += suffix;
        if (ec || (*suffix && !fs::exists(from))) continue;
        fs::copy_file(from, to, ec);
        // The copy keeps the original's read-only mode; SQLite must write it.
        if (!ec) fs::permissions(to, fs::perms::owner_read | fs::perms::owner_write, ec);
    }
    if (ec) throw SqlError(SQLITE_CANTOPEN, "cannot copy the store to read it: " + ec.message());
    SqliteDatabase(copyDir / kFileName, SqliteDatabase::Access::ReadWrite).load(mirror_);
}

bool SqliteStore::persistent() const { return db_ != nullptr; }
bool SqliteStore::savesWrites() const { return persistent() && !lostWrites_; }
bool SqliteStore::writable() const { return persistent() && !batchFailed_; }

std::uint64_t SqliteStore::checkpointedFrames() const { return db_ ? db_->checkpointed() : 0; }

bool SqliteStore::save(std::string_view key, const char* what, const std::optional<std::string>& error) {
    if (!error) {
        if (!inBatch()) ++commits_;
        return true;
    }
    if (diskRefuses(db_->lastError())) lostWrites_ = true;
    Log::line("store: " + std::string(what) + " of \"" + std::string(key) + "\" failed: " + *error);
    if (inBatch()) failBatch();
    return inBatch();  // a batch goes on in the mirror and is undone at its end
}

void SqliteStore::write(std::string_view key, StoreValue value) {
    if (auto it = mirror_.find(key); it != mirror_.end() && it->second == value) return;  // nothing changes
    if (writable()) {
        if (!save(key, "write", db_->upsert(key, value))) return;
    } else if (!persistent()) {
        // Read-only or memory only: the game plays on from the mirror.
        ++unsavedWrites_;
        if (unsavedKeys_.insert(std::string(key)).second)
            Log::line("store: \"" + std::string(key) + "\" is not saved (" + unsavedBecause_ + ")");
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
    if (writable() && !save(key, "delete", db_->remove(key))) return;
    remember(key);
    mirror_.erase(it);
}

void SqliteStore::eraseAll() {
    if (writable() && !save("*", "erase-all", db_->clear())) return;
    for (const auto& entry : mirror_) remember(entry.first);
    mirror_.clear();
}

void SqliteStore::beginBatch() {
    if (!persistent()) return;
    if (auto error = db_->begin()) {
        Log::line("store: cannot start a batch: " + *error);
        batchFailed_ = true;
    }
}

void SqliteStore::endBatch() {
    if (writable()) {
        if (auto error = db_->commit()) {
            if (diskRefuses(db_->lastError())) lostWrites_ = true;
            Log::line("store: commit of a batch failed: " + *error);
            failBatch();
        } else if (!undo_.empty()) {
            ++commits_;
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
    if (!inBatch() || !persistent() || undo_.find(key) != undo_.end()) return;
    auto it = mirror_.find(key);
    undo_.emplace(std::string(key), it == mirror_.end() ? std::nullopt : std::optional<StoreValue>(it->second));
}

}  // namespace engine
