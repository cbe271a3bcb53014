// Screen resource of the start screen.
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "shell/Screens.h"
#include "shell/Splash.h"
#include "shell/SplashArt.h"

namespace td {

using engine::Node;

// Hands Splash the two nodes it fades in. The end of the emblem's fade is what allows the main
// screen to take over, so m_logo must be the emblem.
Node& BuildSplash(Node& parent) {
    Node& root = parent.addChild("Splash");
    root.setSize(engine::Scene::kDesignSize);
    auto& splash = root.add<Splash>();
    SplashArt::Background(root);
    splash.m_logo = SplashArt::Emblem(root).handle();
    splash.m_logo2 = SplashArt::Title(root).handle();
    return root;
}

}  // namespace td
