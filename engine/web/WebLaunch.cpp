// The browser's way in, in place of engine/automation/Launch.cpp: boots the
// game and hands the loop to the browser, whose animation frames each run one
// pass of the window loop, or, when the page was given a script, one frame
// of the test driver's commands. Nothing blocks and nothing sleeps: a hidden
// page gets no animation frames, so it draws nothing.
//
// The page's script is read at start, and the page may queue more lines
// (td_web_command); frames advance only when a command asks for them, at the
// fixed step, as in a headless run, as many in an animation frame as fit. The script does
// not end by itself: `quit`, or a failing line, stops it (the page reads
// Module.tdWeb.driverStatus).
#include <emscripten.h>

#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>

#include "engine/app/AppServices.h"
#include "engine/app/Application.h"
#include "engine/automation/Driver.h"
#include "engine/automation/Launch.h"
#include "engine/host/DesktopHost.h"
#include "engine/store/SqliteStore.h"
#include "engine/web/BrowserStorage.h"

namespace engine {
namespace {

struct BrowserRun {
    Application& app;
    BrowserStorage storage;
    std::unique_ptr<Driver> driver;
    bool drewFirstFrame = false;
};

BrowserRun* g_run = nullptr;

void stop(BrowserRun& run) {
    run.storage.flush();
    const int status = run.driver ? run.driver->status() : 0;
    EM_ASM({ Module.tdWeb.driverStatus = $0; }, status);
    emscripten_cancel_main_loop();
}

// A script's frames need not wait for the screen: an animation frame runs
// them for up to this long (each still a fixed step, each drawn).
constexpr double kDriverMsPerAnimationFrame = 12;

void animationFrame(void* arg) {
    BrowserRun& run = *static_cast<BrowserRun*>(arg);
    if (run.storage.copying()) return;  // the last frame's changes reach the storage first
    if (run.driver) {
        const double start = emscripten_get_now();
        do {
            if (!run.driver->pumpFrame()) return stop(run);
            run.storage.flush();
        } while (!run.driver->idle() && !run.storage.copying() &&
                 emscripten_get_now() - start < kDriverMsPerAnimationFrame);
    } else {
        run.app.loopFrame();
        run.storage.flush();
    }
    if (!run.drewFirstFrame && run.app.frameCount() > 0) {
        run.drewFirstFrame = true;  // the time from the page's start to it, for measurements
        EM_ASM({ Module.tdWeb.firstFrameMs = performance.now(); });
    }
    if (run.app.quitting()) stop(run);
}

}  // namespace

int launch(Application& app, GameHooks& game) {
    // Lives as long as the page: the browser keeps calling the loop after
    // main has handed it over.
    static BrowserRun run{app, BrowserStorage(dynamic_cast<SqliteStore&>(app.appServices().store())), nullptr};
    g_run = &run;
    app.appServices().host().setShareSheet([] { EM_ASM({ Module.tdWeb.share(); }); });
    if (const auto& script = app.options().script) {
        std::ifstream file(*script);
        if (!file) {
            std::cerr << "cannot read the script " << *script << "\n";
            return Driver::kExitFailed;
        }
        app.boot(game);
        run.driver = std::make_unique<Driver>(app, std::cout, std::cerr);
        std::ostringstream text;
        text << file.rdbuf();
        run.driver->queueLine(text.str());
    } else {
        app.boot(game);
    }
    EM_ASM({ Module.tdWeb.started = true; });
    emscripten_set_main_loop_arg(animationFrame, &run, 0, 1);
    return 0;  // not reached: the loop above never returns to main
}

}  // namespace engine

// Called by engine/web/pre.js.
extern "C" {

// The browser's back: the back key goes down and up.
EMSCRIPTEN_KEEPALIVE void td_web_back() {
    if (!engine::g_run) return;
    engine::g_run->app.input().queueKey(engine::kBackKeyCode, true);
    engine::g_run->app.input().queueKey(engine::kBackKeyCode, false);
}

// The page was hidden (tab switched, phone locked) or shown again. Hidden is
// the application's pause, and what the pause wrote goes to the storage at once.
EMSCRIPTEN_KEEPALIVE void td_web_visibility(int hidden) {
    if (!engine::g_run) return;
    if (hidden) {
        engine::g_run->app.pause();
        engine::g_run->storage.flush();
    } else {
        engine::g_run->app.resume();
    }
}

// The page's share sheet answered: "OnShareSuccess" or "OnShareCopied".
EMSCRIPTEN_KEEPALIVE void td_web_share_answer(const char* method) {
    if (engine::g_run) engine::g_run->app.appServices().host().answerShare(method);
}

EMSCRIPTEN_KEEPALIVE void td_web_storage_lost(const char* why) {
    if (engine::g_run) engine::g_run->storage.lost(why);
}

// More lines for the page's driver script, and whether all have run.
EMSCRIPTEN_KEEPALIVE void td_web_command(const char* lines) {
    if (engine::g_run && engine::g_run->driver) engine::g_run->driver->queueLine(lines);
}

EMSCRIPTEN_KEEPALIVE int td_web_driver_idle() {
    return engine::g_run && engine::g_run->driver && engine::g_run->driver->idle() ? 1 : 0;
}

}  // extern "C"
