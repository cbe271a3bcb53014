/*
 * Registers the sample screen with Prefabs and opens it from there at boot, unless bare.
 */
#include "engine/sample/SampleGame.h"

#include "engine/app/Application.h"
#include "engine/res/Prefabs.h"
#include "engine/sample/SampleCounter.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

void registerSample() {
    if (!Prefabs::has(SampleGame::kResource)) Prefabs::add(SampleGame::kResource, &buildSampleScene);
}

}  // namespace

Node& SampleGame::open(Node& parent) {
    registerSample();
    // The dereference relies on registerSample: instantiate returns null only for an unregistered
    // path.
    return *Prefabs::instantiate(kResource, parent);
}

void SampleGame::boot(Application& app, bool bare) {
    registerSample();
    if (!bare) open(app.scene().root());
}

}  // namespace engine
