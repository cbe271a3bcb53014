#include "engine/store/SqliteStore.h"

#include <stdlib.h>
#include <sys/stat.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/store/SqliteDatabase.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Called in the constructor's initializer list, so that creating the folder is tried before lock_
// is built on it. An error is dropped here, and the reference returned is the caller's own
// argument.
const fs::path& madeFolder(const fs::path& dir) {
    std::error_code ec;
    fs::create_directories(dir, ec);
    return dir;
}

fs::path withSuffix(fs::path file, const char* suffix) { return file += suffix; }

// Renames `file` to the first free name <file>.<tag>-<n>, with its log and
// its log's index when `withLogs`; the new name, or empty with `ec` set.
fs::path moveAside(const fs::path& file, const char* tag, bool withLogs, std::error_code& ec) {
    fs::path aside;
    for (int n = 1;; ++n) {
        aside = withSuffix(file, ("." + std::string(tag) + "-" + std::to_string(n)).c_str());
        if (!fs::exists(aside, ec)) break;
    }
    fs::rename(file, aside, ec);
    if (ec) return {};
    if (withLogs) {
        std::error_code sideEc;  // a missing log is no failure
        for (const char* suffix : {"-wal", "-shm"}) fs::rename(withSuffix(file, suffix), withSuffix(aside, suffix), sideEc);
    }
    return aside;
}

// The device and inode of the file at `p`, none when nothing is there.
std::optional<std::pair<std::uint64_t, std::uint64_t>> identityOf(const fs::path& p) {
    struct stat st {};
    if (::stat(p.c_str(), &st) != 0) return std::nullopt;
    return std::pair<std::uint64_t, std::uint64_t>(st.st_dev, st.st_ino);
}

// A file that another process keeps locked: the folder is in use.
[[noreturn]] void throwLocked(const fs::path& file, const SqlError& e) {
    throw FolderInUse(file.string() + " is locked by another process (" + e.what() + ")");
}

// Failures that say the disk keeps nothing more, as opposed to a refused value.
bool diskRefuses(int code) {
    // The low byte of an extended code is its primary code: SQLITE_IOERR_WRITE, 778, masks to 10,
    // which is SQLITE_IOERR.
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
            adopt(std::move(db));
            return;
        } catch (const SqlError& e) {
            mirror_.clear();
            if (e.busy()) throwLocked(file_, e);
            if (e.damaged()) {
                if (attempt == 0 && moveDamagedAside(e)) continue;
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

bool SqliteStore::moveDamagedAside(const SqlError& why) {
    std::error_code ec;
    const fs::path aside = moveAside(file_, "corrupt", true, ec);
    if (ec) {
        Log::line("store: " + file_.string() + " is damaged (" + why.what() + ") and cannot be moved aside: " +
                  ec.message());
        return false;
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
// file (-shm) exists. Without it SQLite cannot open a WAL file in a folder it
// may not write: a file with no log is read in place as immutable; a log
// with content is read from a private copy in the temporary folder, and when
// no copy can be made, the file is read without its log (logged).
void SqliteStore::loadReadOnly() {
    try {
        SqliteDatabase(file_, SqliteDatabase::Access::ReadOnly).load(mirror_);
        return;
    } catch (const SqlError& e) {
        mirror_.clear();
        if (e.busy() || !fs::exists(file_)) throw;
    }
    fs::path log = file_;
    log += "-wal";
    std::error_code ec;
    if (const auto size = fs::file_size(log, ec); !ec && size > 0) {
        try {
            loadCopy();
            return;
        } catch (const SqlError& e) {
            mirror_.clear();
            Log::line("store: " + std::string(e.what()) + "; the values in its log (" + log.string() +
                      ") are not read");
        }
    }
    SqliteDatabase(file_, SqliteDatabase::Access::Immutable).load(mirror_);
}

void SqliteStore::loadCopy() {
    std::error_code ec;
    const fs::path tmp = fs::temp_directory_path(ec);
    std::string tmpl = (tmp / "tessel-drop-store-XXXXXX").string();
    if (ec || !::mkdtemp(tmpl.data())) throw SqlError(SQLITE_CANTOPEN, "no temporary folder for a copy of the store");
    const fs::path copyDir = tmpl;
    struct Remover {
        fs::path dir;
        ~Remover() {
            std::error_code ec;
            fs::remove_all(dir, ec);
        }
    } remover{copyDir};
    for (const char* suffix : {"", "-wal"}) {
        fs::path from = file_, to = copyDir / kFileName;
        from += suffix;
        to += suffix;
        if (ec) break;
        fs::copy_file(from, to, ec);
        // The copy keeps the original's read-only mode; SQLite must write it.
        if (!ec) fs::permissions(to, fs::perms::owner_read | fs::perms::owner_write, ec);
    }
    if (ec) throw SqlError(SQLITE_CANTOPEN, "cannot copy the store to read it: " + ec.message());
    SqliteDatabase(copyDir / kFileName, SqliteDatabase::Access::ReadWrite).load(mirror_);
}

void SqliteStore::adopt(std::unique_ptr<SqliteDatabase> db) {
    db_ = std::move(db);
    fileId_ = identityOf(file_);
    logId_ = identityOf(withSuffix(file_, "-wal"));
}

void SqliteStore::keepFile() {
    if (db_ && identityOf(file_) != fileId_) writeFreshFile();
}

// The file this session wrote was deleted (its connection still holds it) or
// another file took its name. The other file, with its own log, is moved
// aside; the old connection is closed, which also removes this session's
// log; and the mirror, the session's whole state, fills a fresh file.
void SqliteStore::writeFreshFile() {
    const bool replaced = identityOf(file_).has_value();
    std::string what = file_.string() + (replaced ? " was replaced by another file" : " was deleted");
    std::error_code ec;
    if (replaced) {
        const bool itsOwnLog = identityOf(withSuffix(file_, "-wal")) != logId_;
        const fs::path aside = moveAside(file_, "replaced", itsOwnLog, ec);
        if (!ec) what += " (moved aside as " + aside.string() + ")";
    }
    db_.reset();
    try {
        if (ec) throw SqlError(SQLITE_CANTOPEN, "the other file cannot be moved aside: " + ec.message());
        auto db = std::make_unique<SqliteDatabase>(file_, SqliteDatabase::Access::ReadWrite);
        const auto check = [&db](const std::optional<std::string>& error) {
            if (error) throw SqlError(db->lastError(), *error);
        };
        check(db->begin());
        for (const auto& [key, value] : mirror_) check(db->upsert(key, value));
        check(db->commit());
        adopt(std::move(db));
    } catch (const SqlError& e) {
        unsavedBecause_ = e.what();
        Log::line("store: " + what + " while the game ran, and no fresh store can be made there (" + e.what() +
                  "); nothing more is saved");
        return;
    }
    ++commits_;
    ++rewrittenFiles_;
    Log::line("store: " + what + " while the game ran; the session's " + std::to_string(mirror_.size()) +
              " values are written to a fresh store in its place");
}

bool SqliteStore::persistent() const { return db_ != nullptr; }
bool SqliteStore::savesWrites() const { return persistent() && !lostWrites_; }

std::uint64_t SqliteStore::checkpointedFrames() const { return db_ ? db_->checkpointed() : 0; }

void SqliteStore::storageLost(const std::string& why) {
    if (lostWrites_) return;
    lostWrites_ = true;
    Log::line("store: " + file_.string() + " is no longer kept (" + why + "); nothing more is saved");
}

bool SqliteStore::save(std::string_view key, const char* what, const std::optional<std::string>& error) {
    if (!error) {
        ++commits_;
        return true;
    }
    if (diskRefuses(db_->lastError())) lostWrites_ = true;
    Log::line("store: " + std::string(what) + " of \"" + std::string(key) + "\" failed: " + *error);
    return false;
}

void SqliteStore::write(std::string_view key, StoreValue value) {
    if (auto it = mirror_.find(key); it != mirror_.end() && it->second == value) return;  // nothing changes
    if (!inBatch()) keepFile();
    if (!persistent()) {
        // Read-only or memory only: the game plays on from the mirror.
        ++unsavedWrites_;
        if (unsavedKeys_.insert(std::string(key)).second)
            Log::line("store: \"" + std::string(key) + "\" is not saved (" + unsavedBecause_ + ")");
    } else if (!inBatch() && !save(key, "write", db_->upsert(key, value))) {
        return;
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
    if (!inBatch()) {
        keepFile();
        if (persistent() && !save(key, "delete", db_->remove(key))) return;
    }
    remember(key);
    mirror_.erase(it);
}

void SqliteStore::eraseAll() {
    if (!inBatch()) {
        keepFile();
        if (persistent() && !save("*", "erase-all", db_->clear())) return;
    }
    for (const auto& entry : mirror_) remember(entry.first);
    mirror_.clear();
    erasedInBatch_ = inBatch() && persistent();
}

// A batch's writes reach the file when it ends, each key once with its last
// value, in one transaction; a batch that changed nothing costs nothing.
void SqliteStore::endBatch() {
    if (persistent() && (erasedInBatch_ || changedInBatch())) {
        const std::uint64_t rewritten = rewrittenFiles_;
        keepFile();  // a fresh file takes the whole mirror, this batch included
        if (persistent() && rewrittenFiles_ == rewritten) saveBatch();
    }
    undo_.clear();
    erasedInBatch_ = false;
}

bool SqliteStore::changedInBatch() const {
    for (const auto& [key, old] : undo_) {
        auto it = mirror_.find(key);
        if (it == mirror_.end() ? old.has_value() : !old || *old != it->second) return true;
    }
    return false;
}

void SqliteStore::saveBatch() {
    std::string failed = "the start";
    std::optional<std::string> error = db_->begin();
    if (!error && erasedInBatch_) error = db_->clear();
    for (auto u = undo_.begin(); !error && u != undo_.end(); ++u) {
        auto it = mirror_.find(u->first);
        if (it == mirror_.end()) {
            if (u->second && !erasedInBatch_) error = db_->remove(u->first);
        } else if (erasedInBatch_ || !u->second || *u->second != it->second) {
            error = db_->upsert(u->first, it->second);
        }
        if (error) failed = "\"" + u->first + "\"";
    }
    if (!error) {
        error = db_->commit();
        failed = "the commit";
    }
    if (!error) {
        ++commits_;
        return;
    }
    if (diskRefuses(db_->lastError())) lostWrites_ = true;
    db_->rollback();
    Log::line("store: a batch failed at " + failed + ": " + *error);
    for (auto& [key, old] : undo_) {
        if (old) mirror_.insert_or_assign(key, std::move(*old));
        else mirror_.erase(key);
    }
    Log::line("store: a batch of " + std::to_string(undo_.size()) + " keys was not saved; they keep their stored values");
}

void SqliteStore::remember(std::string_view key) {
    // Only the first touch counts: a key going 1, 5, 7 in one batch keeps 1. Without a database no
    // transaction can fail, so nothing is recorded.
    if (!inBatch() || !persistent() || undo_.find(key) != undo_.end()) return;
    auto it = mirror_.find(key);
    undo_.emplace(std::string(key), it == mirror_.end() ? std::nullopt : std::optional<StoreValue>(it->second));
}

}  // namespace engine
