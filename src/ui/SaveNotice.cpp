#include "ui/SaveNotice.h"

#include "engine/core/Services.h"
#include "engine/store/KeyValueStore.h"
#include "ui/Utils.h"

namespace td {

void SaveNotice::update(float) {
    const engine::KeyValueStore* store = engine::services().store;
    if (told_ || !store || store->savesWrites()) return;
    told_ = true;
    Utils::ShowConfirm(nullptr, kTextKey, true);
}

}  // namespace td
