#include "games/common/Screens.h"

#include "engine/res/Prefabs.h"
#include "games/common/Finish.h"

namespace td {

void RegisterCommonScreens() {
    engine::Prefabs::add(Finish::kPrefab, BuildFinish);  // the continue window of a lost board
}

}  // namespace td
