#include "meta/AchiveItem.h"

#include <algorithm>

#include "Configs/Configs.h"
#include "GameManager/AchiveData.h"
#include "GameManager/AudioManager.h"
#include "GameManager/GM.h"
#include "GameManager/StoreText.h"
#include "engine/scene/Image.h"
#include "engine/scene/Node.h"
#include "meta/MetaColors.h"
#include "meta/MetaRows.h"
#include "ui/Confirm.h"
#include "ui/ToastManager.h"
#include "ui/Utils.h"

namespace td {

void AchiveItem::BindDataToUI() {
    const LocalData progress = AchiveData::GetInstance().Get(type);
    const TAchive* row = Configs::TAchives.find(progress.key);
    if (!row) return;
    // The count stops at the target, as a task's does (60/50 reads 50/50).
    MetaRows::ShowProgress(img_progress, txt_src, std::min(progress.value, row->Value), progress.value, row->Value);
    MetaRows::SetKey(txt_title, row->Title);
    MetaRows::SetKey(txt_desc, row->Desc);
    MetaRows::SetText(txt_awards, std::to_string(row->Item));
    // The last two digits of the id number the tier; tiers past the icons show the last one.
    const int tier = std::min(row->ID % 100, static_cast<int>(sprites.size()));
    if (engine::Node* icon = img_icon.get(); icon && tier >= 1)
        if (auto* img = icon->get<engine::Image>()) img->setSprite(sprites[static_cast<std::size_t>(tier - 1)]);
    MetaRows::ShowStatus(btn_get, m_btn_txt, MetaColors::ChainButtons(GM::GetInstance().SkinID()), progress.status,
                         kInProgressText);
}

void AchiveItem::OnClickButton() {
    AchiveData& data = AchiveData::GetInstance();
    const LocalData progress = data.Get(type);
    if (progress.status == AchiveData::ACHIVE_STATUS_FINISHING) {
        ToastManager::Show("TXT_NO_50016", true);
        return;
    }
    if (progress.status == AchiveData::ACHIVE_STATUS_RECEIVED) {
        ToastManager::Show("TXT_NO_50017", true);
        return;
    }
    // The tier shown is the one paid, whatever the claim moves the chain on to.
    const TAchive* claimed = Configs::TAchives.find(progress.key);
    const int reward = claimed ? claimed->Item : 0;
    {
        // Moved on and paid in one step: a kill keeps both or neither.
        auto batch = StoreText::Batch();
        if (!data.Finish(type)) return;
        GM::GetInstance().AddDiamond(reward, true);
    }
    Utils::ShowVideoConfirm(reward, "TXT_NO_50015", ConfirmType::VEDIO2);
    BindDataToUI();
    AudioManager::Play("sound_eff_achive");
}

}  // namespace td
