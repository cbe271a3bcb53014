/*
 * Builds the node tree of shared services under one parent called "services", whose presence also
 * marks the work as done. Effects, dialogs and toasts each get a node with its own sorting order,
 * so their stacking doesn't depend on the screens opened later.
 */
#include "shell/ShellServices.h"

#include "GameManager/AudioManager.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Services.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "platform/AdsManager.h"
#include "platform/JavaInvokeCShape.h"
#include "shell/TrialNotice.h"
#include "ui/DialogManager.h"
#include "ui/ParticlesControl.h"
#include "ui/SaveNotice.h"
#include "ui/ToastManager.h"

namespace td {
namespace {

// Drawing layers above the screens (which draw at order 0).
constexpr int kEffectsLayer = 50;
// Higher than the effects, so that a burst does not cover an open dialog.
constexpr int kDialogLayer = 100;
// Highest of the three, so that a message can be read over a dialog.
constexpr int kToastLayer = 200;

}  // namespace

engine::Node& InstallShellServices(engine::Node& root) {
    if (engine::Node* existing = root.find("services")) return *existing;
    engine::Node& services = root.addChild("services");

    auto& audio = services.addChild("AudioManager").add<AudioManager>();
    // Needs both the manager's background source and an audio service; without either, no music
    // clip is loaded.
    if (audio.audio_bg && engine::services().audio) audio.audio_bg->setClip(engine::services().audio->loadClip("music/bgm"));
    services.addChild(AdsManager::kObjectName).add<AdsManager>();
    services.addChild(JavaInvokeCShape::kObjectName).add<JavaInvokeCShape>();

    engine::Node& effects = services.addChild("effects");
    effects.setSortingOrder(kEffectsLayer);
    effects.addChild("ParticlesControl").add<ParticlesControl>();

    engine::Node& dialogs = services.addChild("dialogs");
    dialogs.setSortingOrder(kDialogLayer);
    dialogs.setSize(engine::Scene::kDesignSize);
    // The manager's own node is the parent it is given, which ties dialogs to this layer and its
    // full-screen size.
    dialogs.add<DialogManager>().m_parent = dialogs.handle();

    engine::Node& toasts = services.addChild("toasts");
    toasts.setSortingOrder(kToastLayer);
    toasts.setPosition({0, -560});
    toasts.add<ToastManager>().m_parent = toasts.handle();

    services.addChild("SaveNotice").add<SaveNotice>();
    // Reports through ToastManager, which is installed above.
    services.addChild("TrialNotice").add<TrialNotice>();
    return services;
}

}  // namespace td
