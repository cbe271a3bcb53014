#pragma once
// The shell's test scene with the JNI host over the test's Java VM in place
// of the desktop host: the game's calls reach the reference host's Java
// classes, and its answers, sent from Java threads, are delivered between
// frames. Each test starts with the reference host's defaults (videos ready
// and earned 20 ms after the request), a fresh "logged once" memory, and
// ends by checking that checked JNI reported nothing.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "engine/host/jni/JniHost.h"
#include "jvm/TestJvm.h"
#include "platform/HostSettings.h"
#include "unit/game/shell/MainFixture.h"

namespace td::test {

class JvmFixture : public MainFixture {
protected:
    static constexpr int kVideoDelayMs = 20;

    JvmFixture() : java(TestJvm(), HostSettings::Get().AnswerClass) {
        engine::services().host = &java;
        engine::Log::forgetOnce();
        logSink = engine::Log::addSink([this](std::string_view line) {
            std::lock_guard lock(logMutex);
            logged.emplace_back(line);
        });
        simulated("endVideosWith", {std::string("earn")});
        simulated("setDelay", {kVideoDelayMs});
        simulated("setReady", {true});
        reference("com.tesseldrop.host.PlainDevice", "setChannel", {std::string("reference")});
        journal();
        TakeVmOutput();
    }
    ~JvmFixture() override {
        // Answers still on their way land in this test's host, not the next one's.
        std::this_thread::sleep_for(std::chrono::milliseconds(3 * kVideoDelayMs));
        const std::string vm = TakeVmOutput();
        EXPECT_EQ(vm.find("WARNING"), std::string::npos) << vm;
        engine::Log::removeSink(logSink);
        scene.reset();
        engine::Node::sweepDestroyed();
        engine::services().host = &host;
    }

    // A static method of a reference host class, called through the JNI host.
    void reference(const char* cls, const char* method, const engine::HostArgs& args = {}) {
        engine::HostClassPtr c = java.findClass(cls);
        ASSERT_NE(c, nullptr) << cls;
        c->callVoid(method, args);
    }
    void simulated(const char* method, const engine::HostArgs& args) {
        reference("com.tesseldrop.host.SimulatedAdverts", method, args);
    }
    // What the reference host's simulated services were asked since the last call.
    std::string journal() {
        engine::HostClassPtr c = java.findClass("com.tesseldrop.host.Journal");
        return c ? c->callString("take") : "<no journal>";
    }
    // A test script's answer, sent from a Java thread of its own.
    void hostSends(const std::string& object, const std::string& method, const std::string& arg) {
        reference("HostScript", "sendFromThread", {object, method, arg});
    }

    // Runs frames until done() holds, for at most two seconds of wall time.
    bool framesUntil(const std::function<bool()>& done) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(2);
        while (std::chrono::steady_clock::now() < end) {
            frames(1);
            if (done()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return false;
    }
    // Waits past the time any answer to what was asked would take, running frames.
    void settle() {
        std::this_thread::sleep_for(std::chrono::milliseconds(4 * kVideoDelayMs));
        frames(2);
    }

    // The log lines so far that contain part.
    std::vector<std::string> logLines(std::string_view part) {
        std::lock_guard lock(logMutex);
        std::vector<std::string> found;
        for (const std::string& l : logged)
            if (l.find(part) != std::string::npos) found.push_back(l);
        return found;
    }

    engine::JniHost java;

private:
    std::mutex logMutex;
    std::vector<std::string> logged;
    int logSink = 0;
};

}  // namespace td::test
