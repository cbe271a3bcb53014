/*
 * Passes the current application to the boot sequence on awake, and each frame's time step to the
 * shared GlobalTimer.
 */
#include "GameManager/Main.h"

#include "GameManager/BootSequence.h"
#include "GameManager/GlobalTimer.h"
#include "engine/app/Application.h"

namespace td {

void Main::awake() { BootSequence::Run(engine::Application::current()); }

void Main::update(float dt) { GlobalTimer::GetInstance().Update(dt); }

}  // namespace td
