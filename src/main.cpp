// Entry point of the tessel-drop binary: reads the command line, starts the
// application and hands it the game (or, with --sample, the engine sample).
#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "GameManager/Boot.h"
#include "shell/AllScreens.h"
#include "shell/ShellServices.h"
#include "shell/Splash.h"
#include "engine/app/Application.h"
#include "engine/app/CommandLine.h"
#include "engine/automation/Driver.h"
#include "engine/automation/Launch.h"
#include "engine/core/Log.h"
#include "engine/res/Prefabs.h"
#include "engine/sample/SampleGame.h"

#ifdef __ANDROID__
#include <SDL_main.h>  // SDL's activity calls the game as SDL_main

#include <memory>

#include "engine/core/Services.h"
#include "engine/host/jni/JniHost.h"
#include "platform/HostSettings.h"
#endif

int main(int argc, char** argv) {
    const engine::CommandLineResult cl = engine::parseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    if (!cl.ok()) {
        std::cerr << "tessel-drop: " << cl.error << "\n" << engine::commandLineUsage();
        return engine::Driver::kExitFailed;
    }
    if (cl.options.help) {
        std::cout << engine::commandLineUsage();
        return 0;
    }
    try {
        engine::Application app(cl.options);
#ifdef __ANDROID__
        // The activity's Java classes are the host, in place of the desktop one.
        const std::unique_ptr<engine::JniHost> javaHost =
            engine::JniHost::ForActivity(td::HostSettings::Get().AnswerClass);
        if (javaHost) engine::services().host = javaHost.get();
#endif
        if (cl.options.sample) {
            engine::SampleGame sample;
            return engine::launch(app, sample);
        }
        td::Boot::services = [](engine::Node& root) {
            td::RegisterScreens();
            td::InstallShellServices(root);
        };
        td::Boot::firstScreen = [](engine::Node& root) { engine::Prefabs::instantiate(td::Splash::kPrefab, root); };
        td::Boot game;
        return engine::launch(app, game);
    } catch (const std::exception& e) {
        engine::Log::line(std::string("tessel-drop: ") + e.what());
        return 1;
    }
}
