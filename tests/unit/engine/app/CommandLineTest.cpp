/*
 * Checks how program arguments become options: the defaults, every option read at once, and a
 * table of inputs that must be refused. The parser returns a result with both the options and an
 * error text, and ok() tells whether the options may be used. It doesn't throw or end the program
 * here, so each refusal can be checked by its message.
 */
#include "engine/app/CommandLine.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// Options that take a value stay unset when not given, so a caller can tell "not given" from any
// given value. The renderer is the exception: it has Auto as its default.
TEST(CommandLine, EmptyMeansAWindowWithDefaults) {
    auto r = parseCommandLine({});
    ASSERT_TRUE(r.ok());
    EXPECT_FALSE(r.options.headless);
    EXPECT_FALSE(r.options.bare);
    EXPECT_FALSE(r.options.script);
    EXPECT_FALSE(r.options.dataDir);
    EXPECT_FALSE(r.options.seed);
    EXPECT_FALSE(r.options.clock);
    EXPECT_FALSE(r.options.assets);
    EXPECT_FALSE(r.options.sample);
    EXPECT_FALSE(r.options.audio);
    EXPECT_FALSE(r.options.statsFile);
    EXPECT_FALSE(r.options.window);
    EXPECT_EQ(r.options.renderer, WindowRenderer::Auto);
}

// A value may follow as the next argument or after an equals sign, as --assets and the last check
// show. A lone "-" is taken as the script's value although it starts like an option.
TEST(CommandLine, ReadsEveryOption) {
    auto r = parseCommandLine({"--headless", "--script", "-", "--data-dir", "/tmp/d", "--seed", "42", "--clock",
                               "2024-03-05 10:00:00", "--bare", "--assets=/opt/a", "--sample", "--audio", "--stats",
                               "/tmp/s.json", "--window", "1080x2340", "--renderer", "gpu"});
    ASSERT_TRUE(r.ok()) << r.error;
    EXPECT_TRUE(r.options.headless);
    EXPECT_TRUE(r.options.bare);
    EXPECT_EQ(r.options.script, "-");
    EXPECT_EQ(r.options.dataDir, "/tmp/d");
    EXPECT_EQ(r.options.seed, 42u);
    // An assertion rather than an expectation, because the next line reads through the value.
    ASSERT_TRUE(r.options.clock);
    EXPECT_EQ(r.options.clock->formatDateTime(), "2024-03-05 10:00:00");
    EXPECT_EQ(r.options.assets, "/opt/a");
    EXPECT_TRUE(r.options.sample);
    EXPECT_TRUE(r.options.audio);
    EXPECT_EQ(r.options.statsFile, "/tmp/s.json");
    EXPECT_EQ(r.options.window, (WindowSize{1080, 2340}));
    EXPECT_EQ(r.options.renderer, WindowRenderer::Gpu);
    EXPECT_EQ(parseCommandLine({"--renderer=software"}).options.renderer, WindowRenderer::Software);
}

TEST(CommandLine, RejectsMalformedInput) {
    struct Case {
        std::vector<std::string> args;
        // Only a part of the message, so its wording can change as long as it still names the
        // option or the kind of mistake.
        std::string errorMentions;
    };
    // A switch given a value, such as --audio=1, is refused as unknown instead of being read as
    // on. Numbers must be used up to their last character, so 12x fails. A window needs two
    // positive sizes around a single x, and there is an upper limit that 99999 exceeds. The date
    // with month 13 has the right shape but is still refused.
    const Case cases[] = {
        {{"--script"}, "--script needs a value"},
        {{"--stats"}, "--stats needs a value"},
        {{"--audio=1"}, "unknown argument"},
        {{"--seed", "-3"}, "--seed"},
        {{"--seed", "12x"}, "--seed"},
        {{"--seed="}, "--seed"},
        {{"--clock", "yesterday"}, "--clock"},
        {{"--clock", "2024-13-01 00:00:00"}, "--clock"},
        {{"--headless=yes"}, "unknown argument"},
        {{"--window"}, "--window needs a value"},
        {{"--window", "1080"}, "--window"},
        {{"--window", "1080x"}, "--window"},
        {{"--window", "x2340"}, "--window"},
        {{"--window", "0x2340"}, "--window"},
        {{"--window", "1080x-5"}, "--window"},
        {{"--window", "1080x2340x2"}, "--window"},
        {{"--window", "99999x100"}, "--window"},
        {{"--renderer"}, "--renderer needs a value"},
        {{"--renderer", "opengl"}, "--renderer needs auto, software or gpu"},
        {{"--frobnicate"}, "unknown argument"},
        {{"game.txt"}, "unknown argument"},
    };
    for (const Case& c : cases) {
        auto r = parseCommandLine(c.args);
        EXPECT_FALSE(r.ok()) << c.args.front();
        EXPECT_NE(r.error.find(c.errorMentions), std::string::npos) << r.error;
    }
}

}  // namespace
}  // namespace engine
