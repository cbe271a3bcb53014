/*
 * Sets up the scene in a fixed order: Main, then the services, then the first screen, which may
 * need both.
 */
#include "GameManager/Boot.h"

#include "GameManager/Main.h"
#include "engine/app/Application.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace td {

void Boot::boot(engine::Application& app, bool bare) {
    engine::Node& root = app.scene().root();
    root.addChild("Main").add<Main>();
    if (services) services(root);
    if (!bare && firstScreen) firstScreen(root);
}

}  // namespace td
