// Stores that are not as this game left them: values of the wrong SQL type,
// a foreign `prefs` table, a read-only folder, a folder or file held by
// another process. Each keeps what can be kept and says what it could not.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <functional>
#include <future>
#include <string>
#include <thread>

#include "engine/store/SqliteStore.h"
#include "unit/engine/core/LogCapture.h"
#include "unit/engine/core/TempDir.h"
#include "unit/engine/store/StoreFile.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using test::fileBytes;
using test::killedAfter;
using test::LogCapture;
using test::sqlOnFile;
using test::TempDir;
using test::valueOnFile;

constexpr uid_t kNobody = 65534;

// Runs `check` in a child process without privileges (root would write to a
// read-only folder anyway) and returns what it reports: empty when all is well.
std::string inUnprivilegedChild(const std::function<std::string()>& check) {
    int pipeFds[2];
    if (pipe(pipeFds) != 0) return "no pipe";
    const pid_t pid = fork();
    if (pid == 0) {
        close(pipeFds[0]);
        std::string report;
        if (geteuid() == 0 && (setgid(kNobody) != 0 || setuid(kNobody) != 0)) report = "cannot drop privileges";
        if (report.empty()) report = check();
        if (write(pipeFds[1], report.data(), report.size()) < 0) _exit(3);
        _exit(0);
    }
    close(pipeFds[1]);
    std::string report;
    char buf[512];
    for (ssize_t n; (n = read(pipeFds[0], buf, sizeof buf)) > 0;) report.append(buf, static_cast<std::size_t>(n));
    close(pipeFds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) report += " (the child did not end normally)";
    return report;
}

void setMode(const fs::path& p, mode_t mode) { ASSERT_EQ(::chmod(p.c_str(), mode), 0) << p; }

class BadStoreTest : public ::testing::Test {
protected:
    BadStoreTest() { setMode(dir.path(), 0755); }  // reachable by the unprivileged child
    fs::path file() const { return dir.path() / SqliteStore::kFileName; }
    TempDir dir;
    LogCapture log;
};

// An int key holding 2^32 + 250 read 250, text under the level read 0, a blob
// read 0, and text under a float read 0.0.
TEST_F(BadStoreTest, ValuesOfTheWrongSqlTypeReadAsAbsent) {
    { SqliteStore create(dir.path()); }
    sqlOnFile(file(),
              "INSERT INTO prefs VALUES "
              "('int above the range', 'int', 4294967546), ('LocalData_Lv', 'int', 'garbage'),"
              "('blob under an int', 'int', x'01'), ('int of 2^53 + 1', 'int', 9007199254740993),"
              "('real under an int', 'int', 2.0), ('text under a float', 'float', '0.5'),"
              "('real above the float range', 'float', 1e300), ('integer under a string', 'string', 42),"
              "('blob under a string', 'string', x'41'),"
              "('smallest int', 'int', -2147483648), ('whole float', 'float', 3), ('float', 'float', -0.25),"
              "('string', 'string', 'x')");
    SqliteStore store(dir.path());
    EXPECT_EQ(store.dump(), nlohmann::json::parse(R"({"smallest int": -2147483648, "whole float": 3,
                                                     "float": -0.25, "string": "x"})"));
    EXPECT_EQ(store.getInt("LocalData_Lv", 1), 1);
    for (const char* key : {"int above the range", "LocalData_Lv", "blob under an int", "int of 2^53 + 1",
                            "real under an int", "text under a float", "real above the float range",
                            "integer under a string", "blob under a string"})
        EXPECT_TRUE(log.contains(std::string("\"") + key + "\" holds")) << key;
    // Nothing else is touched: the rows stay as they were until written.
    EXPECT_EQ(valueOnFile(file(), "LocalData_Lv"), "garbage");
    store.setInt("LocalData_Lv", 2);
    EXPECT_EQ(valueOnFile(file(), "LocalData_Lv"), "2");
}

// A valid SQLite file whose `prefs` is another program's was never moved
// aside: every later start ran from memory.
TEST_F(BadStoreTest, ForeignPrefsTableIsMovedAside) {
    struct Case {
        const char* name;
        const char* sql;
    };
    const Case cases[] = {
        {"no kind column", "CREATE TABLE prefs (key TEXT PRIMARY KEY, value); INSERT INTO prefs VALUES ('LocalData_Lv', 9)"},
        {"a further column", "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, kind TEXT NOT NULL, value NOT NULL, note)"},
        {"key not the primary key", "CREATE TABLE prefs (key TEXT, kind TEXT, value)"},
        {"a view", "CREATE TABLE t (a); CREATE VIEW prefs (key, kind, value) AS SELECT a, 'int', a FROM t"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path folder = dir.path() / c.name;
        fs::create_directory(folder);
        const fs::path db = folder / SqliteStore::kFileName;
        sqlOnFile(db, c.sql);
        const std::string original = fileBytes(db);
        {
            SqliteStore store(folder);
            EXPECT_TRUE(store.savesWrites());
            EXPECT_EQ(store.dump(), nlohmann::json::object());
            store.setInt("LocalData_Lv", 3);
        }
        EXPECT_EQ(fileBytes(folder / (std::string(SqliteStore::kFileName) + ".corrupt-1")), original);
        EXPECT_EQ(SqliteStore(folder).getInt("LocalData_Lv"), 3);
    }
    EXPECT_TRUE(log.contains("is not this store's"));
}

// How the last writer left a store folder, which is then made read-only.
enum class LastWriter {
    Closed,                 // closed cleanly: no log beside the file
    Killed,                 // died with values in its log and the log's index
    KilledWithIndexLost,    // died with the record in its log, whose index is gone
};

void makeReadOnlyStore(const fs::path& folder, LastWriter how) {
    if (how == LastWriter::Closed) {
        SqliteStore store(folder);
        store.setInt("LocalData_guide_game01", 1);
        store.setString("LocalData_Record_Score", "540,0,0");
    } else {
        if (how == LastWriter::KilledWithIndexLost) SqliteStore(folder).setInt("LocalData_guide_game01", 1);
        killedAfter([&] {
            auto* store = new SqliteStore(folder);  // never destroyed
            store->setInt("LocalData_guide_game01", 1);
            store->setString("LocalData_Record_Score", "540,0,0");
        });
        if (how == LastWriter::KilledWithIndexLost) fs::remove(folder / (std::string(SqliteStore::kFileName) + "-shm"));
    }
    for (const auto& entry : fs::directory_iterator(folder)) setMode(entry.path(), 0444);
    setMode(folder, 0555);
}

// The store failed to open a read-only folder's file and ran from memory, so
// stored progress was not even read (the guide replayed, the record showed 0).
TEST_F(BadStoreTest, ReadOnlyFolderIsReadAndNothingIsSaved) {
    for (const LastWriter how : {LastWriter::Closed, LastWriter::Killed}) {
        SCOPED_TRACE(static_cast<int>(how));
        const fs::path folder = dir.path() / std::to_string(static_cast<int>(how));
        makeReadOnlyStore(folder, how);
        const std::string report = inUnprivilegedChild([&] {
            LogCapture childLog;
            SqliteStore store(folder);
            std::string r;
            if (store.getInt("LocalData_guide_game01") != 1) r += "guide flag not read; ";
            if (store.getString("LocalData_Record_Score") != "540,0,0") r += "record not read; ";
            if (store.savesWrites()) r += "claims to save; ";
            store.setString("LocalData_Record_Score", "600,0,0");
            if (store.getString("LocalData_Record_Score") != "600,0,0") r += "the session does not play on; ";
            if (!childLog.contains("cannot be written")) r += "no log line at open; ";
            if (!childLog.contains("\"LocalData_Record_Score\" is not saved")) r += "unsaved write not logged; ";
            return r;
        });
        EXPECT_EQ(report, "");
        setMode(folder, 0755);
        EXPECT_EQ(SqliteStore(folder).getString("LocalData_Record_Score"), "540,0,0");
    }
}

// A read-only store was always read from a copy in the temporary folder: with
// TMPDIR naming a missing folder the start failed ("filesystem error:
// temp_directory_path"), with an unwritable one the profile read as empty.
// It is read in place; only a log without its index needs the copy, and
// without one the file is read alone (the record, only in the log, is lost).
TEST_F(BadStoreTest, ReadOnlyFolderDoesNotDependOnTheTemporaryFolder) {
    const fs::path unwritableTmp = dir.path() / "unwritable-tmp";
    fs::create_directory(unwritableTmp);
    setMode(unwritableTmp, 0555);
    struct Tmp {
        const char* name;
        std::string path;  // empty: TMPDIR unset
    };
    const Tmp tmps[] = {{"no TMPDIR", ""}, {"missing TMPDIR", (dir.path() / "no-such-folder").string()},
                        {"unwritable TMPDIR", unwritableTmp.string()}};
    for (const LastWriter how : {LastWriter::Closed, LastWriter::Killed, LastWriter::KilledWithIndexLost}) {
        const fs::path folder = dir.path() / ("store-" + std::to_string(static_cast<int>(how)));
        makeReadOnlyStore(folder, how);
        for (const Tmp& tmp : tmps) {
            SCOPED_TRACE(std::to_string(static_cast<int>(how)) + ", " + tmp.name);
            const bool copied = how == LastWriter::KilledWithIndexLost;
            const bool recordLost = copied && !tmp.path.empty();
            const std::string report = inUnprivilegedChild([&] {
                if (tmp.path.empty()) unsetenv("TMPDIR");
                else setenv("TMPDIR", tmp.path.c_str(), 1);
                LogCapture childLog;
                SqliteStore store(folder);
                std::string r;
                if (store.getInt("LocalData_guide_game01") != 1) r += "guide flag not read; ";
                if (store.getString("LocalData_Record_Score") != (recordLost ? "" : "540,0,0")) r += "record: " +
                    store.getString("LocalData_Record_Score") + "; ";
                if (store.savesWrites()) r += "claims to save; ";
                if (recordLost != childLog.contains("are not read")) r += "log line on the unread log wrong; ";
                return r;
            });
            EXPECT_EQ(report, "");
        }
        setMode(folder, 0755);
    }
    setMode(unwritableTmp, 0755);
}

// The store file deleted, or another file renamed over it, while the game
// runs: the store went on writing into the file it had open, and the rest of
// the session was lost at the next start with no log line. The next commit
// notices it and writes the whole session to a fresh file in its place; the
// other file is kept aside. With the folder gone nothing more can be saved,
// and the store says so.
TEST_F(BadStoreTest, FileRemovedOrReplacedWhileTheGameRunsIsWrittenAgain) {
    const std::string name = SqliteStore::kFileName;
    struct Case {
        const char* name;
        void (*change)(const fs::path& folder, const fs::path& other);
        bool otherKept;  // the other file is moved aside as .replaced-1
        bool folderGone;
    };
    const Case cases[] = {
        {"file deleted, its logs left", [](const fs::path& d, const fs::path&) { fs::remove(d / SqliteStore::kFileName); },
         false, false},
        {"file and logs deleted",
         [](const fs::path& d, const fs::path&) {
             for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(d / (std::string(SqliteStore::kFileName) + suffix));
         },
         false, false},
        {"replaced by rename, its logs gone",
         [](const fs::path& d, const fs::path& other) {
             fs::rename(other, d / SqliteStore::kFileName);
             for (const char* suffix : {"-wal", "-shm"}) fs::remove(d / (std::string(SqliteStore::kFileName) + suffix));
         },
         true, false},
        {"replaced by rename, its logs left",
         [](const fs::path& d, const fs::path& other) { fs::rename(other, d / SqliteStore::kFileName); }, true, false},
        {"folder deleted", [](const fs::path& d, const fs::path&) { fs::remove_all(d); }, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path folder = dir.path() / c.name;
        const fs::path other = dir.path() / (std::string(c.name) + ".other");
        sqlOnFile(other, "CREATE TABLE notes (a); INSERT INTO notes VALUES ('not the game''s')");
        const std::string otherBytes = fileBytes(other);
        nlohmann::json session;
        {
            SqliteStore store(folder);
            store.setInt("LocalData_Lv", 4);
            store.setString("LocalData_Record_Score", "540,0,0");
            c.change(folder, other);
            {
                auto batch = store.batch();  // the next commit
                store.setString("LocalData_OldGame", "1,2,3");
                store.setInt("LocalData_GameId", 1);
            }
            store.setInt("LocalData_Diamond", 30);
            session = store.dump();
            EXPECT_EQ(store.savesWrites(), !c.folderGone);
            EXPECT_EQ(store.rewrittenFiles(), c.folderGone ? 0u : 1u);
        }
        EXPECT_TRUE(log.contains(c.folderGone ? "nothing more is saved" : "written to a fresh store in its place"));
        if (c.folderGone) continue;
        EXPECT_EQ(SqliteStore(folder).dump(), session);
        EXPECT_EQ(fs::exists(folder / (name + ".replaced-1")), c.otherKept);
        if (c.otherKept) {
            EXPECT_EQ(fileBytes(folder / (name + ".replaced-1")), otherBytes);
        }
        EXPECT_FALSE(log.contains("damaged"));
    }
}

// Without a guard a second copy on the same folder ran with its own copy of
// every value, and the two overwrote each other's progress.
TEST_F(BadStoreTest, SecondCopyOnTheSameFolderIsRefused) {
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        auto* store = new SqliteStore(dir.path());  // held until killed
        store->setInt("LocalData_Diamond", 40);
        if (write(ready[1], "x", 1) != 1) _exit(3);
        pause();
        _exit(0);
    }
    char c;
    ASSERT_EQ(read(ready[0], &c, 1), 1);
    try {
        SqliteStore second(dir.path());
        ADD_FAILURE() << "a second copy opened the folder";
    } catch (const FolderInUse& e) {
        EXPECT_NE(std::string(e.what()).find("in use by another copy of the game"), std::string::npos) << e.what();
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    // A crash releases the folder.
    EXPECT_EQ(SqliteStore(dir.path()).getInt("LocalData_Diamond"), 40);
}

// No busy timeout was set: a file locked by another program at start sent the
// store to memory, and that session's progress was silently never saved.
TEST_F(BadStoreTest, FileLockedByAnotherProgramIsWaitedForOrRefused) {
    { SqliteStore(dir.path()).setInt("LocalData_Lv", 4); }
    // Takes the file exclusively, says so, and lets it go after `hold`.
    auto holdLock = [this](std::chrono::milliseconds hold, std::promise<void>& locked) {
        sqlite3* db = nullptr;
        sqlite3_open(file().c_str(), &db);
        sqlite3_exec(db, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE;", nullptr, nullptr, nullptr);
        locked.set_value();
        std::this_thread::sleep_for(hold);
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close(db);
    };
    {
        std::promise<void> locked;
        std::thread other(holdLock, std::chrono::milliseconds(300), std::ref(locked));
        locked.get_future().wait();
        SqliteStore store(dir.path());
        EXPECT_TRUE(store.savesWrites());
        EXPECT_EQ(store.getInt("LocalData_Lv"), 4);
        other.join();
    }
    {
        std::promise<void> locked;
        std::thread other(holdLock, std::chrono::milliseconds(4000), std::ref(locked));
        locked.get_future().wait();
        try {
            SqliteStore store(dir.path());
            ADD_FAILURE() << "opened a locked file";
        } catch (const FolderInUse& e) {
            EXPECT_NE(std::string(e.what()).find("is locked by another process"), std::string::npos) << e.what();
        }
        other.join();
    }
}

}  // namespace
}  // namespace engine
