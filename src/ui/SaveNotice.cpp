/*
 * Polls the store each frame and compares it with what was already told, so a dialog opens only on
 * news; several rewrites between two frames give one dialog.
 */
#include "ui/SaveNotice.h"

#include "engine/core/Services.h"
#include "engine/store/KeyValueStore.h"
#include "ui/Utils.h"

namespace td {

void SaveNotice::update(float) {
    const engine::KeyValueStore* store = engine::services().store;
    if (!store) return;
    if (store->rewrittenFiles() > rewritesTold_) {
        rewritesTold_ = store->rewrittenFiles();
        Utils::ShowConfirm(nullptr, kRewrittenTextKey, true);
    }
    if (told_ || store->savesWrites()) return;
    told_ = true;
    Utils::ShowConfirm(nullptr, kTextKey, true);
}

}  // namespace td
