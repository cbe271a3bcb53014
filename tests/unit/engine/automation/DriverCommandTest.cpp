/*
 * Checks how parseDriverLine turns one script line into a command name and arguments. Tables of
 * lines cover three outcomes: a command, a success with an empty name when there is nothing to
 * run, and an error. Since the empty name is what marks a blank line, a quoted empty name has to
 * be an error.
 */
#include "engine/automation/DriverCommand.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

using Words = std::vector<std::string>;

TEST(DriverCommand, SplitsWordsAndQuotedArguments) {
    struct Case {
        std::string line;
        std::string name;
        Words args;
    };
    // Arguments stay text here, so -100 and 250.5 are not yet numbers. The quit row ends like a
    // line from a script with CRLF line ends.
    const Case cases[] = {
        {"frames 3", "frames", {"3"}},
        {"  tap\tbtn_ok  ", "tap", {"btn_ok"}},
        {"clock \"2024-03-05 10:00:00\"", "clock", {"2024-03-05 10:00:00"}},
        {"tap \"panel_content/gamelist\"", "tap", {"panel_content/gamelist"}},
        {"text \"say \\\"hi\\\" \\\\ bye\"", "text", {"say \"hi\" \\ bye"}},
        {"text \"\"", "text", {""}},
        {"tap \"名前 1\"", "tap", {"名前 1"}},
        {"quit\r", "quit", {}},
        {"tap-at -100 250.5", "tap-at", {"-100", "250.5"}},
    };
    for (const Case& c : cases) {
        auto r = parseDriverLine(c.line);
        ASSERT_TRUE(r.ok()) << c.line << ": " << r.error;
        EXPECT_EQ(r.command.name, c.name) << c.line;
        EXPECT_EQ(r.command.args, c.args) << c.line;
    }
}

TEST(DriverCommand, BlankAndCommentLinesAreEmpty) {
    for (const char* line : {"", "   ", "# a comment", "  # indented comment"}) {
        auto r = parseDriverLine(line);
        EXPECT_TRUE(r.ok()) << line;
        EXPECT_TRUE(r.command.name.empty()) << line;
    }
}

// An empty quoted name read as a blank line, so the rest of it was dropped
// without a word.
TEST(DriverCommand, RejectsBrokenQuotingAndAnEmptyName) {
    for (const char* line : {"clock \"2024-03-05", "tap \"a\"b", "tap a\"b\"", "\"\" tap btn_ok", "\"\""}) {
        EXPECT_FALSE(parseDriverLine(line).ok()) << line;
    }
}

}  // namespace
}  // namespace engine
