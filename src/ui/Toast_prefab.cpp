// Screen resource of a toast: a dark rounded label.
#include "engine/scene/Node.h"
#include "engine/scene/Text.h"
#include "ui/Look.h"
#include "ui/Screens.h"
#include "ui/Theme.h"
#include "ui/Toast.h"
#include "ui/ToastManager.h"

namespace td {

namespace {

// A dark scrim in every skin: the white label reads on bright and dark screens,
// tiles and dialogs alike. Low enough that the newest toast sits below the
// tallest dialog.
const engine::Color kScrim = engine::Color::black().withAlpha(0.88f);
constexpr engine::Vec2 kSize{560, 72};

}  // namespace

engine::Node& BuildToast(engine::Node& parent) {
    engine::Node& root = parent.addChild("toast");
    root.setSize(kSize);
    auto& toast = root.add<Toast>();
    engine::Node& bg = Look::Box(root, "image", {0, 0}, kSize, kScrim, kSize.y / 2);
    bg.graphic()->setRaycastTarget(false);
    engine::Text& label = Look::Label(root, "text", {0, 0}, {kSize.x - 40, kSize.y - 8}, "", Style::get().type.body,
                                      engine::Color::white(), true);
    toast.image = bg.handle();
    toast.text = label.node().handle();
    return root;
}

}  // namespace td
