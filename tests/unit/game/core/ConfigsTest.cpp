/*
 * Checks the config tables twice over: the reader's rules on small inline tables, and the shipped
 * data against what the game expects of it. The first tests cover key handling, number ranges,
 * error messages and agreement between the quick scanner and the full JSON parser. The
 * ShippedTables tests then load the real assets once and follow ids from table to table, so a
 * broken link, a missing text or a gap in a sequence shows up here. The resource root and the
 * tables in Configs are shared by the whole test program, so the root is set before loading and
 * ResetForTests is called afterwards.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "Configs/Configs.h"
#include "engine/render/TextLayout.h"
#include "engine/res/AudioFiles.h"
#include "engine/res/Resources.h"
#include "unit/engine/core/TempDir.h"

namespace td {
namespace {

// The third row has the id of the first, so it overwrites that record where it stands: two records
// remain, and iteration still begins with id 1, now with Number 5.
TEST(ConfigTable, RepeatedIdReplacesTheRecordInItsFirstPlace) {
    ConfigTable<TLife> table;
    Configs::Fill(table, Configs::GetJsonArray<TLife>("Config/Life", R"([
        {"ID": 1, "Number": 1, "Percent": 10},
        {"ID": 2, "Number": 2, "Percent": 20},
        {"ID": 1, "Number": 5, "Percent": 50}])"));
    ASSERT_EQ(table.size(), 2u);
    EXPECT_EQ(table.keys(), (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(table.begin()->Number, 5);
    EXPECT_EQ(table.find(1)->Percent, 50);
}

TEST(ConfigTable, IntegerIdsAreKeyedByPlainDecimalAndTextIdsAsTheyAre) {
    ConfigTable<TG00301> boards;
    Configs::Fill(boards, {TG00301{30001, 0, 1, 301, 5, 5, 5, "[[1,0]]", 10}});
    EXPECT_TRUE(boards.contains("30001"));
    // Lookup by text compares the key itself, not its numeric value, so a leading zero makes it
    // another key.
    EXPECT_FALSE(boards.contains("030001"));
    ConfigTable<TSound> sounds;
    Configs::Fill(sounds, {TSound{"sound_eff_button", 1, "sound/sound_eff_button"}});
    EXPECT_EQ(sounds.find("sound_eff_button")->Path, "sound/sound_eff_button");
}

// A number beyond a double escaped the reader as an uncaught exception (the
// start aborted), and an integer beyond the int range read as another number.
TEST(ConfigTable, NumbersOutOfRangeAreRefused) {
    // The first id is beyond a double. The others fit a double but not an int: 4294967397 is 2^32
    // + 101 and would wrap to 101, -2147483649 is one below the smallest int, and
    // 18446744073709551615 would wrap to -1.
    for (const char* text : {R"([{"ID": 10E1001, "Value": 1, "Item": 1, "Desc": "x"}])",
                             R"([{"ID": 4294967397, "Value": 1, "Item": 1, "Desc": "x"}])",
                             R"([{"ID": -2147483649, "Value": 1, "Item": 1, "Desc": "x"}])",
                             R"([{"ID": 18446744073709551615, "Value": 1, "Item": 1, "Desc": "x"}])"})
        EXPECT_THROW(Configs::GetJsonArray<TTask>("Config/Task", text), engine::ResourceError) << text;
    // Both ends of the int range are still accepted, so the check must not refuse the limits
    // themselves.
    const auto rows = Configs::GetJsonArray<TTask>("Config/Task", R"([{"ID": -2147483648, "Value": 2147483647, "Item": 0, "Desc": ""}])");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].ID, std::numeric_limits<int>::min());
}

TEST(ConfigTable, EmptyArrayGivesAnEmptyTable) {
    EXPECT_TRUE(Configs::GetJsonArray<TTask>("Config/Task", "[]").empty());
}

// A broken table stops loading with a message naming resource, record and member.
TEST(Configs, MalformedOrMissingTableNamesWhatIsWrong) {
    engine::test::TempDir tmp;
    const auto& dir = tmp.path();
    std::filesystem::create_directories(dir / "Config");
    // Exp holds text where a number belongs, and no Life.json is written, so one directory serves
    // both the malformed and the missing case.
    std::ofstream(dir / "Config" / "Player.json") << R"([{"ID": 1, "Lv": 1, "Exp": "many", "Item": 0}])";
    const auto oldRoot = engine::Resources::root();
    engine::Resources::setRoot(dir);
    // Turns the loader's exception into its text; "no error" contains none of the names searched
    // for below, so a load that wrongly succeeds fails the expectations.
    auto messageOf = [](auto load) {
        try {
            load();
        } catch (const engine::ResourceError& e) {
            return std::string(e.what());
        }
        return std::string("no error");
    };
    const std::string malformed = messageOf(Configs::LoadPlayers);
    const std::string missing = messageOf(Configs::LoadLifes);
    // The root goes back before anything is checked, so a failing expectation can't leave later
    // tests reading from the temporary directory.
    engine::Resources::setRoot(oldRoot);
    EXPECT_NE(malformed.find("Config/Player"), std::string::npos) << malformed;
    EXPECT_NE(malformed.find("record 0"), std::string::npos) << malformed;
    EXPECT_NE(malformed.find("\"Exp\""), std::string::npos) << malformed;
    EXPECT_NE(missing.find("Config/Life"), std::string::npos) << missing;
    Configs::ResetForTests();
}

// Every shipped table is read by the quick scanner, to the records the full
// JSON parser gives.
template <class T>
void expectQuickReadingOf(const char* resource) {
    const std::string text = engine::Resources::requireText(resource);
    const auto quick = engine::readFlatRecordArray<T>(text);
    // An empty optional means the quick scanner did not accept the text. ASSERT leaves only this
    // helper, so the caller still goes on to the remaining tables.
    ASSERT_TRUE(quick.has_value()) << resource;
    EXPECT_EQ(*quick, engine::readRecordArrayDom<T>(resource, text)) << resource;
}

TEST(Configs, ShippedTablesReadTheSameByTheQuickScanner) {
    const auto oldRoot = engine::Resources::root();
    engine::Resources::setRoot(TD_ASSET_DIR);
    expectQuickReadingOf<TPlayer>("Config/Player");
    expectQuickReadingOf<TLife>("Config/Life");
    expectQuickReadingOf<TLife>("Config/Life2");
    expectQuickReadingOf<TAchive>("Config/Achive");
    expectQuickReadingOf<TTask>("Config/Task");
    expectQuickReadingOf<TActivity>("Config/Activity");
    expectQuickReadingOf<TSound>("Config/Sound");
    expectQuickReadingOf<TLanguage>("Config/Language");
    expectQuickReadingOf<TG003>("Config/G003");
    expectQuickReadingOf<TG00301>("Config/G00301");
    expectQuickReadingOf<TDaily>("Config/Daily");
    engine::Resources::setRoot(oldRoot);
}

// The shipped tables hold every row that the game looks up.
class ShippedTables : public ::testing::Test {
protected:
    // Runs once for the whole suite, so the tests share the loaded tables and must not alter rows.
    // The root stays on the shipped assets because LoadDaily is called later, from within a test.
    static void SetUpTestSuite() {
        engine::Resources::setRoot(TD_ASSET_DIR);
        Configs::LoadConfig();
    }
    static void TearDownTestSuite() { Configs::ResetForTests(); }

    static bool hasText(const std::string& key) { return Configs::TLanguages.contains(key); }
};

TEST_F(ShippedTables, LevelsOneTo120GrowSmoothly) {
    ASSERT_EQ(Configs::TPlayers.size(), 120u);
    int previous = 0;
    for (int lv = 1; lv <= 120; ++lv) {
        const TPlayer* row = Configs::TPlayers.find(lv);
        ASSERT_NE(row, nullptr) << lv;
        EXPECT_GT(row->Exp, 0) << lv;
        EXPECT_GE(row->Exp, previous) << lv;
        if (lv > 1) {
            // A level may cost at most a tenth more than the one before, with a floor of 20 so
            // that small values can grow too: after 150 the limit is 170, after 500 it is 550.
            EXPECT_LE(row->Exp - previous, std::max(previous / 10, 20)) << "jump at level " << lv;
        }
        EXPECT_GT(row->Item, 0) << lv;
        previous = row->Exp;
    }
}

TEST_F(ShippedTables, IncomingNumbersHaveUsableWeights) {
    std::set<int> game1;
    for (const TLife& l : Configs::TLifes) {
        EXPECT_GE(l.Number, -2);
        EXPECT_NE(l.Number, 0);
        EXPECT_GT(l.Percent, 0);
        game1.insert(l.Number);
    }
    EXPECT_TRUE(game1.count(1) && game1.count(-1)) << "small positives and a repair number";
    ASSERT_FALSE(Configs::TLifes2.empty());
    for (const TLife& l : Configs::TLifes2) {
        // This bound is needed beside the bit test below, which 0 and 1 would also pass.
        EXPECT_GE(l.Number, 2);
        // A power of two has a single bit set, so clearing its lowest bit leaves 0: 8 & 7 is 0,
        // while 6 & 5 is 4.
        EXPECT_EQ(l.Number & (l.Number - 1), 0) << l.Number << " is not a power of two";
        EXPECT_GT(l.Percent, 0);
    }
}

TEST_F(ShippedTables, DailyTasksAndSignInDays) {
    for (int id = 100101; id <= 100105; ++id) {
        const TTask* t = Configs::TTasks.find(id);
        ASSERT_NE(t, nullptr) << id;
        EXPECT_GT(t->Value, 0);
        EXPECT_GT(t->Item, 0);
        EXPECT_TRUE(hasText(t->Desc)) << t->Desc;
    }
    // With the five ids found above, this size rules out any further task.
    EXPECT_EQ(Configs::TTasks.size(), 5u);
    int previous = 0;
    for (int day = 1; day <= 7; ++day) {
        const TActivity* a = Configs::TActivitys.find(day);
        ASSERT_NE(a, nullptr) << day;
        // Starting from 0, the strict comparison also makes the first day's reward positive.
        EXPECT_GT(a->Item, previous) << "rewards rise with the day";
        EXPECT_TRUE(hasText(a->Desc)) << a->Desc;
        previous = a->Item;
    }
}

TEST_F(ShippedTables, SixAchievementChainsLinkTiersFromOne) {
    std::set<int> types;
    for (const TAchive& a : Configs::TAchives) {
        types.insert(a.Type);
        EXPECT_TRUE(hasText(a.Title) && hasText(a.Desc)) << a.ID;
        // A Next of 0 ends the chain, so there is no successor to compare.
        if (a.Next == 0) continue;
        const TAchive* next = Configs::TAchives.find(a.Next);
        ASSERT_NE(next, nullptr) << a.ID;
        EXPECT_EQ(next->Type, a.Type);
        // The last two digits of an id are its tier, so an id ending in 01 must link to one ending
        // in 02. Since the tier rises with every link, a chain can't loop back.
        EXPECT_EQ(next->ID % 100, a.ID % 100 + 1) << "tier numbers follow the chain";
        EXPECT_GT(next->Value, a.Value);
    }
    // The loop below depends on this: a type with no rows would pass through it without a single
    // check.
    EXPECT_EQ(types, (std::set<int>{1, 2, 3, 4, 5, 6}));
    for (int type = 1; type <= 6; ++type) {
        // The first row of each type in table order starts its chain at tier 01.
        for (const TAchive& a : Configs::TAchives)
            if (a.Type == type) {
                EXPECT_EQ(a.ID % 100, 1) << type;
                break;
            }
    }
}

TEST_F(ShippedTables, EverySoundNameHasItsClipPath) {
    for (const char* name : {"sound_eff_button", "sound_eff_popup", "sound_eff_coin", "sound_eff_levelUp",
                             "sound_eff_task", "sound_eff_achive", "sound_eff_click_1", "sound_eff_click_2",
                             "sound_eff_clear_1", "sound_eff_clear_2", "sound_eff_newNum", "sound_eff_item_bomb",
                             "sound_eff_item_hammer", "sound_eff_item_star", "sound_eff_victory",
                             "sound_eff_star_2"}) {
        const TSound* s = Configs::TSounds.find(name);
        ASSERT_NE(s, nullptr) << name;
        EXPECT_EQ(s->Path, std::string("sound/") + name);
        // The path carries no file extension, so a correct table row alone doesn't prove that the
        // clip exists.
        EXPECT_TRUE(engine::findAudioFile(s->Path)) << "no clip for " << name;
    }
}

TEST_F(ShippedTables, EveryTextIsWrittenInEveryLanguage) {
    for (const char* key :
         {"TXT_NO_10001", "TXT_NO_10007", "TXT_NO_20001", "TXT_NO_20002", "TXT_NO_20004", "TXT_NO_50001",
          "TXT_NO_50006", "TXT_NO_50011", "TXT_NO_50033", "TXT_NO_50034", "TXT_NO_50035", "TXT_NO_50015",
          "TXT_NO_50016", "TXT_NO_50017", "TXT_NO_50039", "TXT_NO_50040", "TXT_NO_50041", "TXT_NO_50043",
          "TXT_NO_50045", "TXT_NO_50046", "TXT_NO_50047", "TXT_NO_50049", "TXT_NO_50050", "TXT_NO_50052",
          "TXT_NO_50055"})
        EXPECT_TRUE(hasText(key)) << key;
    for (const TG003& chapter : Configs::TG003) EXPECT_TRUE(hasText(chapter.Lang)) << chapter.ID;
    for (const TLanguage& t : Configs::TLanguages) {
        // rfind with position 0 can match only at the start, which makes it a prefix test. The
        // prefix has 7 characters, so the size of 12 below leaves 5 for the number.
        EXPECT_EQ(t.ID.rfind("TXT_NO_", 0), 0u) << t.ID;
        EXPECT_EQ(t.ID.size(), 12u) << t.ID;
        for (const std::string* column : {&t.L_ZH_CN, &t.L_ZH_TW, &t.L_EN, &t.L_ID, &t.L_HI, &t.L_PT, &t.L_JP, &t.L_RU})
            EXPECT_FALSE(column->empty()) << t.ID;
    }
}

// Chinese and Japanese have no spaces: a text marks where its lines may break
// (zero-width spaces between phrases), or a line would break inside a word.
// No phrase may be longer than a short label, which shrinks to fit instead.
TEST_F(ShippedTables, ChineseAndJapaneseTextsMarkTheirPhrases) {
    constexpr float kLongestPhrase = 12;  // characters
    // Measures a line by its number of decoded characters instead of by font widths, so the limit
    // of 12 is a character count and the test needs no font.
    auto count = [](const std::u32string& s) { return static_cast<float>(s.size()); };
    for (const TLanguage& t : Configs::TLanguages) {
        for (const std::string* column : {&t.L_ZH_CN, &t.L_ZH_TW, &t.L_JP}) {
            bool cut = false;
            // cut reports that a phrase was too long for a line and had to be split inside. It is
            // declared anew for each text, so one failure doesn't carry over to the next.
            const auto lines = engine::TextLayout::lines(engine::TextLayout::decode(*column), true, kLongestPhrase, count, &cut);
            EXPECT_FALSE(cut) << t.ID << " " << *column;
        }
    }
}

TEST_F(ShippedTables, FirstGame3CheckpointExists) {
    const TG00301* first = Configs::Checkpoints().find(30001);
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(Configs::TG003.contains(first->G003));
    EXPECT_EQ(first->Row, 5);
    EXPECT_EQ(first->Col, 5);
}

// The game list counts game 3's boards by the chapters' Count, so that a
// start need not read the checkpoint table: each Count is its chapter's boards.
TEST_F(ShippedTables, EachChapterCountsTheCheckpointsItHolds) {
    std::map<int, int> boards;
    for (const TG00301& b : Configs::Checkpoints()) ++boards[b.G003];
    // operator[] adds a 0 for a chapter without boards, so such a chapter fails unless its Count
    // is 0, and every chapter has an entry in the map afterwards.
    for (const TG003& chapter : Configs::TG003) EXPECT_EQ(chapter.Count, boards[chapter.ID]) << chapter.ID;
    // Because of those added entries, the sizes differ only if some board names an unlisted
    // chapter: with 3 chapters and one such board the map holds 4.
    EXPECT_EQ(boards.size(), Configs::TG003.size()) << "a board outside every chapter";
}

// One board per calendar day, keyed by its date as yyyymmdd, sized by the
// day of the week from 7 x 7 on Monday to 12 x 12 on Sunday.
TEST_F(ShippedTables, DailyPuzzleHasABoardForEveryDayOf2027To2030) {
    using namespace std::chrono;
    EXPECT_TRUE(Configs::TDailys.empty()) << "the boot does not read it";
    Configs::LoadDaily();
    // Three years of 365 days and the leap year 2028 with 366 make 1461.
    ASSERT_EQ(Configs::TDailys.size(), 1461u);
    const int sizes[7] = {7, 8, 9, 10, 10, 11, 12};  // Monday ... Sunday
    // Advances by one day per record, so the table must be in date order without gaps or repeats;
    // one missing day would fail the id check at the next record.
    sys_days day{year{2027} / January / 1};
    for (const TDaily& d : Configs::TDailys) {
        const year_month_day ymd{day};
        // Builds the key by decimal places: 29 February 2028 gives 20280000 + 200 + 29 = 20280229.
        const int date = static_cast<int>(ymd.year()) * 10000 + static_cast<int>(static_cast<unsigned>(ymd.month())) * 100 +
                         static_cast<int>(static_cast<unsigned>(ymd.day()));
        ASSERT_EQ(d.ID, date);
        // iso_encoding counts Monday as 1 to Sunday as 7, hence the - 1. The first record, 1
        // January 2027, is a Friday: index 4, a 10 x 10 board.
        EXPECT_EQ(d.Row, sizes[weekday{day}.iso_encoding() - 1]) << d.ID;
        EXPECT_EQ(d.Col, d.Row) << d.ID;
        EXPECT_GT(d.Target, 0) << d.ID;
        // Counts the cells in the Maps text by the separators between pairs, one fewer than the
        // pairs: a 7 x 7 board has 48 separators and 49 pairs. The search matches "],[" exactly,
        // so the text must have no spaces there.
        std::size_t pairs = 1;
        for (std::size_t at = d.Maps.find("],["); at != std::string::npos; at = d.Maps.find("],[", at + 1)) ++pairs;
        EXPECT_EQ(pairs, static_cast<std::size_t>(d.Row * d.Col)) << d.ID;
        day += days{1};
    }
    EXPECT_EQ(day, sys_days{year{2031} / January / 1});
    EXPECT_TRUE(Configs::TDailys.contains(20280229));
    // 2027 is not a leap year, so its 29 February must be absent, unlike that of 2028.
    EXPECT_FALSE(Configs::TDailys.contains(20270229));
}

}  // namespace
}  // namespace td
