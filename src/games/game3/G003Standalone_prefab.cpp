// Screen resource of game 3 without a main screen: the game area with its
// return button, and the selection page above it.
#include "engine/res/Prefabs.h"
#include "engine/scene/Node.h"
#include "games/game3/G003.h"
#include "games/game3/G003Standalone.h"
#include "shell/Look.h"

namespace td {
namespace {

engine::Node& buildG003Standalone(engine::Node& parent) {
    engine::Node& root = parent.addChild("G003Standalone");
    root.setSize({720, 1280});
    auto& host = root.add<G003Standalone>();
    engine::Node& content = root.addChild("content");
    content.setSize({720, 1280});
    host.content = content.handle();
    engine::Node& pause = Look::Button(content, "m_btn_return", {-290, 560}, {96, 96}, SkinRole::secondary, "icon_pause",
                                       "", Look::Call(root.handle(), &G003Standalone::OnClickReturn));
    pause.setActive(false);
    host.m_btn_return = pause.handle();
    if (engine::Node* page = engine::Prefabs::instantiate(G003::kPrefab, root)) host.page = page->handle();
    return root;
}

const engine::PrefabRegistration reg(G003Standalone::kPrefab, buildG003Standalone);

}  // namespace
}  // namespace td
