/*
 * Sends chapter and checkpoint tables through their writers and back through their readers, pins
 * the exact JSON text of one chapter, and checks that malformed chapter text throws
 * std::runtime_error.
 */
#include <gtest/gtest.h>

#include "Tables.h"

using namespace g3gen;

TEST(Tables, ReadBackWhatTheyWrite) {
    const std::vector<ChapterRecord> chapters{{301, 1, 1, 30, "TXT_NO_60301"}, {302, 2, 1, 30, "TXT_NO_60302"}};
    const std::vector<CheckpointRecord> checkpoints{{30001, 30002, 1, 301, 5, 5, 4, "[[1,0]]", 10}};
    const auto ch = readChapters(writeChapters(chapters));
    // The size is asserted, not just expected, because indexing a shorter result would be
    // undefined.
    ASSERT_EQ(ch.size(), 2u);
    EXPECT_EQ(ch[1].ID, 302);
    EXPECT_EQ(ch[1].Lang, "TXT_NO_60302");
    const auto cp = readCheckpoints(writeCheckpoints(checkpoints));
    ASSERT_EQ(cp.size(), 1u);
    EXPECT_EQ(cp[0].Next, 30002);
    EXPECT_EQ(cp[0].Maps, "[[1,0]]");
    EXPECT_EQ(cp[0].Award, 10);
}

TEST(Tables, WriteOneRecordPerLineWithTheGamesMemberNames) {
    EXPECT_EQ(writeChapters({{301, 1, 1, 30, "TXT_NO_60301"}}),
              "[\n  {\"ID\":301,\"Lv\":1,\"Star\":1,\"Count\":30,\"Lang\":\"TXT_NO_60301\"}\n]\n");
}

TEST(Tables, RejectMalformedText) {
    // In order: unparsable text, an object in place of the array, an element that is no object, a
    // missing ID, a string ID and a numeric Lang.
    const char* cases[] = {
        "not json",
        "{\"ID\":301}",
        "[1]",
        "[{\"Lv\":1,\"Star\":1,\"Count\":30,\"Lang\":\"x\"}]",
        "[{\"ID\":\"301\",\"Lv\":1,\"Star\":1,\"Count\":30,\"Lang\":\"x\"}]",
        "[{\"ID\":301,\"Lv\":1,\"Star\":1,\"Count\":30,\"Lang\":7}]",
    };
    for (const char* text : cases) EXPECT_THROW(readChapters(text), std::runtime_error) << text;
}
