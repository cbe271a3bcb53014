/*
 * Polls the back key on each update and answers it, like the return button, by requesting the
 * "main" page.
 */
#include "shell/HowToPlay.h"

#include "GameManager/GlobalEventHandle.h"
#include "engine/scene/Node.h"
#include "ui/Utils.h"

namespace td {

void HowToPlay::update(float) {
    Utils::BackListener(node(), [this] { OnClickReturn(); });
}

void HowToPlay::OnClickReturn() { GlobalEventHandle::EmitClickPageButtonHandle("main", 0); }

}  // namespace td
