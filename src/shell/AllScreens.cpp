/*
 * Runs the eight folders' registration functions one after another, starting with the shared UI
 * and ending with the shell, so callers need a single call.
 */
#include "shell/AllScreens.h"

#include "games/common/Screens.h"
#include "games/game1/Screens.h"
#include "games/game2/Screens.h"
#include "games/game3/Screens.h"
#include "meta/Screens.h"
#include "platform/Screens.h"
#include "shell/Screens.h"
#include "ui/Screens.h"

namespace td {

void RegisterScreens() {
    RegisterUiScreens();
    RegisterPlatformScreens();
    RegisterCommonScreens();
    RegisterGame1Screens();
    RegisterGame2Screens();
    RegisterGame3Screens();
    RegisterMetaScreens();
    RegisterShellScreens();
}

}  // namespace td
