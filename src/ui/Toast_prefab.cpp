// Screen resource of a toast: a dark rounded strip with its label.
#include "engine/scene/Node.h"
#include "engine/scene/Text.h"
#include "ui/Look.h"
#include "ui/Screens.h"
#include "ui/Theme.h"
#include "ui/Toast.h"
#include "ui/ToastManager.h"

namespace td {

namespace {

// Low enough that the newest toast sits below the tallest dialog.
constexpr engine::Vec2 kSize{560, 72};

}  // namespace

engine::Node& BuildToast(engine::Node& parent) {
    engine::Node& root = parent.addChild("toast");
    root.setSize(kSize);
    auto& toast = root.add<Toast>();
    engine::Text& label = Look::Notice(root, "image", {0, 0}, kSize, "text");
    toast.image = label.node().parent()->handle();
    toast.text = label.node().handle();
    return root;
}

}  // namespace td
