#include "shell/StandaloneShell.h"

#include "GameManager/AudioManager.h"
#include "GameManager/GM.h"
#include "GameManager/GlobalEventHandle.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Services.h"
#include "engine/res/Prefabs.h"
#include "engine/scene/Node.h"
#include "games/game1/G001.h"
#include "games/game1/M001.h"
#include "platform/AdsManager.h"
#include "platform/JavaInvokeCShape.h"
#include "shell/DialogManager.h"
#include "shell/ParticlesControl.h"
#include "shell/ToastManager.h"

namespace td {
namespace {

// Drawing layers above the game screens.
constexpr int kEffectsLayer = 50;
constexpr int kDialogLayer = 100;
constexpr int kToastLayer = 200;

}  // namespace

void StandaloneShell::awake() {
    pageToken_ = GlobalEventHandle::OnClickPageButtonHandle.add(
        [this](const std::string& name, int value) { OnPage(name, value); });
}

void StandaloneShell::onDestroy() { GlobalEventHandle::OnClickPageButtonHandle.remove(pageToken_); }

void StandaloneShell::OnPage(const std::string& name, int) {
    if (name == "main") {
        // Home without a game list: the next board starts at once.
        if (M001* model = M001::GetInstance()) model->StartNewGame();
    } else if (name == "shop") {
        ToastManager::Show("TXT_NO_50001", true);
    }
}

engine::Node* OpenStandaloneGame1(engine::Node& root) {
    engine::Node& shell = root.addChild("shell");
    shell.add<StandaloneShell>();
    auto& audio = shell.addChild("AudioManager").add<AudioManager>();
    if (audio.audio_bg && engine::services().audio) audio.audio_bg->setClip(engine::services().audio->loadClip("music/bgm"));
    shell.addChild(AdsManager::kObjectName).add<AdsManager>();
    shell.addChild(JavaInvokeCShape::kObjectName).add<JavaInvokeCShape>();

    // The game list resumes a saved game-1 run; any other game's run cannot
    // be shown here, so game 1 starts a new board instead.
    GM& gm = GM::GetInstance();
    if (gm.GetSavedGameID() != 1) gm.SetSavedGameID(0);
    gm.GameId(1);
    engine::Node* screen = engine::Prefabs::instantiate("Prefabs/G001", root);
    if (screen)
        if (auto* game = screen->get<G001>()) game->standalone = true;

    engine::Node& effects = root.addChild("effects");
    effects.setSortingOrder(kEffectsLayer);
    effects.addChild("ParticlesControl").add<ParticlesControl>();

    engine::Node& dialogs = root.addChild("dialogs");
    dialogs.setSortingOrder(kDialogLayer);
    dialogs.setSize({720, 1280});
    dialogs.add<DialogManager>().m_parent = dialogs.handle();

    engine::Node& toasts = root.addChild("toasts");
    toasts.setSortingOrder(kToastLayer);
    toasts.setPosition({0, -560});
    toasts.add<ToastManager>().m_parent = toasts.handle();
    return screen;
}

}  // namespace td
