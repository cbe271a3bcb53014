// Screen resource of the start screen.
#include "engine/scene/Node.h"
#include "shell/Screens.h"
#include "shell/Splash.h"
#include "shell/SplashArt.h"

namespace td {

using engine::Node;

Node& BuildSplash(Node& parent) {
    Node& root = parent.addChild("Splash");
    root.setSize({720, 1280});
    auto& splash = root.add<Splash>();
    SplashArt::Background(root);
    splash.m_logo = SplashArt::Emblem(root).handle();
    splash.m_logo2 = SplashArt::Title(root).handle();
    return root;
}

}  // namespace td
