#include "shell/StandaloneShell.h"

#include "GameManager/GM.h"
#include "GameManager/GlobalEventHandle.h"
#include "engine/res/Prefabs.h"
#include "engine/scene/Node.h"
#include "games/game1/G001.h"
#include "games/game1/M001.h"
#include "shell/ShellServices.h"
#include "shell/ToastManager.h"

namespace td {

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
    InstallShellServices(root);
    root.addChild("shell").add<StandaloneShell>();

    // The game list resumes a saved game-1 run; any other game's run cannot
    // be shown here, so game 1 starts a new board instead.
    GM& gm = GM::GetInstance();
    if (gm.GetSavedGameID() != 1) gm.SetSavedGameID(0);
    gm.GameId(1);
    engine::Node* screen = engine::Prefabs::instantiate("Prefabs/G001", root);
    if (screen)
        if (auto* game = screen->get<G001>()) game->standalone = true;
    return screen;
}

}  // namespace td
