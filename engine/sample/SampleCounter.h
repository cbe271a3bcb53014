#pragma once
// The sample scene's script: a counter that the button raises and that is
// written through to the store at every tap, so that it survives a restart
// (and a crash). The back key quits the application.
#include "engine/core/Event.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/NodeHandle.h"

namespace engine {

class Node;

// Builds the sample screen under parent (SampleCounter_prefab.cpp).
Node& buildSampleScene(Node& parent);

class SampleCounter final : public Behaviour {
public:
    static constexpr const char* kStoreKey = "EngineSample_Count";

    NodeHandle button;       // carries the Button
    NodeHandle counterText;  // carries the Text that shows the count

    void awake() override;
    void update(float dt) override;
    void onDestroy() override;

    int count() const { return count_; }

private:
    void increment();
    void show();

    int count_ = 0;
    EventToken clickToken_ = 0;
};

}  // namespace engine
