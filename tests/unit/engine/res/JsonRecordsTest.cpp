#include "engine/res/JsonRecords.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {
namespace {

struct Row {
    int Id = 0;
    std::int16_t Small = 0;
    std::string Name;
    bool operator==(const Row&) const = default;
};

template <class F>
void fields(Row& r, F&& f) {
    f("Id", r.Id);
    f("Small", r.Small);
    f("Name", r.Name);
}

struct Weighted {
    int Id = 0;
    double Weight = 0;
    bool operator==(const Weighted&) const = default;
};

template <class F>
void fields(Weighted& r, F&& f) {
    f("Id", r.Id);
    f("Weight", r.Weight);
}

// What readRecordArray gives: the records or the error message.
template <class T, class Read>
std::string outcome(Read read, std::vector<T>& records) {
    try {
        records = read();
        return "";
    } catch (const ResourceError& e) {
        return e.what();
    }
}

template <class T>
void expectSameAsFullParser(const std::string& text) {
    std::vector<T> quick, full;
    const std::string quickError = outcome<T>([&] { return readRecordArray<T>("Config/T", text); }, quick);
    const std::string fullError = outcome<T>([&] { return readRecordArrayDom<T>("Config/T", text); }, full);
    EXPECT_EQ(quickError, fullError) << text;
    EXPECT_EQ(quick, full) << text;
}

// Texts the quick scanner reads itself, and the records they hold.
struct TakenCase {
    const char* text;
    std::vector<Row> rows;
};

const TakenCase kTaken[] = {
    {"[]", {}},
    {" \t\r\n[ { \"Id\" : 1 , \"Small\" : -2 , \"Name\" : \"a b\" } ] \n", {{1, -2, "a b"}}},
    {R"([{"Name": "x", "Id": -0, "Small": 32767}, {"Id": -2147483648, "Small": -32768, "Name": ""}])",
     {{0, 32767, "x"}, {-2147483648, -32768, ""}}},
    {R"([{"Id": 1, "Small": 2, "Name": "n", "More": 123456789012345678, "On": true, "Off": false, "No": null, "S": "t"}])",
     {{1, 2, "n"}}},
    {R"([{"Id": 1, "Small": 2, "Name": "\"\\\/\b\f\n\r\t\u0041\u00e9\u20ac\u0000!"}])",
     {{1, 2, std::string("\"\\/\b\f\n\r\tA\xc3\xa9\xe2\x82\xac\0!", 16)}}},
    {"[{\"Id\": 1, \"Small\": 2, \"Name\": \"\xc3\xa9\xe4\xb8\xad\xf0\x9f\x98\x80\x7f and a long plain tail\"}]",
     {{1, 2, "\xc3\xa9\xe4\xb8\xad\xf0\x9f\x98\x80\x7f and a long plain tail"}}},
};

TEST(JsonRecords, QuickScannerReadsPlainTablesLikeTheFullParser) {
    for (const TakenCase& c : kTaken) {
        const auto quick = readFlatRecordArray<Row>(c.text);
        ASSERT_TRUE(quick.has_value()) << c.text;
        EXPECT_EQ(*quick, c.rows) << c.text;
        expectSameAsFullParser<Row>(c.text);
    }
}

// Texts the quick scanner leaves to the full parser, which then gives its own
// records or error.
const char* const kLeft[] = {
    "",
    "\xef\xbb\xbf[]",                                                  // a byte order mark
    "{}",                                                              // not an array
    "[1]",                                                             // not an object
    R"([{"Id": 1, "Small": 2, "Name": "n"},])",                        // trailing comma
    R"([{"Id": 1, "Small": 2, "Name": "n"}] x)",                       // trailing text
    R"([{"Id": 1, "Small": 2, "Name": "n"})",                          // unclosed
    R"([{"Id": 1, "Small": 2}])",                                      // missing member
    R"([{"Id": 1, "Small": 2, "Name": "n", "Id": 3}])",                // repeated member
    R"([{"Id": "1", "Small": 2, "Name": "n"}])",                       // a string for an integer
    R"([{"Id": 1, "Small": 2, "Name": 3}])",                           // an integer for a string
    R"([{"Id": null, "Small": 2, "Name": "n"}])",                      // a literal for an integer
    R"([{"Id": 1, "Small": 32768, "Name": "n"}])",                     // beyond the member's range
    R"([{"Id": 1234567890123456789, "Small": 2, "Name": "n"}])",       // 19 digits
    R"([{"Id": 1, "Small": 2, "Name": "n", "Big": 1e999}])",           // beyond a double
    R"([{"Id": 1.0, "Small": 2, "Name": "n"}])",                       // a fraction
    R"([{"Id": 1e2, "Small": 2, "Name": "n"}])",                       // an exponent
    R"([{"Id": 01, "Small": 2, "Name": "n"}])",                        // a leading zero
    R"([{"Id": -, "Small": 2, "Name": "n"}])",                         // no digits
    R"([{"Id": 1, "Small": 2, "Name": "n", "More": {"a": [1]}}])",     // nested
    R"([{"Id": 1, "Small": 2, "Name": "n", "More": [1, 2]}])",         // nested
    R"([{"Id": 1, "Small": 2, "Name": "\ud83d\ude00"}])",              // a surrogate pair
    R"([{"Id": 1, "Small": 2, "Name": "\udc00"}])",                    // a lone surrogate
    R"([{"Id": 1, "Small": 2, "Name": "\x"}])",                        // an unknown escape
    R"([{"Id": 1, "Small": 2, "Name": "\u12"}])",                      // a short \u escape
    R"([{"\u0049d": 1, "Small": 2, "Name": "n"}])",                    // an escaped key
    "[{\"Id\": 1, \"Small\": 2, \"Name\": \"a\tb\"}]",                 // a control character
    "[{\"Id\": 1, \"Small\": 2, \"Name\": \"a\xc0\xaf\"}]",            // an overlong sequence
    "[{\"Id\": 1, \"Small\": 2, \"Name\": \"a\xed\xa0\x80\"}]",        // an encoded surrogate
    "[{\"Id\": 1, \"Small\": 2, \"Name\": \"a\xf4\x90\x80\x80\"}]",    // beyond U+10FFFF
    "[{\"Id\": 1, \"Small\": 2, \"Name\": \"a\xe2\x82\"}]",            // a cut sequence
    "[{\"Id\": 1, \"Small\": 2, \"Name\": \"abcdefgh\x80\"}]",         // a stray continuation
    "[{\"Id\": 1, \"Small\": 2, \"Name\": \"abcdefghijk",              // unterminated
};

TEST(JsonRecords, AnythingUnsureIsLeftToTheFullParser) {
    for (const char* text : kLeft) {
        EXPECT_FALSE(readFlatRecordArray<Row>(text).has_value()) << text;
        expectSameAsFullParser<Row>(text);
    }
}

TEST(JsonRecords, RecordsWithAFloatingMemberAreLeftToTheFullParser) {
    const char* text = R"([{"Id": 1, "Weight": 2}, {"Id": 2, "Weight": 0.5}])";
    EXPECT_FALSE(readFlatRecordArray<Weighted>(text).has_value());
    EXPECT_EQ(readRecordArray<Weighted>("Config/T", text), (std::vector<Weighted>{{1, 2.0}, {2, 0.5}}));
}

}  // namespace
}  // namespace engine
