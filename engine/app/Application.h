#pragma once
// The application: SDL start-up, a window (or an offscreen surface when
// headless), the scene, and the frame loop:
//   input -> host answers -> behaviours update -> tween step
//   -> sweep of destroyed nodes -> render.
// A frame never advances the game by more than kMaxFrameStep seconds. With a
// driver script, frames run only when a command asks, by kFixedStep each;
// headless runs draw only for screenshots. A window draws and presents only
// frames whose picture differs from the last one presented, or after the
// window may have lost it.
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <memory>

#include "engine/app/CommandLine.h"
#include "engine/app/FrameStats.h"
#include "engine/app/Input.h"
#include "engine/core/Event.h"
#include "engine/scene/Geometry.h"

struct SDL_Window;

namespace engine {

class GameHooks;
class Scene;
class Renderer;
class AppServices;

class Application {
public:
    static constexpr double kFixedStep = 1.0 / 60.0;
    static constexpr double kMaxFrameStep = 0.1;

    // Starts SDL and the services named by the options (store in the data
    // folder, clock, random source, platform, host, audio) and installs them
    // in engine::services(). Throws std::runtime_error when SDL cannot start.
    explicit Application(const AppOptions& options);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // The running application (null when none); the game reaches the frame
    // state, the back key and quit() through it.
    static Application* current();

    // Boots the game, then runs the window loop until quit. Returns the
    // process exit status. (A driver script is run by engine::launch.)
    int run(GameHooks& game);
    // One pass of the window loop: the window's events, then (unless paused
    // or quitting) a frame of the time since the last one. The desktop loop
    // calls it and sleeps to the target rate; the browser calls it from its
    // animation frames.
    void loopFrame();
    // Hands the game its first frame's screen objects; run() and the test
    // driver call it once, before their first frame.
    void boot(GameHooks& game);

    // One frame of dt seconds (capped at kMaxFrameStep).
    void step(double dt);
    // One frame of kFixedStep as the test driver runs it; with a window it
    // also handles the window's events and, on the desktop, keeps to the
    // target frame rate (the browser's animation frames pace it there).
    void fixedFrame();

    double deltaTime() const { return dt_; }  // duration of the current frame
    std::uint64_t frameCount() const { return frames_; }
    double gameTime() const { return gameTime_; }  // sum of the frames' durations

    // CPU time per frame by phase (the driver's `stats`; --stats FILE at quit).
    FrameStats& frameStats() { return stats_; }

    Input& input() { return input_; }
    // The back key (Escape, key code 27) went up during this frame.
    bool backReleased() const { return input_.keyReleasedThisFrame(kBackKeyCode); }

    // Lifecycle notifications.
    Event<> onPause;
    Event<> onResume;
    Event<bool> onFocus;  // true: focus gained
    Event<> onQuit;
    void pause();
    void resume();
    void setFocus(bool focused);
    // Raises onQuit (once), writes the --stats file, and ends the loop after
    // the current frame.
    void quit();
    bool quitting() const { return quitting_; }
    bool paused() const { return paused_; }

    void setTargetFrameRate(int fps);
    int targetFrameRate() const { return targetFps_; }
    // Off: only one touch is ever delivered. The desktop pointer is always single.
    void setMultiTouch(bool enabled) { multiTouch_ = enabled; }
    bool multiTouch() const { return multiTouch_; }

    bool headless() const { return options_.headless; }
    const AppOptions& options() const { return options_; }
    Scene& scene();
    Renderer& renderer();
    AppServices& appServices();

    // Renders the current frame and writes it as PNG; false (logged) on failure.
    bool screenshot(const std::filesystem::path& file);

private:
    void pollEvents();
    Vec2 windowToDesign(int x, int y) const;
    void dispatchPointer(const PointerInput& p);
    int runWindowLoop();
    void writeStatsFile() const;

    AppOptions options_;
    std::unique_ptr<AppServices> services_;
    struct WindowDeleter {
        void operator()(SDL_Window* w) const;
    };
    std::unique_ptr<SDL_Window, WindowDeleter> window_;
    std::unique_ptr<Renderer> renderer_;
    std::unique_ptr<Scene> scene_;
    Input input_;
    FrameStats stats_;
    std::optional<std::chrono::steady_clock::time_point> lastLoopFrame_;
    double dt_ = 0;
    double gameTime_ = 0;
    std::uint64_t frames_ = 0;
    int targetFps_ = 60;
    bool multiTouch_ = false;
    bool quitting_ = false;
    bool paused_ = false;
    bool pointerDown_ = false;
    bool sdlStarted_ = false;
};

}  // namespace engine
