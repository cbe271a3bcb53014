/*
 * Checks the text forms in which dates, integer lists and task records are stored. Parsing returns
 * nothing for damaged input, so a caller can tell it from a real value such as 0, and writing
 * gives the form that parsing accepts.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "GameManager/LocalData.h"
#include "GameManager/StoreText.h"

namespace td {
namespace {

TEST(StoreText, DatesReadLenientlyAndDamagedOnesReadAsNothing) {
    struct Case {
        const char* text;
        std::optional<engine::CivilDate> date;
    };
    const Case cases[] = {
        {"2024-03-07", engine::CivilDate{2024, 3, 7}},
        {"1970-1-1", engine::CivilDate{1970, 1, 1}},
        {"2024-12-31-extra", engine::CivilDate{2024, 12, 31}},  // only the first three parts count
        {"-1", std::nullopt},
        {"", std::nullopt},
        {"2024-03", std::nullopt},
        {"2024-x-07", std::nullopt},
        {"2024-03-07 10:00", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        auto t = StoreText::ParseDate(c.text);
        // This must be an assertion that ends the test, since the lines below read both values.
        ASSERT_EQ(t.has_value(), c.date.has_value());
        if (!t) continue;
        EXPECT_EQ(t->year(), c.date->year);
        EXPECT_EQ(t->month(), c.date->month);
        EXPECT_EQ(t->day(), c.date->day);
        EXPECT_EQ(t->hour(), 0);
    }
}

TEST(StoreText, DatesAreWrittenWithTwoDigitMonthAndDay) {
    // The time of day is dropped without rounding, so 23:59 still belongs to the 7th.
    EXPECT_EQ(StoreText::FormatDate(engine::LocalTime::fromCivil(2024, 3, 7, 23, 59)), "2024-03-07");
}

TEST(StoreText, IntegerListsRoundTripAndRejectDamagedParts) {
    EXPECT_EQ(StoreText::ParseIntList("0,0,0"), (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(StoreText::ParseIntList("-1,12"), (std::vector<int>{-1, 12}));
    EXPECT_EQ(StoreText::JoinInts({10, 50, 0}), "10,50,0");
    // One bad part rejects the whole list: an empty part, a space, a trailing comma, a letter or a
    // number too large for int. Empty text is rejected too and does not read as an empty list.
    for (const char* bad : {"", "1,,2", "1, 2", "1,2,", "a", "99999999999"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(StoreText::ParseIntList(bad));
    }
}

TEST(StoreText, ProgressRecordIsExactlyFourIntegers) {
    EXPECT_EQ(LocalData::Parse("-1,3,100101,-2"), (LocalData{-1, 3, 100101, -2}));
    EXPECT_EQ((LocalData{2, 5, 20003, -1}).ToString(), "2,5,20003,-1");
    for (const char* bad : {"nil", "1,2,3", "1,2,3,4,5", "1,2,x,4"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(LocalData::Parse(bad));
    }
}

}  // namespace
}  // namespace td
