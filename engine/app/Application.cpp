/*
 * Drives one run of the engine: the constructor brings up the data folder, assets, SDL, services,
 * renderer and scene in that order, and the destructor takes them down. SDL events are turned into
 * queued input, and step() hands that input to the scene at the start of the next frame, then runs
 * answers, behaviours, tweens and drawing. Window runs pace themselves by real time through
 * loopFrame(), while fixedFrame() advances by a constant step. The paused and quitting flags
 * decide whether loopFrame() steps at all, so code that drives frames must go through pause(),
 * resume() and quit() rather than around them.
 */
#include "engine/app/Application.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <thread>

#include "engine/app/AppServices.h"
#include "engine/app/GameHooks.h"
#include "engine/app/HostAnswers.h"
#include "engine/app/Paths.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Services.h"
#include "engine/host/Host.h"
#include "engine/res/Resources.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TextMeasure.h"
#include "engine/store/KeyValueStore.h"
#include "engine/tween/TweenManager.h"

#include <nlohmann/json.hpp>

namespace engine {
namespace {

// Set as the constructor's last act and cleared first in the destructor, so a constructor that
// throws leaves it null and another Application can still be built.
Application* g_current = nullptr;

static_assert(SDLK_ESCAPE == kBackKeyCode, "the back key is SDL's Escape");

// 540 x 960 unless the screen is smaller: then 90 % of its usable height.
SDL_Point defaultWindowSize() {
    SDL_Point size{540, 960};
    SDL_Rect usable;
    // Multiplying before dividing keeps the integer arithmetic from rounding 9/10 to zero. A
    // usable height of 800 gives 720, and a width of 405; a height of 1080 gives 972, which is not
    // below 960, so the default stays.
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.h > 0 && usable.h * 9 / 10 < size.y) {
        size.y = usable.h * 9 / 10;
        size.x = size.y * 9 / 16;
    }
    return size;
}

std::filesystem::path prepareDataDir(const AppOptions& options) {
    std::filesystem::path dir = options.dataDir ? *options.dataDir : defaultDataDir();
    std::error_code ec;
    // A folder that already exists sets no error here, so later starts pass through the same call.
    std::filesystem::create_directories(dir, ec);
    if (ec) throw std::runtime_error("cannot create the data folder " + dir.string() + ": " + ec.message());
    return dir;
}

std::filesystem::path assetDir(const AppOptions& options) {
    if (options.assets) {
        // A folder named by the caller must exist: a wrong path stops the start instead of falling
        // back to the search beside the binary.
        if (!std::filesystem::is_directory(*options.assets))
            throw std::runtime_error("no asset folder at " + options.assets->string());
        return *options.assets;
    }
    auto found = findAssetDir(executableDir());
    if (!found) throw std::runtime_error("no asset folder beside the binary (" + executableDir().string() + "); use --assets DIR");
    return *found;
}

// Window events after which the window may no longer show the last frame presented.
bool windowMayHaveLostPicture(Uint8 event) {
    switch (event) {
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_RESIZED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        return true;
    default:
        return false;
    }
}

}  // namespace

Application* Application::current() { return g_current; }

void Application::WindowDeleter::operator()(SDL_Window* w) const { SDL_DestroyWindow(w); }

Application::Application(const AppOptions& options) : options_(options) {
    if (g_current) throw std::runtime_error("only one Application may run at a time");
    const auto dataDir = prepareDataDir(options_);
    Log::setFile(dataDir / "log.txt");
    Resources::setRoot(assetDir(options_));
    Log::line(std::string("start: ") + (options_.headless ? "headless" : "window") + ", data " + dataDir.string() +
              ", assets " + Resources::root().string());

    if (options_.headless) {
        // No display and no sound card: the scene is drawn offscreen and SDL's
        // dummy audio driver stands in for the device.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        // SDL reads these variables when it picks a driver, so both must be set before SDL_Init
        // and before the services are built. The final 1 replaces a value inherited from the
        // shell.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
    }
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");  // the first finger drives the single pointer
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    const Uint32 flags = SDL_INIT_EVENTS | (options_.headless ? 0u : SDL_INIT_VIDEO);
    if (SDL_Init(flags) != 0) throw std::runtime_error(std::string("SDL cannot start: ") + SDL_GetError());
    sdlStarted_ = true;

    // Comes after the driver variables, because AppServices constructs Audio and may ask it to
    // open a device.
    services_ = std::make_unique<AppServices>(options_, dataDir);
    if (options_.headless) {
        renderer_ = std::make_unique<Renderer>(static_cast<int>(Scene::kDesignWidth),
                                               static_cast<int>(Scene::kDesignHeight));
    } else {
        const SDL_Point size = defaultWindowSize();
        window_.reset(SDL_CreateWindow("Tessel Drop", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                       SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
        if (!window_) throw std::runtime_error(std::string("cannot open a window: ") + SDL_GetError());
        renderer_ = std::make_unique<Renderer>(window_.get());
    }
    // The lambda keeps a bare pointer to the renderer, so the measure must be cleared before the
    // renderer is destroyed, as the destructor does.
    setTextMeasure([r = renderer_.get()](const Text& t) { return r->textExtent(t); });
    scene_ = std::make_unique<Scene>();
    g_current = this;
}

Application::~Application() {
    g_current = nullptr;
    // Tweens can target nodes, so they go before the scene. The renderer goes before the window it
    // was built on, and SDL_Quit comes last because destroying the window still needs SDL.
    TweenManager::instance().clear();
    scene_.reset();
    setTextMeasure({});
    renderer_.reset();
    window_.reset();
    services_.reset();
    if (sdlStarted_) SDL_Quit();
}

Scene& Application::scene() { return *scene_; }
Renderer& Application::renderer() { return *renderer_; }
AppServices& Application::appServices() { return *services_; }

int Application::run(GameHooks& game) {
    boot(game);
    const int status = runWindowLoop();
    // Has no effect when an event already ended the loop through quit(), which acts once only.
    quit();
    return status;
}

void Application::boot(GameHooks& game) { game.boot(*this, options_.bare); }

void Application::step(double dt) {
    // A negative interval becomes 0 and a long stall is cut to kMaxFrameStep, so clock, behaviours
    // and tweens all move by the same bounded amount.
    dt = std::clamp(dt, 0.0, kMaxFrameStep);
    dt_ = dt;
    gameTime_ += dt;
    ++frames_;
    // Advanced before input is dispatched, so handlers and behaviours already see this frame's
    // time.
    services_->clock().advance(dt);

    CpuStopwatch frame, phase;
    FrameSample sample{};
    auto lap = [&](FramePhase p) { sample[static_cast<std::size_t>(p)] += phase.lap(); };
    {
        // What the frame's input, answers, behaviours and tweens write is
        // saved in one commit at its end: a kill keeps a whole frame or none.
        auto batch = services_->store().batch();
        for (const PointerInput& p : input_.beginFrame()) dispatchPointer(p);
        lap(FramePhase::HitTests);
        if (Host* host = services().host) DeliverHostAnswers(*host, *scene_);
        scene_->update(static_cast<float>(dt));
        lap(FramePhase::Update);
        TweenManager::instance().step(static_cast<float>(dt));
        lap(FramePhase::Tweens);
        scene_->endFrame();
    }
    phase.lap();  // the sweep and the commit count in the frame only
    // A headless run draws only when a screenshot asks for the frame; a
    // window presents only a frame that shows something new.
    if (!options_.headless && renderer_->drawIfChanged(*scene_)) renderer_->present();
    lap(FramePhase::Draw);
    sample[static_cast<std::size_t>(FramePhase::Frame)] = frame.lap();
    stats_.add(sample);
}

// Game time moves by kFixedStep whatever the target rate; the rate sets only how long a window run
// waits. The wait counts from the frame's start: at 60 frames a second, 5 ms of work leaves about
// 11.7 ms of sleep.
void Application::fixedFrame() {
    if (options_.headless) {
        step(kFixedStep);
        return;
    }
    [[maybe_unused]] const auto start = std::chrono::steady_clock::now();
    pollEvents();
    step(kFixedStep);
#ifndef __EMSCRIPTEN__
    std::this_thread::sleep_until(start + std::chrono::duration<double>(1.0 / targetFps_));
#endif
}

void Application::loopFrame() {
    // Events come first, so a quit or pause received now already stops this call's step.
    pollEvents();
    const auto now = std::chrono::steady_clock::now();
    // Time spent paused is no frame time: the first frame after it is short.
    if (!quitting_ && !paused_ && lastLoopFrame_) step(std::chrono::duration<double>(now - *lastLoopFrame_).count());
    lastLoopFrame_ = now;
}

// Keeps the scene's pointer events paired: moves and ups count only after an accepted down. Down,
// Down, Up, Up reaches the scene as one down and one up.
void Application::dispatchPointer(const PointerInput& p) {
    switch (p.phase) {
    case PointerPhase::Down:
        if (pointerDown_) return;  // one touch at a time
        pointerDown_ = true;
        scene_->pointerDown(Vec2{p.x, p.y});
        break;
    case PointerPhase::Move:
        if (pointerDown_) scene_->pointerMove(Vec2{p.x, p.y});
        break;
    case PointerPhase::Up:
        if (!pointerDown_) return;
        pointerDown_ = false;
        scene_->pointerUp(Vec2{p.x, p.y});
        break;
    }
}

void Application::pause() {
    if (paused_) return;
    // The flag changes before the hook runs, so a repeated or nested pause() returns early and
    // onPause() runs once per pause.
    paused_ = true;
    onPause();
}

void Application::resume() {
    if (!paused_) return;
    paused_ = false;
    onResume();
}

// Leaves paused_ alone, so a window that merely loses focus keeps running frames.
void Application::setFocus(bool focused) { onFocus(focused); }

// Only marks the run as ending, calls the hook and writes the statistics; the objects live on
// until the destructor, so the current frame can finish.
void Application::quit() {
    if (quitting_) return;
    quitting_ = true;
    onQuit();
    writeStatsFile();
}

void Application::writeStatsFile() const {
    if (!options_.statsFile) return;
    std::ofstream out(*options_.statsFile);
    out << stats_.sinceStart().dump() << '\n';
    // A file that could not be opened also ends up here, and the failure is only logged so that it
    // does not stop the shutdown.
    if (!out) Log::line("cannot write the frame statistics to " + options_.statsFile->string());
}

// Zero or less falls back to 60, because the frame waits divide by this value.
void Application::setTargetFrameRate(int fps) { targetFps_ = fps > 0 ? fps : 60; }

bool Application::screenshot(const std::filesystem::path& file) {
    std::error_code ec;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    // Draws unconditionally, so the picture shows the scene as it is now even if nothing changed.
    // The PNG is written before present(), after which the back buffer's contents are no longer
    // guaranteed.
    renderer_->draw(*scene_);
    const bool ok = renderer_->writePng(file);
    if (!options_.headless) renderer_->present();
    return ok;
}

void Application::pollEvents() {
    SDL_Event e;
    // Empties the whole queue. Keys and pointer events are only queued for the next step(), while
    // quit, pause, resume and focus act at once.
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
        case SDL_QUIT:
            quit();
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            pause();
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            resume();
            break;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
            case SDL_WINDOWEVENT_FOCUS_GAINED: setFocus(true); break;
            case SDL_WINDOWEVENT_FOCUS_LOST: setFocus(false); break;
            case SDL_WINDOWEVENT_MINIMIZED: pause(); break;
            case SDL_WINDOWEVENT_RESTORED: resume(); break;
            default: break;
            }
            // drawIfChanged() passes over a scene equal to the last one drawn, so a still scene
            // needs this to be shown again. It stands after the inner switch because focus and
            // restore events need both treatments.
            if (windowMayHaveLostPicture(e.window.event)) renderer_->invalidate();
            break;
        case SDL_RENDER_TARGETS_RESET:
        case SDL_RENDER_DEVICE_RESET:
            renderer_->invalidate();
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // Repeats of a held key are dropped, so the game sees one press and one release.
            if (!e.key.repeat) {
                // Android reports its back key as AC_BACK; the game knows it as Escape (27).
                const SDL_Keycode sym = e.key.keysym.sym == SDLK_AC_BACK ? SDLK_ESCAPE : e.key.keysym.sym;
                input_.queueKey(static_cast<int>(sym), e.type == SDL_KEYDOWN);
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (e.button.button == SDL_BUTTON_LEFT) {
                Vec2 d = windowToDesign(e.button.x, e.button.y);
                input_.queuePointer(e.type == SDL_MOUSEBUTTONDOWN ? PointerPhase::Down : PointerPhase::Up, d.x, d.y);
            }
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.state & SDL_BUTTON_LMASK) {
                Vec2 d = windowToDesign(e.motion.x, e.motion.y);
                input_.queuePointer(PointerPhase::Move, d.x, d.y);
            }
            break;
        default:
            break;
        }
    }
}

Vec2 Application::windowToDesign(int x, int y) const {
    // Window points and renderer pixels differ on high-density screens.
    int ww = 0, wh = 0;
    SDL_GetWindowSize(window_.get(), &ww, &wh);
    // With a 540-point window and a 1080-pixel renderer the factor is 2, so x = 100 becomes pixel
    // 200. A window size of zero keeps the factor at 1 and avoids a division by zero.
    const float sx = ww > 0 ? static_cast<float>(renderer_->width()) / static_cast<float>(ww) : 1.0f;
    const float sy = wh > 0 ? static_cast<float>(renderer_->height()) / static_cast<float>(wh) : 1.0f;
    return renderer_->pixelToDesign({static_cast<float>(x) * sx, static_cast<float>(y) * sy});
}

int Application::runWindowLoop() {
    using clock = std::chrono::steady_clock;
    // Gives the first loopFrame() a starting mark; without one it would record the time and not
    // step.
    lastLoopFrame_ = clock::now();
    while (!quitting_) {
        const auto start = clock::now();
        loopFrame();
        if (paused_) {
            // Hidden: no frames; wake for the event that brings the window back.
            SDL_WaitEventTimeout(nullptr, 100);
            continue;
        }
        // Sleep to the target rate so an idle screen costs almost nothing.
        std::this_thread::sleep_until(start + std::chrono::duration_cast<clock::duration>(std::chrono::duration<double>(1.0 / targetFps_)));
    }
    return 0;
}

}  // namespace engine
