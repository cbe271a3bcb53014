#pragma once
// The steps the result dialogs of games 1 and 2 share.
namespace engine {
class Node;
}

namespace td {

struct ResultSteps {
    // Home: the run of gameId ends (its score slot, the saved game, the
    // diamond continues), the dialog closes and the game list comes back.
    static void Home(int gameId, const engine::Node& dialog);
    // Share: the host shares; the first share of a day pays its diamonds.
    static void Share();
};

}  // namespace td
