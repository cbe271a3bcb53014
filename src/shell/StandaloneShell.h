#pragma once
// The shell while no main menu exists: the shell services and the game-1
// screen, opened at once with the game list's start rules. The pages the game asks for are answered here: "main" (home)
// starts a new board, "shop" says that diamonds are short.
#include <string>

#include "engine/core/Event.h"
#include "engine/scene/Behaviour.h"

namespace engine {
class Node;
}

namespace td {

class StandaloneShell : public engine::Behaviour {
public:
    void awake() override;
    void onDestroy() override;
    void OnPage(const std::string& name, int value);

private:
    engine::EventToken pageToken_ = 0;
};

// Builds the shell and the game-1 screen under root; returns the screen.
engine::Node* OpenStandaloneGame1(engine::Node& root);

}  // namespace td
