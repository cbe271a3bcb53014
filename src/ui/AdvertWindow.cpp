/*
 * Looks through the dialog manager's stack for a live node carrying an AdvertWindow. With no
 * manager, or only entries whose node is gone, the answer is false.
 */
#include "ui/AdvertWindow.h"

#include <algorithm>

#include "engine/scene/Node.h"
#include "ui/DialogManager.h"

namespace td {

bool AdvertWindow::Showing() {
    const DialogManager* dm = DialogManager::GetInstance();
    return dm && std::any_of(dm->m_childs.begin(), dm->m_childs.end(), [](const DialogData& d) {
               const engine::Node* n = d.child.get();
               return n && n->get<AdvertWindow>();
           });
}

}  // namespace td
