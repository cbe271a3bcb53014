#include "ui/Screens.h"

#include "engine/res/Prefabs.h"
#include "ui/DialogManager.h"
#include "ui/ParticlesControl.h"
#include "ui/ToastManager.h"

namespace td {

void RegisterUiScreens() {
    engine::Prefabs::add(DialogManager::kMaskPrefab, BuildDialogMask);  // the dimming mask under each dialog
    engine::Prefabs::add("Prefabs/confirm", BuildConfirm);              // a question: OK, or OK and Cancel
    engine::Prefabs::add("Prefabs/confirm02", BuildVideoConfirm);       // a diamond reward for a video
    engine::Prefabs::add("Prefabs/pause", BuildPause);                  // the pause window of a game
    engine::Prefabs::add(ToastManager::kToastPrefab, BuildToast);       // a passing message
    engine::Prefabs::add(ParticlesControl::kEffectPrefab, BuildBurst);  // the burst where blocks are cleared
}

}  // namespace td
