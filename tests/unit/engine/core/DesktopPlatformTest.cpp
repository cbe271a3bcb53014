/*
 * Checks how the desktop platform picks a language code from locale settings and which links it
 * opens. The locale tests go from single names, through a static lookup, to the environment
 * variables, which LocaleEnv clears and restores. The constructor's flag selects headless mode,
 * where a link is only logged. Just the last test passes false, and it puts a recording script on
 * PATH ahead of the real opener.
 */
#include "engine/core/DesktopPlatform.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>
#include <optional>

#include "unit/engine/core/LogCapture.h"
#include "unit/engine/core/TempDir.h"

namespace engine {
namespace {

TEST(DesktopPlatform, LanguageFromLocaleNames) {
    struct Case {
        const char* locale;
        int code;
    };
    // Chinese has three codes: CN, SG or Hans give 40, TW, HK, MO or Hant give 41, and a bare zh
    // gives 6. The script outranks the region, so zh-Hant-CN is 41 although zh_CN is 40. Charset
    // and modifier suffixes and letter case make no difference.
    const Case cases[] = {
        {"zh_CN.UTF-8", 40}, {"zh_SG", 40},        {"zh-Hans", 40},    {"zh_Hans_CN", 40}, {"zh_TW.UTF-8", 41},
        {"zh_HK", 41},       {"zh-Hant-CN", 41},   {"zh_MO", 41},      {"zh", 6},          {"zh.UTF-8", 6},
        {"en_US.UTF-8", 10}, {"en", 10},           {"EN_gb", 10},      {"id_ID", 20},      {"ja_JP.eucJP", 22},
        {"pt_BR.UTF-8", 28}, {"pt_PT@euro", 28},   {"ru_RU.KOI8-R", 30}, {"ru", 30},       {"C", 10},
        {"POSIX", 10},       {"C.UTF-8", 10},      {"", 10},           {"fr_FR.UTF-8", 14}, {"de_DE", 15},
        {"ko_KR", 23},       {"xx_YY", 42},
    };
    const int handled[] = {6, 10, 20, 22, 28, 30, 40, 41};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locale);
        EXPECT_EQ(DesktopPlatform::languageFromLocale(c.locale), c.code);
    }
    // Languages the game does not handle never map onto one it does.
    for (const char* other : {"fr_FR", "de", "ko", "xx"})
        EXPECT_EQ(std::count(std::begin(handled), std::end(handled), DesktopPlatform::languageFromLocale(other)), 0);
}

// Sets the locale variables for one test and puts the old ones back.
class LocaleEnv {
public:
    static constexpr const char* kVars[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};
    LocaleEnv() {
        for (const char* v : kVars) {
            const char* old = std::getenv(v);
            // Copied before unsetenv, which may invalidate the pointer from getenv. The optional
            // keeps a variable that was unset apart from one set to an empty string, so the
            // destructor can restore either.
            saved_.emplace_back(old ? std::optional<std::string>(old) : std::nullopt);
            unsetenv(v);
        }
    }
    ~LocaleEnv() {
        for (std::size_t i = 0; i < saved_.size(); ++i) {
            if (saved_[i]) setenv(kVars[i], saved_[i]->c_str(), 1);
            else unsetenv(kVars[i]);
        }
    }

private:
    std::vector<std::optional<std::string>> saved_;
};

TEST(DesktopPlatform, SystemLanguageTakesTheFirstSetVariable) {
    struct Case {
        const char* language;
        const char* lcAll;
        const char* lcMessages;
        const char* lang;
        int code;
    };
    const Case cases[] = {
        {"ja:en", "ru_RU", "pt_BR", "fr_FR", 22},  // LANGUAGE is a preference list
        {"", "ru_RU.UTF-8", "pt_BR", "fr_FR", 30},  // empty counts as unset
        {nullptr, nullptr, "pt_BR", "fr_FR", 28},
        {nullptr, nullptr, nullptr, "zh_TW.UTF-8", 41},
        {nullptr, nullptr, nullptr, nullptr, 10},
    };
    DesktopPlatform platform(true);
    for (const Case& c : cases) {
        // Made anew for each row, so a nullptr entry really means unset, whatever the machine's
        // own locale or the previous row.
        LocaleEnv env;
        const char* values[] = {c.language, c.lcAll, c.lcMessages, c.lang};
        for (int i = 0; i < 4; ++i)
            if (values[i]) setenv(LocaleEnv::kVars[i], values[i], 1);
        EXPECT_EQ(platform.systemLanguage(), c.code) << (c.lang ? c.lang : "(no LANG)");
    }
}

TEST(DesktopPlatform, IsADesktop) {
    DesktopPlatform platform(true);
    EXPECT_EQ(platform.os(), OsKind::Other);
    EXPECT_FALSE(platform.isMobile());
    test::LogCapture log;
    platform.vibrate();
    EXPECT_TRUE(log.contains("vibrate"));
}

TEST(DesktopPlatform, OpensOnlyWebAndMailLinks) {
    struct Case {
        const char* url;
        bool ok;
    };
    const Case cases[] = {
        {"https://example.com/tessel", true},
        {"http://example.com", true},
        {"HTTPS://EXAMPLE.COM", true},
        {"mailto:support@example.com?subject=Tessel%20Drop", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"--help", false},
        {"https://", false},
        {"https://example.com/a b", false},
        {"https://example.com/;\nrm -rf ~", false},
        {"example.com", false},
        {"", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        EXPECT_EQ(DesktopPlatform::isOpenableUrl(c.url), c.ok);
    }

    // Headless: the link is only logged, never opened.
    test::LogCapture log;
    DesktopPlatform platform(true);
    platform.openURL("mailto:support@example.com");
    platform.openURL("file:///etc/passwd");
    EXPECT_EQ(log.lines, (std::vector<std::string>{"openURL mailto:support@example.com",
                                                   "openURL refused: file:///etc/passwd"}));
}

// With a window the link goes to the desktop's opener as one argument, with
// nothing in it read by a shell. A stand-in opener on PATH records what it got.
TEST(DesktopPlatform, HandsTheLinkToTheOpenerVerbatim) {
    test::TempDir bin;
    const auto record = bin.path() / "got";
    {
        // The block closes the script before it is run, since Linux can refuse to execute a file
        // still open for writing. The script writes the argument count and the first argument
        // under a temporary name and then renames it, so the wait loop never sees a half-written
        // record.
        std::ofstream opener(bin.path() / "xdg-open");
        opener << "#!/bin/sh\nprintf '%s|%s' \"$#\" \"$1\" > '" << record.string() << ".tmp' && mv '"
               << record.string() << ".tmp' '" << record.string() << "'\n";
    }
    std::filesystem::permissions(bin.path() / "xdg-open", std::filesystem::perms::owner_all);
    const char* oldPath = std::getenv("PATH");
    const std::string savedPath = oldPath ? oldPath : "";
    setenv("PATH", (bin.path().string() + ":" + savedPath).c_str(), 1);

    // A shell would expand $(...) and the backquotes and split at ; and &, so the record would no
    // longer equal url.
    const std::string url = "https://example.com/$(touch%20pwned)`id`;x=1&y='2'";
    test::LogCapture log;
    DesktopPlatform(false).openURL(url);
    setenv("PATH", savedPath.c_str(), 1);

    // The opener runs detached; give it time on a slow machine.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // If the opener never runs, the loop gives up after 10 s and got stays empty, so the
    // comparison fails.
    while (!std::filesystem::exists(record) && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::ifstream in(record);
    std::string got((std::istreambuf_iterator<char>(in)), {});
    EXPECT_EQ(got, "1|" + url);
    EXPECT_FALSE(std::filesystem::exists("pwned"));
}

}  // namespace
}  // namespace engine
