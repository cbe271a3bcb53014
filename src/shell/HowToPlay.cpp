#include "shell/HowToPlay.h"

#include "GameManager/GlobalEventHandle.h"
#include "Utils/Utils.h"
#include "engine/scene/Node.h"

namespace td {

void HowToPlay::update(float) {
    const engine::NodeHandle self = nodeHandle();
    Utils::BackListener(node(), [self] {
        if (engine::Node* n = self.get())
            if (auto* page = n->get<HowToPlay>()) page->OnClickReturn();
    });
}

void HowToPlay::OnClickReturn() { GlobalEventHandle::EmitClickPageButtonHandle("main", 0); }

}  // namespace td
