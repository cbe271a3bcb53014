#pragma once
// The engine's sample scene, shown until the game's own screens take over
// (and with --sample): a button whose count is kept in the store, texts in
// Latin, Cyrillic, Chinese and Japanese, and a running animation. The back
// key quits it.
#include "engine/app/GameHooks.h"

namespace engine {

class Node;

class SampleGame final : public GameHooks {
public:
    static constexpr const char* kResource = "Prefabs/EngineSample";

    // Registers the sample's screen resource; unless bare, opens it.
    void boot(Application& app, bool bare) override;
    // Registers the resource (once) and builds the sample under parent.
    static Node& open(Node& parent);
};

}  // namespace engine
