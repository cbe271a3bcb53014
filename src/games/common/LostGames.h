#pragma once
// What the windows of a lost board of game 1 or 2 need of the game: the
// continue window (Finish) and the step to the game's result dialog know no
// game's views or model, only this table, which each game's registration
// function fills.
#include <functional>
#include <map>

namespace engine {
class Node;
}

namespace td {

struct LostGame {
    // The continue window's picture of the board's largest number: a view
    // built under parent (null: none), and the number shown on it.
    std::function<engine::Node*(engine::Node& parent)> buildNumber;
    std::function<void(engine::Node& view, int number)> showNumber;
    // The continue: the run's refill while the window is still open (in its
    // saved step), and what follows once the window has closed.
    std::function<void()> refill;
    std::function<void()> afterClose;
    std::function<void()> openResult;  // the game's result dialog
};

class LostGames {
public:
    static void Register(int gameId, LostGame game) { games()[gameId] = std::move(game); }
    // The game's entry; null for a game without one.
    static const LostGame* Find(int gameId) {
        auto it = games().find(gameId);
        return it == games().end() ? nullptr : &it->second;
    }
    // Opens the result dialog of gameId; nothing for a game without one.
    static void OpenResult(int gameId) {
        if (const LostGame* game = Find(gameId); game && game->openResult) game->openResult();
    }

private:
    static std::map<int, LostGame>& games() {
        static std::map<int, LostGame> m;
        return m;
    }
};

}  // namespace td
