/*
 * Looks a screen up among the dialog manager's entries by node address; without a manager nothing
 * counts as open.
 */
#include "meta/MetaDialogs.h"

#include "engine/scene/Node.h"
#include "ui/DialogManager.h"

namespace td {

bool MetaDialogs::IsOpen(const engine::Node& n) {
    const DialogManager* dm = DialogManager::GetInstance();
    if (!dm) return false;
    for (const DialogData& d : dm->m_childs)
        if (d.child.get() == &n) return true;
    return false;
}

}  // namespace td
