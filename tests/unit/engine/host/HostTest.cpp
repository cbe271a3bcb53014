/*
 * Checks the message queue behind post, hasPending and deliver, and the typed call helpers that
 * end in HostObject::invoke. QueueHost adds just enough to create a Host, and drain collects one
 * delivery into a vector. FixedObject returns a preset result and records what it was asked, so
 * both directions of a typed call can be compared.
 */
#include "engine/host/Host.h"

#include <gtest/gtest.h>

#include <thread>

namespace engine {
namespace {

class QueueHost : public Host {
public:
    // The queue tests look up no class, so null is enough.
    HostClassPtr findClass(std::string_view) override { return nullptr; }
};

std::vector<HostMessage> drain(Host& host) {
    std::vector<HostMessage> got;
    host.deliver([&](const HostMessage& m) { got.push_back(m); });
    return got;
}

TEST(Host, DeliversQueuedAnswersInOrderOnce) {
    QueueHost host;
    EXPECT_FALSE(host.hasPending());
    host.post({"AdsManager", "OnJavaBack", ""});
    host.post({"JavaInvokeCShape", "OnShareSuccess", "desktop"});
    EXPECT_TRUE(host.hasPending());
    EXPECT_EQ(drain(host), (std::vector<HostMessage>{{"AdsManager", "OnJavaBack", ""},
                                                     {"JavaInvokeCShape", "OnShareSuccess", "desktop"}}));
    EXPECT_TRUE(drain(host).empty());
}

// A receiver that causes another answer sees it only at the next delivery.
TEST(Host, AnswersPostedDuringDeliveryWaitForTheNextFrame) {
    QueueHost host;
    host.post({"a", "first", ""});
    std::vector<std::string> seen;
    auto receiver = [&](const HostMessage& m) {
        seen.push_back(m.method);
        // This posts while deliver is still running, so deliver must not hold a non-recursive lock
        // that post needs while it calls the receiver.
        if (m.method == "first") host.post({"a", "second", ""});
    };
    EXPECT_EQ(host.deliver(receiver), 1u);
    EXPECT_EQ(seen, std::vector<std::string>{"first"});
    EXPECT_EQ(host.deliver(receiver), 1u);
    EXPECT_EQ(seen, (std::vector<std::string>{"first", "second"}));
}

TEST(Host, AcceptsAnswersFromOtherThreads) {
    QueueHost host;
    constexpr int kThreads = 4, kEach = 500;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&host, t] {
            // The object field carries the thread number and the argument its running number, so
            // the order can be checked after the threads' messages mix.
            for (int i = 0; i < kEach; ++i) host.post({std::to_string(t), "m", std::to_string(i)});
        });
    std::vector<HostMessage> got;
    // Draining starts before the threads are joined, so posts and deliveries can overlap. A batch
    // may be empty; the loop ends at 4 * 500 = 2000 messages.
    while (got.size() < kThreads * kEach) {
        auto batch = drain(host);
        got.insert(got.end(), batch.begin(), batch.end());
    }
    for (auto& th : threads) th.join();
    // Each thread's answers keep their order.
    std::vector<int> next(kThreads, 0);
    // next holds the number due from each thread: thread 2 must bring 0, then 1, up to 499,
    // whatever arrives from the others in between.
    for (const HostMessage& m : got) EXPECT_EQ(std::stoi(m.arg), next[std::stoi(m.object)]++);
}

// A host object that answers every call with one fixed result.
class FixedObject : public HostObject {
public:
    explicit FixedObject(HostResult r) : result(std::move(r)) {}
    HostResult invoke(std::string_view method, const HostArgs& args, HostType type) override {
        // Copied into a string, since the view need not outlive the call.
        lastMethod = method;
        lastArgs = args;
        lastType = type;
        // The requested type is recorded but does not alter the result, which lets a test return
        // the wrong kind on purpose.
        return result;
    }
    HostResult result;
    std::string lastMethod;
    HostArgs lastArgs;
    HostType lastType = HostType::Void;
};

TEST(HostCall, TypedCallsPassArgumentsAndFallBackOnAnotherResult) {
    FixedObject answersInt(7);
    EXPECT_EQ(answersInt.callInt("Vibrate", {HostArg{30}}), 7);
    EXPECT_EQ(answersInt.lastMethod, "Vibrate");
    EXPECT_EQ(answersInt.lastArgs, HostArgs{HostArg{30}});
    EXPECT_EQ(answersInt.lastType, HostType::Int);
    // The wrong kind of answer reads as the empty one.
    EXPECT_FALSE(answersInt.callBool("isRewardVedioAdLoaded"));
    EXPECT_EQ(answersInt.lastType, HostType::Bool);
    EXPECT_EQ(answersInt.callString("getChannel"), "");
    EXPECT_EQ(answersInt.callObject("getInstance"), nullptr);

    FixedObject answersString(std::string("google"));
    EXPECT_EQ(answersString.callString("More", {HostArg{std::string("com.pack")}}), "google");
    // Text is not parsed as a number; a string result read as int gives 0.
    EXPECT_EQ(answersString.callInt("x"), 0);
}

}  // namespace
}  // namespace engine
