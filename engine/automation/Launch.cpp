#include "engine/automation/Launch.h"

#include <fstream>
#include <iostream>

#include "engine/app/Application.h"
#include "engine/automation/Driver.h"

namespace engine {

int launch(Application& app, GameHooks& game) {
    const auto& script = app.options().script;
    if (!script) return app.run(game);
    std::ifstream file;
    if (*script != "-") {
        file.open(*script);
        if (!file) {
            std::cerr << "cannot read the script " << *script << "\n";
            return Driver::kExitFailed;
        }
    }
    app.boot(game);
    Driver driver(app, std::cout, std::cerr);
    const int status = driver.run(file.is_open() ? static_cast<std::istream&>(file) : std::cin);
    app.quit();  // the end of the script quits as `quit` does (nothing when it already did)
    return status;
}

}  // namespace engine
