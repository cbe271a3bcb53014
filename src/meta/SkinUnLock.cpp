#include "meta/SkinUnLock.h"

#include "GameManager/GM.h"
#include "GameManager/StoreText.h"
#include "engine/scene/Image.h"
#include "engine/scene/Node.h"
#include "meta/MetaRows.h"
#include "platform/AdsManager.h"
#include "ui/DialogManager.h"
#include "ui/ToastManager.h"

namespace td {
namespace {

constexpr int kOwned = 0;
constexpr int kLocked = 1;
constexpr int kTrial = 2;

int stateOf(int skinID) {
    const std::vector<int> states = GM::GetInstance().GetSkinData();
    return skinID >= 1 && skinID <= static_cast<int>(states.size()) ? states[static_cast<std::size_t>(skinID - 1)] : -1;
}

}  // namespace

void SkinUnLock::Load(int skinID) {
    m_skinID = skinID;
    const auto k = static_cast<std::size_t>(skinID - 1);
    if (engine::Node* icon = m_skinIcon.get(); icon && k < m_skins.size())
        if (auto* img = icon->get<engine::Image>()) img->setSprite(m_skins[k]);
    if (k < prices.size()) MetaRows::SetText(m_skinPrice, std::to_string(prices[k]));
}

void SkinUnLock::OnClickBuy() {
    const auto k = static_cast<std::size_t>(m_skinID - 1);
    if (k >= prices.size()) return;
    const int price = prices[k];
    GM& gm = GM::GetInstance();
    // A skin owned already (a second tap, say) is not paid for again.
    if (stateOf(m_skinID) != kOwned) {
        if (!gm.isFullGEM(price)) {
            ToastManager::Show("TXT_NO_50001", true);
            return;
        }
        // The price, the skin and its use in one step: a kill keeps all or none.
        auto batch = StoreText::Batch();
        gm.ConsumeGEM(price);
        gm.SetSkinData(m_skinID, kOwned);
        if (OnUnlockSuccess) OnUnlockSuccess(m_skinID);
    }
    if (DialogManager* dm = DialogManager::GetInstance()) dm->Close(node());
}

void SkinUnLock::OnClickVedio() {
    if (!AdsManager::instance) return;
    const int skin = m_skinID;
    engine::NodeHandle self = nodeHandle();
    AdsManager::instance->ShowVideo([self, skin] {
        engine::Node* n = self.get();
        SkinUnLock* dialog = n ? n->get<SkinUnLock>() : nullptr;
        // Only a locked skin becomes a trial: one bought meanwhile stays owned.
        if (stateOf(skin) == kLocked) {
            auto batch = StoreText::Batch();
            GM& gm = GM::GetInstance();
            gm.SetSkinData(skin, kTrial);
            gm.SetSkinFreeTime(skin, StoreText::Now());
            if (dialog && dialog->OnUnlockSuccess) dialog->OnUnlockSuccess(skin);
            else gm.SetLocalSkinID(skin);  // the dialog was closed while the video played
        }
        if (DialogManager* dm = DialogManager::GetInstance(); dm && n) dm->Close(*n);
    });
}

void SkinUnLock::OnClickClose() {
    if (DialogManager* dm = DialogManager::GetInstance()) dm->Close(node());
}

}  // namespace td
