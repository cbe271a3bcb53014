// Screen resource of the mask laid behind every dialog: it dims the screen
// and takes the touches meant for what lies below.
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "ui/DialogManager.h"
#include "ui/Look.h"
#include "ui/Screens.h"
#include "ui/Theme.h"

namespace td {

engine::Node& BuildDialogMask(engine::Node& parent) {
    return Look::Box(parent, "dialog_mask", {0, 0}, engine::Scene::kDesignSize, engine::Color::black().withAlpha(Style::get().maskDim));
}

}  // namespace td
