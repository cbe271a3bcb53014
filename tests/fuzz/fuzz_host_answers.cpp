// The host's answers, as they arrive between frames: any object name, method
// and argument, in any order with video requests and frames. A reward is
// paid once per request, and nothing else may crash or be paid.
#include <fuzzer/FuzzedDataProvider.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "Utils/Language.h"
#include "engine/host/DesktopHost.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/tween/TweenManager.h"
#include "platform/AdsManager.h"
#include "shell/AllScreens.h"
#include "shell/ShellServices.h"
#include "tests/fuzz/FuzzCore.h"

namespace {

// The draws below use literal bounds, 0 to 4 for this array and 0 to 5 for kMethods, so they must
// change together with the array sizes.
constexpr std::array<const char*, 5> kObjects{"AdsManager", "JavaInvokeCShape", "services", "Shop", ""};
constexpr std::array<const char*, 6> kMethods{"OnJavaBack",  "OnJavaMassage",   "OnAdsComplateCallback",
                                              "OnAdsCancelCallback", "OnShareSuccess", "OnBuySuccess"};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace td;
    FuzzedDataProvider in(data, size);
    fuzz::FuzzCore core;
    engine::DesktopHost host;
    // Set after FuzzCore has filled in the services; its destructor replaces them all, so this
    // pointer to a local does not carry over to the next input.
    engine::services().host = &host;
    auto scene = std::make_unique<engine::Scene>();
    RegisterScreens();
    InstallShellServices(scene->root());
    auto frame = [&] {
        // Posted answers are handed out first, so this frame's update and tweens already see what
        // they changed.
        host.deliver([&](const engine::HostMessage& m) { scene->sendMessage(m.object, m.method, m.arg); });
        scene->update(1.0f / 60);
        engine::TweenManager::instance().step(1.0f / 60);
        scene->endFrame();
    };
    int requests = 0, rewards = 0;
    while (in.remaining_bytes() > 0) {
        switch (in.ConsumeIntegralInRange(0, 3)) {
            case 0:
                // Counted even when there is no AdsManager, which makes the final check an upper
                // bound: fewer rewards than requests is fine, more is not.
                ++requests;
                if (AdsManager::instance) AdsManager::instance->ShowVideo([&rewards] { ++rewards; });
                break;
            case 1: {
                std::string object = in.ConsumeBool() ? kObjects[in.ConsumeIntegralInRange<std::size_t>(0, 4)]
                                                      : in.ConsumeRandomLengthString(24);
                std::string method = in.ConsumeBool() ? kMethods[in.ConsumeIntegralInRange<std::size_t>(0, 5)]
                                                      : in.ConsumeRandomLengthString(24);
                host.post({std::move(object), std::move(method), in.ConsumeRandomLengthString(200)});
                break;
            }
            default:
                for (int n = in.ConsumeIntegralInRange(1, 8); n > 0; --n) frame();
                break;
        }
    }
    // Delivers answers posted after the last drawn frame, so that a reward they cause is counted
    // before the check.
    frame();
    if (rewards > requests) __builtin_trap();
    // The fuzzer runs many inputs in one process, so state that outlives the locals is cleared
    // here: the scene goes first, then the nodes waiting to be swept, the tweens, and the static
    // bridge and language state.
    scene.reset();
    engine::Node::sweepDestroyed();
    engine::TweenManager::instance().clear();
    AdsManager::ResetBridge();
    Language::ResetForTests();
    return 0;
}
