#pragma once
// How a game plugs into the application: the engine calls boot() once, after
// the services and the scene exist and before the first frame, so that the
// game can create its first screen object. The engine knows nothing else of
// the game.
namespace engine {

class Application;

class GameHooks {
public:
    virtual ~GameHooks() = default;
    // bare: run the boot sequence but open no screen (the test driver then
    // opens single screens with `open`).
    virtual void boot(Application& app, bool bare) = 0;
};

}  // namespace engine
