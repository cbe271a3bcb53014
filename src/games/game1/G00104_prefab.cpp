// Screen resource of the new-maximum banner: a strip across the board with
// the new number on a board block.
#include "Utils/Theme.h"
#include "engine/res/Prefabs.h"
#include "engine/scene/Node.h"
#include "engine/scene/Text.h"
#include "games/game1/G00101.h"
#include "shell/Look.h"

namespace td {
namespace {

engine::Node& buildBanner(engine::Node& parent) {
    engine::Node& root = parent.addChild("G00104");
    root.setPosition({0, 60});
    root.setSize({720, 240});
    engine::Node& strip = Look::Box(root, "bg", {0, 0}, {720, 240}, engine::Color::black().withAlpha(0.8f));  // dark in every skin, under the gold title
    strip.graphic()->setRaycastTarget(false);
    Look::KeyLabel(root, "txt_title", {0, 80}, {640, 60}, "TXT_NO_70016", Style::get().type.heading,
                   SkinRole::gold, true);
    if (engine::Node* block = engine::Prefabs::instantiate("Prefabs/G00101", root)) {
        block->setPosition({0, -30});
        block->setScale(1.1f);
        if (auto* view = block->get<G00101>()) {
            if (engine::Node* img = view->img_block.get()) img->graphic()->setRaycastTarget(false);
        }
    }
    return root;
}

const engine::PrefabRegistration reg("Prefabs/G00104", buildBanner);

}  // namespace
}  // namespace td
