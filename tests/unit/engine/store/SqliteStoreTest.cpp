#include "engine/store/SqliteStore.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <optional>
#include <thread>

#include "unit/engine/core/LogCapture.h"
#include "unit/engine/core/TempDir.h"
#include "unit/engine/store/StoreFile.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using test::LogCapture;
using test::TempDir;
using test::fileBytes;
using test::sqlOnFile;
using test::killedAfter;
using test::valueOnFile;

// GoogleTest builds a new fixture object for each test, so every test has its own TempDir and
// LogCapture. Stores are locals of the test body and are therefore gone before these members are
// destroyed.
class SqliteStoreTest : public ::testing::Test {
protected:
    TempDir dir;
    LogCapture log;
};

TEST_F(SqliteStoreTest, AbsentKeysAndOtherKindsReadAsTheDefault) {
    SqliteStore store(dir.path());
    EXPECT_TRUE(store.persistent());
    EXPECT_TRUE(store.savesWrites());
    EXPECT_EQ(store.getInt("LocalData_Lv", 1), 1);
    EXPECT_EQ(store.getFloat("LocalData_OldPosX", 2.5f), 2.5f);
    EXPECT_EQ(store.getString("LocalData_InitTime", "-1"), "-1");
    EXPECT_FALSE(store.hasKey("LocalData_Lv"));

    // One write to a key and what each of the three getters must then return: the value from the
    // getter of the same kind, the caller's default from the other two.
    struct Case {
        const char* name;
        void (*write)(KeyValueStore&);
        int asInt;
        float asFloat;
        std::string asString;
    };
    // The defaults -1, -1.0f and "def" differ from every written value, so a conversion would
    // show: the int 7 must not read as 7.0f, nor the string "7" as 7.
    const Case cases[] = {
        {"int", [](KeyValueStore& s) { s.setInt("k", 7); }, 7, -1.0f, "def"},
        {"float", [](KeyValueStore& s) { s.setFloat("k", 7.5f); }, -1, 7.5f, "def"},
        {"string", [](KeyValueStore& s) { s.setString("k", "7"); }, -1, -1.0f, "7"},
    };
    // The cases share one store and one key, so their order matters: after the float case getInt
    // must give -1, which also proves that the 7 left by the int case is gone.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.write(store);  // replaces the value and its kind
        EXPECT_TRUE(store.hasKey("k"));
        EXPECT_EQ(store.getInt("k", -1), c.asInt);
        EXPECT_EQ(store.getFloat("k", -1.0f), c.asFloat);
        EXPECT_EQ(store.getString("k", "def"), c.asString);
    }
}

TEST_F(SqliteStoreTest, ValuesSurviveReopenWithTheirKinds) {
    using namespace std::string_literals;
    // The s suffix keeps the text after the embedded nul; a plain literal turned into a string
    // would stop before it. Used as key and as value, it survives only if SQL text is never built
    // from it and its length is passed along.
    const std::string awkward = "'; DROP TABLE prefs; -- \"quoted\" 中文 \xF0\x9F\x98\x80 nul\0inside"s;
    {
        SqliteStore store(dir.path());
        store.setInt("LocalData_Diamond", 240);
        store.setInt("LocalData_Min", std::numeric_limits<int>::min());
        store.setFloat("LocalData_OldPosX", -123.456f);
        store.setFloat("LocalData_Tiny", 1e-30f);
        store.setString("LocalData_OldScore", "0,0,0");
        store.setString("LocalData_Empty", "");
        store.setString(awkward, awkward);
        store.setString("LocalData_Lv", "was int");
        store.setInt("LocalData_Lv", 3);  // kind changes back
    }
    SqliteStore store(dir.path());
    EXPECT_EQ(store.getInt("LocalData_Diamond"), 240);
    EXPECT_EQ(store.getInt("LocalData_Min"), std::numeric_limits<int>::min());
    // Exact comparison is right here: every finite float fits an 8-byte SQLite REAL without loss,
    // so widening and narrowing again gives the same value.
    EXPECT_EQ(store.getFloat("LocalData_OldPosX"), -123.456f);
    EXPECT_EQ(store.getFloat("LocalData_Tiny"), 1e-30f);
    EXPECT_EQ(store.getString("LocalData_OldScore"), "0,0,0");
    // An empty string is a stored value, not an absent key, so the default must not replace it.
    EXPECT_TRUE(store.hasKey("LocalData_Empty"));
    EXPECT_EQ(store.getString("LocalData_Empty", "def"), "");
    EXPECT_EQ(store.getString(awkward), awkward);
    EXPECT_EQ(store.getInt("LocalData_Lv"), 3);
    EXPECT_EQ(store.getString("LocalData_Lv", "def"), "def");
    // Eight distinct keys: LocalData_Lv was written twice but, having changed kind, must still
    // occupy a single entry.
    EXPECT_EQ(store.dump().size(), 8u);
}

TEST_F(SqliteStoreTest, DumpWritesNumbersAsNumbers) {
    SqliteStore store(dir.path());
    store.setInt("i", 5);
    store.setFloat("f", 0.5f);
    // Widened to double, 0.1f would print as 0.10000000149011612.
    store.setFloat("g", 0.1f);  // shortest form, not the float's exact binary value
    store.setFloat("h", -1234.567f);
    store.setString("s", "5");
    // The first dump() returns the JSON object and the second turns it into text. Comparing text
    // is what pins the number format; the keys come out sorted because nlohmann::json keeps its
    // objects in a sorted map.
    EXPECT_EQ(store.dump().dump(), R"({"f":0.5,"g":0.1,"h":-1234.567,"i":5,"s":"5"})");
}

TEST_F(SqliteStoreTest, DeleteAndEraseAllReachTheFile) {
    {
        SqliteStore store(dir.path());
        store.setInt("a", 1);
        store.setInt("b", 2);
        store.setInt("c", 3);
        store.deleteKey("a");
        // Deleting an absent key must do no harm: b and c are still expected after the reopen.
        store.deleteKey("never-there");
        EXPECT_FALSE(store.hasKey("a"));
    }
    {
        SqliteStore store(dir.path());
        EXPECT_EQ(store.dump(), nlohmann::json::parse(R"({"b":2,"c":3})"));
        store.eraseAll();
        EXPECT_EQ(store.dump(), nlohmann::json::object());
        store.setInt("after", 1);  // the store stays usable
    }
    SqliteStore store(dir.path());
    EXPECT_EQ(store.dump(), nlohmann::json::parse(R"({"after":1})"));
}

// A write that SQLite refuses leaves the old value in the mirror and the file,
// is logged with the key and the reason, and later writes go on working.
TEST_F(SqliteStoreTest, FailedWriteKeepsTheOldValue) {
    {
        SqliteStore store(dir.path());
        store.setInt("LocalData_Diamond", 100);
        // The trigger fires on UPDATE only, so this test relies on the store overwriting an
        // existing key with an update. A REPLACE would delete and insert the row instead, and the
        // write would go through.
        sqlOnFile(store.file(),
                  "CREATE TRIGGER refuse BEFORE UPDATE ON prefs WHEN NEW.key = 'LocalData_Diamond' "
                  "BEGIN SELECT RAISE(ABORT, 'disk says no'); END;");

        store.setInt("LocalData_Diamond", 340);
        EXPECT_EQ(store.getInt("LocalData_Diamond"), 100);
        // A refused write of another kind must leave the kind alone as well as the value: the key
        // still reads as the int 100, and as the default when asked for a string.
        store.setString("LocalData_Diamond", "torn?");
        EXPECT_EQ(store.getInt("LocalData_Diamond"), 100);
        EXPECT_EQ(store.getString("LocalData_Diamond", "def"), "def");
        EXPECT_TRUE(log.contains("LocalData_Diamond"));
        EXPECT_TRUE(log.contains("disk says no"));

        // The WHEN clause does not match this key, so the write shows that the connection still
        // works after two errors.
        store.setInt("LocalData_Exp", 9);
        EXPECT_EQ(store.getInt("LocalData_Exp"), 9);

        sqlOnFile(store.file(), "DROP TRIGGER refuse");
    }
    SqliteStore reopened(dir.path());
    EXPECT_EQ(reopened.getInt("LocalData_Diamond"), 100);
    EXPECT_EQ(reopened.getInt("LocalData_Exp"), 9);
}

// SQLite keeps no NaN (it becomes NULL, which the table refuses).
TEST_F(SqliteStoreTest, NotANumberIsRefusedLikeAnyFailedWrite) {
    SqliteStore store(dir.path());
    store.setFloat("LocalData_OldPosY", 1.5f);
    store.setFloat("LocalData_OldPosY", std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(store.getFloat("LocalData_OldPosY"), 1.5f);
    EXPECT_TRUE(log.contains("LocalData_OldPosY"));
    // Infinity, unlike NaN, is an ordinary REAL to SQLite: it is stored, and its cast to text
    // reads "Inf".
    store.setFloat("LocalData_OldPosX", std::numeric_limits<float>::infinity());
    EXPECT_EQ(valueOnFile(store.file(), "LocalData_OldPosX"), "Inf");
}

TEST_F(SqliteStoreTest, FailedDeleteAndEraseKeepTheValues) {
    SqliteStore store(dir.path());
    store.setInt("a", 1);
    // With no WHEN clause the trigger refuses the deletion of any row, so it stops deleteKey and
    // eraseAll alike.
    sqlOnFile(store.file(), "CREATE TRIGGER refuse BEFORE DELETE ON prefs BEGIN SELECT RAISE(ABORT, 'no'); END;");
    store.deleteKey("a");
    store.eraseAll();
    EXPECT_EQ(store.getInt("a"), 1);
}

// The process ends without any shutdown step right after the write returns.
TEST_F(SqliteStoreTest, CommittedWriteSurvivesAKilledProcess) {
    // The store is made with new inside the child, so no destructor runs before the SIGKILL and
    // nothing is flushed or closed on the way out. The child's death also lets the parent open the
    // folder below.
    killedAfter([&] {
        auto* store = new SqliteStore(dir.path());  // never destroyed
        // Outside a batch each call commits alone, so the last value, 199, must be in the file
        // once the loop is over.
        for (int i = 0; i < 200; ++i) store->setInt("LocalData_Counter", i);
        store->setString("LocalData_Last", "written");
    });

    SqliteStore store(dir.path());
    EXPECT_EQ(store.getInt("LocalData_Counter"), 199);
    EXPECT_EQ(store.getString("LocalData_Last"), "written");
}

TEST_F(SqliteStoreTest, DamagedFileIsMovedAsideAndAFreshStoreStarts) {
    const fs::path file = dir.path() / SqliteStore::kFileName;
    // These bytes lack the header of a SQLite file, so SQLite rejects them as not being a
    // database.
    const std::string garbage(4096, 'x');
    // The second round damages the store that the first one made, and checks that the new copy is
    // numbered .corrupt-2 instead of replacing .corrupt-1.
    for (int n = 1; n <= 2; ++n) {
        SCOPED_TRACE(n);
        // The temporary stream closes at the end of this statement, so all the bytes are written
        // before the store opens the file.
        std::ofstream(file, std::ios::binary | std::ios::trunc) << garbage;
        {
            SqliteStore store(dir.path());
            EXPECT_TRUE(store.persistent());
            EXPECT_EQ(store.dump(), nlohmann::json::object());
            store.setInt("fresh", n);
        }
        fs::path aside = file;
        aside += ".corrupt-" + std::to_string(n);
        EXPECT_EQ(fileBytes(aside), garbage);
        // Opening once more shows that the fresh file is a valid store and is not moved aside in
        // its turn.
        EXPECT_EQ(SqliteStore(dir.path()).getInt("fresh"), n);
    }
    EXPECT_TRUE(log.contains("damaged"));
}

// A file found by the store_file fuzz target: two rows of the `prefs` b-tree
// swapped (LocalData_Lv and LocalData_OldScore), which PRAGMA quick_check
// does not look at. It opened as sound, and later writes of the level and
// the board did not come back at the next start, since a search for their
// rows missed them and added second rows the scan met first.
TEST_F(SqliteStoreTest, RowsOutOfKeyOrderAreMovedAsideAndLaterWritesComeBack) {
    const fs::path file = dir.path() / SqliteStore::kFileName;
    fs::copy_file(fs::path(TD_SOURCE_DIR) / "tests/fuzz/corpus/store_file/btree_out_of_order", file);
    const std::string original = fileBytes(file);
    {
        SqliteStore store(dir.path());
        EXPECT_TRUE(store.savesWrites());
        EXPECT_EQ(store.dump(), nlohmann::json::object());
        store.setInt("LocalData_Lv", 2);
        auto batch = store.batch();
        store.setString("LocalData_OldGame", "1,2,3");
        store.setString("LocalData_OldScore", "40,0,0");
    }
    EXPECT_EQ(fileBytes(dir.path() / (std::string(SqliteStore::kFileName) + ".corrupt-1")), original);
    EXPECT_TRUE(log.contains("row not in PRIMARY KEY order"));
    SqliteStore again(dir.path());
    EXPECT_EQ(again.getInt("LocalData_Lv"), 2);
    EXPECT_EQ(again.getString("LocalData_OldGame"), "1,2,3");
    EXPECT_EQ(again.getString("LocalData_OldScore"), "40,0,0");
}

TEST_F(SqliteStoreTest, UnusableFolderFallsBackToMemory) {
    // A plain file stands where the folder should be, so nothing can be created beneath it. Unlike
    // a permission bit, this also stops a process running as root.
    const fs::path notADir = dir.path() / "plain-file";
    std::ofstream(notADir) << "x";
    SqliteStore store(notADir);
    EXPECT_FALSE(store.persistent());
    EXPECT_FALSE(store.savesWrites());
    store.setInt("a", 4);
    EXPECT_EQ(store.getInt("a"), 4);
    EXPECT_TRUE(log.contains("memory only"));
}

// The background thread checkpoints the log while writes keep landing.
TEST_F(SqliteStoreTest, BackgroundCheckpointsRunAndWritesStayDurable) {
    for (int open = 0; open < 2; ++open) {  // the second time the log starts empty
        SCOPED_TRACE(open);
        SqliteStore store(dir.path());
        for (int i = 0; i < 3000; ++i) store.setInt("key" + std::to_string(i % 50), i);
        // A liveness check, not a timing one: allow a slow machine plenty of time.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        // Checkpoints happen on another thread, so the test polls and goes on as soon as one has
        // copied frames; only a failure uses the whole 20 seconds.
        while (store.checkpointedFrames() == 0 && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        EXPECT_GT(store.checkpointedFrames(), 0u);
    }
    SqliteStore store(dir.path());
    EXPECT_EQ(store.dump().size(), 50u);
    // The last write is i = 2999, and 2999 % 50 = 49, so key49 holds it.
    EXPECT_EQ(store.getInt("key49"), 2999);
}

// The checkpoint thread opens its own connection a moment after the store:
// a file deleted in that moment came back as an empty database, which the
// store then took for another program's file put in place of its own.
TEST_F(SqliteStoreTest, CheckpointThreadRecreatedADeletedFile) {
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        const fs::path folder = dir.path() / std::to_string(i);
        SqliteStore store(folder);
        fs::remove(store.file());
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        ASSERT_FALSE(fs::exists(store.file()));
    }
}

// Writes inside a batch show in the mirror at once; the file gets them only
// when the outermost batch ends, nested batches included.
TEST_F(SqliteStoreTest, BatchCommitsTogetherWhenTheOutermostEnds) {
    SqliteStore store(dir.path());
    // Committed before the batch, so the file has an old value, "0", to show while the mirror
    // already reads 1.
    store.setInt("LocalData_SerialLogin", 0);
    {
        auto batch = store.batch();
        store.setInt("LocalData_SerialLogin", 1);
        {
            // The inner guard ends first and must not commit: LocalData_LastLogin is still absent
            // from the file afterwards.
            auto inner = store.batch();
            store.setString("LocalData_LastLogin", "2024-03-07");
        }
        store.setString("LocalData_SignData", "1,0,0,0,0,0,0");
        EXPECT_TRUE(store.inBatch());
        EXPECT_EQ(store.getInt("LocalData_SerialLogin"), 1);
        EXPECT_EQ(store.getString("LocalData_LastLogin"), "2024-03-07");
        // A separate connection sees committed data only, which makes it the witness that the
        // batch is still pending.
        EXPECT_EQ(valueOnFile(store.file(), "LocalData_SerialLogin"), "0");
        EXPECT_EQ(valueOnFile(store.file(), "LocalData_LastLogin"), std::nullopt);
    }
    EXPECT_FALSE(store.inBatch());
    EXPECT_EQ(valueOnFile(store.file(), "LocalData_SerialLogin"), "1");
    EXPECT_EQ(valueOnFile(store.file(), "LocalData_LastLogin"), "2024-03-07");
    EXPECT_EQ(valueOnFile(store.file(), "LocalData_SignData"), "1,0,0,0,0,0,0");
    store.setInt("LocalData_Diamond", 5);  // outside a batch each write commits alone
    EXPECT_EQ(valueOnFile(store.file(), "LocalData_Diamond"), "5");
}

// A batch reaches the file as one commit of its keys' last values; keys set
// back to their stored value, and a batch that changes nothing, cost no commit.
TEST_F(SqliteStoreTest, BatchWritesEachKeyOnceWithItsLastValue) {
    SqliteStore store(dir.path());
    store.setInt("LocalData_Diamond", 5);
    store.setString("LocalData_OldGame", "board");
    const std::uint64_t before = store.commits();
    {
        auto batch = store.batch();
        for (int i = 0; i < 10; ++i) store.setInt("LocalData_Diamond", i);
        store.setInt("LocalData_Diamond", 5);  // back to the stored value
        store.deleteKey("LocalData_OldGame");
        store.setString("LocalData_OldGame", "board");
        store.setInt("LocalData_Exp", 1);
        store.deleteKey("LocalData_Exp");
    }
    EXPECT_EQ(store.commits(), before);
    {
        auto batch = store.batch();
        store.setInt("LocalData_Diamond", 6);
        store.setInt("LocalData_Diamond", 7);
        store.eraseAll();
        store.setString("LocalData_OldGame", "next");
    }
    EXPECT_EQ(store.commits(), before + 1);
    EXPECT_EQ(store.dump(), nlohmann::json::parse(R"({"LocalData_OldGame":"next"})"));
    EXPECT_EQ(valueOnFile(store.file(), "LocalData_Diamond"), std::nullopt);
    EXPECT_EQ(valueOnFile(store.file(), "LocalData_OldGame"), "next");
}

// The process dies inside a batch (after a nested one has ended): the file
// keeps none of the batch, only what was committed before it.
TEST_F(SqliteStoreTest, KillInsideABatchKeepsNoneOfIt) {
    killedAfter([&] {
        auto* store = new SqliteStore(dir.path());  // never destroyed
        store->setInt("LocalData_SerialLogin", 3);
        // Kept on the heap so that no destructor ends the batch before the kill.
        auto* batch = new KeyValueStore::Batch(store->batch());  // still open at the kill
        store->setInt("LocalData_SerialLogin", 4);
        { auto inner = store->batch(); store->setString("LocalData_LastLogin", "2024-03-07"); }
        store->deleteKey("LocalData_SerialLogin");
        store->setString("LocalData_SignData", "2,2,2,1,0,0,0");
        (void)batch;
    });

    SqliteStore store(dir.path());
    // The batch set this key to 4 and then deleted it; 3 is the value committed before the batch
    // began.
    EXPECT_EQ(store.dump(), nlohmann::json::parse(R"({"LocalData_SerialLogin":3})"));
}

// One refused write spoils the whole step: every key the batch touched, those
// written before the failure and after it, gets its stored value back.
TEST_F(SqliteStoreTest, FailedWriteInsideABatchRevertsTheWholeBatch) {
    nlohmann::json before;
    {
        SqliteStore store(dir.path());
        store.setInt("LocalData_GameId", 1);
        store.setString("LocalData_OldGame", "old board");
        store.setString("LocalData_OldScore", "10,0,0");
        sqlOnFile(store.file(),
                  "CREATE TRIGGER refuse BEFORE UPDATE ON prefs WHEN NEW.key = 'LocalData_OldScore' "
                  "BEGIN SELECT RAISE(ABORT, 'disk says no'); END;");
        before = store.dump();
        {
            // The batch covers each way a key can need reverting: changed before the refusal,
            // newly created, refused itself, and deleted then rewritten after it.
            auto batch = store.batch();
            store.setString("LocalData_OldGame", "new board");
            store.setString("LocalData_OldLife", "1,2,3");
            store.setString("LocalData_OldScore", "90,0,0");
            store.deleteKey("LocalData_GameId");
            store.setInt("LocalData_GameId", 2);
        }
        // Compared once the batch has ended: LocalData_GameId is 1 again, and LocalData_OldLife,
        // which did not exist before, must be absent rather than empty.
        EXPECT_EQ(store.dump(), before);
        EXPECT_TRUE(log.contains("disk says no"));
        EXPECT_TRUE(log.contains("not saved"));

        {
            auto batch = store.batch();  // the next batch works again
            store.setString("LocalData_OldGame", "next board");
        }
        sqlOnFile(store.file(), "DROP TRIGGER refuse");
    }
    // Only the second batch may have left a trace, so the expected content is the earlier dump
    // with one key changed.
    nlohmann::json expected = before;
    expected["LocalData_OldGame"] = "next board";
    EXPECT_EQ(SqliteStore(dir.path()).dump(), expected);
}

TEST_F(SqliteStoreTest, BatchOnAMemoryOnlyStoreKeepsItsWrites) {
    const fs::path notADir = dir.path() / "plain-file";
    std::ofstream(notADir) << "x";
    SqliteStore store(notADir);
    {
        auto batch = store.batch();
        store.setInt("a", 1);
        // Erases a but not b, which is written later. With no file to fall back on, ending the
        // batch must leave the mirror as it is.
        store.eraseAll();
        store.setInt("b", 2);
    }
    EXPECT_EQ(store.dump(), nlohmann::json::parse(R"({"b":2})"));
}

}  // namespace
}  // namespace engine
