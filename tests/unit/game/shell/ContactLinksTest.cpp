// The support mail link: its subject is percent-encoded, so that a space or
// a reserved character cannot break the link; the settings file is read.
#include "shell/ContactLinks.h"

#include <gtest/gtest.h>

#include "engine/res/Resources.h"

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

TEST(ContactLinks, SettingsComeFromTheShippedFile) {
    engine::Resources::setRoot(TD_ASSET_DIR);
    const ContactLinks& links = ContactLinks::Get();
    EXPECT_NE(links.supportMail.find('@'), std::string::npos);
    EXPECT_EQ(links.socialPage.rfind("https://", 0), 0u);
    EXPECT_THROW(ContactLinks::Parse(R"({"supportMail": "x@y"})"), engine::ResourceError);
}

}  // namespace
}  // namespace td::test
