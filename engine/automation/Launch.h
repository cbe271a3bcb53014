#pragma once
// The binary's way in: runs the game under the test driver when the command
// line names a script, else in the application's own window loop.
namespace engine {

class Application;
class GameHooks;

// Returns the process exit status. An unreadable script fails (status 2)
// before the game boots, so it writes nothing.
int launch(Application& app, GameHooks& game);

}  // namespace engine
