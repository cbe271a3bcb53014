// Entry point of the tessel-drop binary: reads the command line, starts the
// application and hands it the game (or, with --sample, the engine sample).
#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "GameManager/Boot.h"
#include "shell/ShellServices.h"
#include "shell/Splash.h"
#include "engine/app/Application.h"
#include "engine/app/CommandLine.h"
#include "engine/automation/Driver.h"
#include "engine/automation/Launch.h"
#include "engine/core/Log.h"
#include "engine/res/Prefabs.h"
#include "engine/sample/SampleGame.h"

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
        if (cl.options.sample) {
            engine::SampleGame sample;
            return engine::launch(app, sample);
        }
        td::Boot::services = [](engine::Node& root) { td::InstallShellServices(root); };
        td::Boot::firstScreen = [](engine::Node& root) { engine::Prefabs::instantiate(td::Splash::kPrefab, root); };
        td::Boot game;
        return engine::launch(app, game);
    } catch (const std::exception& e) {
        engine::Log::line(std::string("tessel-drop: ") + e.what());
        return 1;
    }
}
