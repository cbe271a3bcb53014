// The JNI host itself: strings between UTF-8 and Java, threads the VM does
// not know, local references over many calls, and the answer method's
// registration.
#include <thread>

#include "engine/host/jni/JniText.h"
#include "jvm/JvmFixture.h"
#include "platform/AdsManager.h"
#include "platform/AdsUtil.h"
#include "shell/ShellServices.h"
#include "ui/Utils.h"

namespace td::test {
namespace {

// The decoder writes one U+FFFD for each byte it can't use, not one for each broken sequence: the
// overlong slash C0 AF gives two, and the four bytes beyond U+10FFFF give four. Valid text around
// the damage survives, as the "a" and "z" about the stray 80 show.
TEST(JniTextTest, MalformedUtf8BecomesReplacementCharacters) {
    struct Case {
        const char* name;
        std::string utf8;
        std::u16string utf16;
    };
    const Case cases[] = {
        {"ASCII", "OnJavaBack", u"OnJavaBack"},
        {"two and three bytes", "ü原生", u"ü原生"},
        {"outside the basic plane", "\xF0\x9F\x8E\xAE", u"\U0001F3AE"},
        {"NUL inside", std::string("a\0b", 3), std::u16string(u"a\0b", 3)},
        {"a stray continuation byte", "a\x80z", u"a\uFFFDz"},
        {"a sequence cut short", "a\xE5\x8E", u"a\uFFFD\uFFFD"},
        {"an overlong slash", "\xC0\xAF", u"\uFFFD\uFFFD"},
        {"an encoded surrogate", "\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(engine::Utf8ToUtf16(c.utf8), c.utf16);
    }
    // The way back must join a surrogate pair into one four-byte sequence: D83C DFAE becomes F0 9F
    // 8E AE.
    EXPECT_EQ(engine::Utf16ToUtf8(u"\U0001F3AE ü"), "\xF0\x9F\x8E\xAE ü");
    // A surrogate without its partner has no UTF-8 form, so it turns into EF BF BD, which is
    // U+FFFD, and the "x" after it is kept.
    EXPECT_EQ(engine::Utf16ToUtf8(std::u16string(1, u'\xD800') + u"x"), "\xEF\xBF\xBDx") << "a lone surrogate";
}

class JniHostTest : public JvmFixture {
protected:
    // Runs after JvmFixture's constructor, so the JNI host is already in place when the shell
    // services are installed.
    JniHostTest() { InstallShellServices(root()); }
    // GetEnv only asks: it reports JNI_EDETACHED for a thread the VM doesn't know and doesn't
    // attach it, so the check can't change what it measures.
    static jint threadState() {
        void* env = nullptr;
        return TestJvm()->GetEnv(&env, JNI_VERSION_1_6);
    }
};

TEST_F(JniHostTest, ThreadUnknownToTheVmIsAttachedForTheCallOnly) {
    // Both start as JNI_OK, the opposite of what is expected, so a value the worker never wrote
    // would fail the test.
    jint before = JNI_OK, after = JNI_OK;
    bool ready = false;
    std::thread worker([&] {
        before = threadState();
        ready = AdsUtil::isRewardAdsLoaded();
        after = threadState();
    });
    worker.join();
    EXPECT_EQ(before, JNI_EDETACHED);
    EXPECT_TRUE(ready);
    EXPECT_EQ(after, JNI_EDETACHED);
}

// Checked JNI warns when a thread holds more local references than it made
// room for; the calls run at the main thread's top level, where every
// reference a call kept would add up.
TEST_F(JniHostTest, TenThousandCallsKeepNoLocalReference) {
    JNIEnv* env = nullptr;
    ASSERT_EQ(TestJvm()->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6), JNI_OK);
    std::vector<jstring> kept;
    // Goes well past the 16 local references JNI guarantees, to provoke the warning on purpose.
    // Without this proof, finding no warning after the loop would mean nothing. Taking the output
    // here also empties it for the later search.
    for (int i = 0; i < 64; ++i) kept.push_back(env->NewStringUTF("kept"));
    for (jstring s : kept) env->DeleteLocalRef(s);
    ASSERT_NE(TakeVmOutput().find("JNI local refs"), std::string::npos) << "the checker sees references kept";

    simulated("endVideosWith", {std::string("never")});
    for (int i = 0; i < 10000; ++i) {
        AdsUtil::isRewardAdsLoaded();
        AdsManager::instance->GetChannel();
        AdsManager::instance->More("com.tesseldrop.games");
        AdsManager::instance->ShowVideo(nullptr);
        bool ready = false;
        Utils::CallAndroiSDKdFunc("UnityAdsHelper", "isRewardVedioAdLoaded", ready, {});
        int result = 0;
        Utils::CallAndroiSDKdFunc("IronsourceHelper", "share", result, {});
        // Empties the journal at passes 0, 1000 and so on up to 9000, so it holds at most 1000
        // passes' worth of requests; the call after the loop takes the rest.
        if (i % 1000 == 0) journal();
    }
    journal();
    const std::string vm = TakeVmOutput();
    EXPECT_EQ(vm.find("JNI local refs"), std::string::npos) << vm;
}

TEST_F(JniHostTest, AnswerClassWithoutTheAnswerMethodIsLogged) {
    struct Case {
        const char* answerClass;
        const char* logged;
    };
    for (const Case& c : {Case{"com.tesseldrop.host.Journal", "host: com.tesseldrop.host.Journal has no native send"},
                          Case{"com.tesseldrop.host.Missing", "host: no class com.tesseldrop.host.Missing"}}) {
        SCOPED_TRACE(c.answerClass);
        // A second host on the same VM, next to the fixture's. Its failed registration must leave
        // one log line and must not disturb the fixture's host, which is asked for a video below.
        engine::JniHost other(TestJvm(), c.answerClass);
        EXPECT_FALSE(other.answering());
        EXPECT_EQ(logLines(c.logged).size(), 1u);
    }
    EXPECT_TRUE(java.answering());
    int paid = 0;
    AdsManager::instance->ShowVideo([&] { ++paid; });
    EXPECT_TRUE(framesUntil([&] { return paid == 1; })) << "answers still reach the working host";
}

// The second host uses the same answer class as the fixture's and is gone by the end of its block.
// An answer sent after that is logged and dropped, and doesn't land in the fixture's queue.
TEST_F(JniHostTest, AnswerAfterTheHostEndedIsDropped) {
    { engine::JniHost ended(TestJvm(), HostSettings::Get().AnswerClass); }
    hostSends("AdsManager", "OnJavaBack", "");
    EXPECT_EQ(logLines("host: dropped the answer AdsManager.OnJavaBack: the game's host has ended").size(), 1u);
    frames(1);
    EXPECT_FALSE(java.hasPending());
}

}  // namespace
}  // namespace td::test
