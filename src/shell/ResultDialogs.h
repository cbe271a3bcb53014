#pragma once
// How each game opens its result dialog (game 1 "Prefabs/G00102", game 2
// "Prefabs/G00203"), so that the shared continue window can open the right
// one without knowing the games' dialogs. Each game registers its opener.
#include <functional>
#include <map>

namespace td {

class ResultDialogs {
public:
    using Opener = std::function<void()>;
    static void Register(int gameId, Opener opener) { openers()[gameId] = std::move(opener); }
    // Opens the result dialog of gameId; nothing for a game without one.
    static void Open(int gameId) {
        auto it = openers().find(gameId);
        if (it != openers().end() && it->second) it->second();
    }

private:
    static std::map<int, Opener>& openers() {
        static std::map<int, Opener> m;
        return m;
    }
};

}  // namespace td
