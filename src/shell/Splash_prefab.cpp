// Screen resource of the start screen.
#include "engine/res/Prefabs.h"
#include "engine/scene/Node.h"
#include "shell/SplashArt.h"
#include "shell/Splash.h"

namespace td {
namespace {

using engine::Node;

// The emblem becomes m_logo, whose fade Splash::start waits for before the main screen may take
// over; the title, m_logo2, fades alongside without holding anything up.
Node& buildSplash(Node& parent) {
    Node& root = parent.addChild("Splash");
    root.setSize({720, 1280});
    auto& splash = root.add<Splash>();
    SplashArt::Background(root);
    splash.m_logo = SplashArt::Emblem(root).handle();
    splash.m_logo2 = SplashArt::Title(root).handle();
    return root;
}

const engine::PrefabRegistration reg(Splash::kPrefab, buildSplash);

}  // namespace
}  // namespace td
