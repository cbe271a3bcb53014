/*
 * Holds one skin-change subscription from start to onDestroy; its callback captures this, so it
 * must not outlive the row.
 */
#include "meta/ProgressRow.h"

#include "GameManager/GlobalEventHandle.h"

namespace td {

void ProgressRow::start() {
    skinToken_ = GlobalEventHandle::DoTransiformSkin.add([this] { BindDataToUI(); });
}

void ProgressRow::onEnable() { BindDataToUI(); }

void ProgressRow::onDestroy() { GlobalEventHandle::DoTransiformSkin.remove(skinToken_); }

}  // namespace td
