#pragma once
// The pause window of a game-1 or game-2 run with its three steps: home ends
// the run and brings the game list back, restart ends it and starts a new
// board at once, continue goes on.
#include <functional>

namespace td {

class Pause;

struct RunPause {
    int gameId = 0;
    std::function<void()> clearScore;    // the model's score = 0
    std::function<void()> startNewGame;  // the model's new board (and the screen's own reset)
    std::function<void()> resume;        // the window's continue

    // Opens the pause window showing score; null when no dialog stack exists.
    Pause* Show(int score) const;
    // Ends the saved run of gameId in the store: its score slot 0, no saved
    // game, the diamond continues counted from zero again.
    static void EndRun(int gameId);
};

}  // namespace td
