// The support mail link: its subject is percent-encoded, so that a space or
// a reserved character cannot break the link, and an address that is not a
// plain one gives no link; the settings file is read, and a missing or
// malformed one leaves the addresses empty (their buttons are hidden).
#include "shell/ContactLinks.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/res/Resources.h"
#include "unit/engine/core/LogCapture.h"
#include "unit/engine/core/TempDir.h"

namespace td::test {
namespace {

TEST(ContactLinks, MailSubjectIsPercentEncoded) {
    const struct {
        const char* subject;
        const char* encoded;
    } cases[] = {
        {"Tessel Drop", "Tessel%20Drop"},
        {"a&b=c?d#e", "a%26b%3Dc%3Fd%23e"},
        {"100% fun", "100%25%20fun"},
        {"Ok-._~", "Ok-._~"},
        {"\xc3\xa9", "%C3%A9"},  // UTF-8 bytes one by one
    };
    for (const auto& c : cases) EXPECT_EQ(ContactLinks::PercentEncode(c.subject), c.encoded) << c.subject;
    EXPECT_EQ(ContactLinks::MailLink("help@example.org", "Tessel Drop"), "mailto:help@example.org?subject=Tessel%20Drop");
}

// The address went into the link as it was, so a settings value such as
// "a@b.c?cc=x@y.z" added a recipient (or any header) to the mail.
TEST(ContactLinks, AddressThatIsNotPlainGivesNoMailLink) {
    const struct {
        const char* address;
        bool plain;
    } cases[] = {
        {"help@example.org", true},
        {"first.last+games_2@mail.example.co.uk", true},
        {"a@b.c", true},
        {"a@b.c?cc=x@y.z", false},
        {"a@b.c&bcc=x@y.z", false},
        {"a@b.c#x", false},
        {"a%40b@c.d", false},
        {"a,b@c.d", false},
        {"a b@c.d", false},
        {"a@b.c\r\nBcc: x@y.z", false},
        {"", false},
        {"a@", false},
        {"@b.c", false},
        {"a@@b.c", false},
        {"a@b@c.d", false},
        {"x@y", false},
        {".a@b.c", false},
        {"a.@b.c", false},
        {"a..b@c.d", false},
        {"a@-b.c", false},
        {"a@b-.c", false},
        {"a@b..c", false},
        {"a@b.c.", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ContactLinks::IsPlainAddress(c.address), c.plain) << c.address;
        EXPECT_EQ(ContactLinks::MailLink(c.address, "Tessel Drop").empty(), !c.plain) << c.address;
    }
}

// A missing or malformed settings file opened "mailto:?subject=..." with no
// recipient; it now leaves both addresses empty, and a support address that
// is not plain leaves that one empty, each with a log line.
TEST(ContactLinks, MissingMalformedOrUnsafeSettingsLeaveTheAddressesEmpty) {
    const engine::test::TempDir assets;
    std::filesystem::create_directory(assets.path() / "settings");
    const struct {
        const char* name;
        const char* text;  // null: no file
        const char* mail;
        const char* social;
        const char* logged;
    } cases[] = {
        {"no file", nullptr, "", "", "the mail button is hidden"},
        {"malformed", R"({"supportMail": "help@example.org")", "", "", "the social button is hidden"},
        {"a header in the address", R"({"supportMail": "a@b.c?cc=x@y.z", "socialPage": "https://example.org/p"})", "",
         "https://example.org/p", "is not a plain mail address"},
        {"sound", R"({"supportMail": "help@example.org", "socialPage": "https://example.org/p"})", "help@example.org",
         "https://example.org/p", nullptr},
    };
    engine::Resources::setRoot(assets.path());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto file = assets.path() / "settings/links.json";
        std::filesystem::remove(file);
        if (c.text) std::ofstream(file) << c.text;
        engine::test::LogCapture log;
        const ContactLinks links = ContactLinks::Load();
        EXPECT_EQ(links.supportMail, c.mail);
        EXPECT_EQ(links.socialPage, c.social);
        if (c.logged) EXPECT_TRUE(log.contains(c.logged));
        else EXPECT_FALSE(log.contains("hidden"));
    }
    engine::Resources::setRoot(TD_ASSET_DIR);
}

TEST(ContactLinks, SettingsComeFromTheShippedFile) {
    engine::Resources::setRoot(TD_ASSET_DIR);
    const ContactLinks& links = ContactLinks::Get();
    EXPECT_NE(links.supportMail.find('@'), std::string::npos);
    EXPECT_EQ(links.socialPage.rfind("https://", 0), 0u);
    EXPECT_THROW(ContactLinks::Parse(R"({"supportMail": "x@y"})"), engine::ResourceError);
}

}  // namespace
}  // namespace td::test
