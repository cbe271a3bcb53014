#pragma once
// The main screen with the shell's services in a scene, past its splash.
#include <string>
#include <vector>

#include "GameManager/BootSequence.h"
#include "GameManager/GM.h"
#include "GameManager/GlobalEventHandle.h"
#include "engine/res/Prefabs.h"
#include "engine/scene/Node.h"
#include "shell/GameList.h"
#include "shell/MainScene.h"
#include "shell/PageView.h"
#include "shell/ShellServices.h"
#include "unit/game/shell/ShellFixture.h"

namespace td::test {

class MainFixture : public ShellFixture {
protected:
    // Builds the main screen on the store as the test left it.
    void openMain() {
        BootSequence::Run(nullptr);
        InstallShellServices(root());
        engine::Node* n = engine::Prefabs::instantiate("Prefabs/MainScene", root());
        ASSERT_NE(n, nullptr);
        main = n->get<MainScene>();
        pageToken = GlobalEventHandle::OnClickPageButtonHandle.add(
            [this](const std::string& name, int) { pageEvents.push_back(name); });
        seconds(3.1f);
    }
    ~MainFixture() override { GlobalEventHandle::OnClickPageButtonHandle.remove(pageToken); }

    GameList& list() { return *main->Games(); }
    PageView& carousel() { return *main->Carousel(); }
    engine::Node& node(const engine::NodeHandle& h) { return *h.get(); }
    bool shown(const engine::NodeHandle& h) { return h.get() && h.get()->activeInHierarchy(); }

    MainScene* main = nullptr;
    std::vector<std::string> pageEvents;
    engine::EventToken pageToken = 0;
};

}  // namespace td::test
