/*
 * Shows the skin states kept in GM and turns taps into a skin change or an unlock dialog.
 * ShowStates sets each entry's icon and label and ends with ShowTrials, which update also runs
 * about once a second to keep the time left current. Entry i stands for skin i + 1 throughout, so
 * ids are shifted by one wherever they meet a list.
 */
#include "meta/Skin.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "GameManager/GM.h"
#include "GameManager/GlobalEventHandle.h"
#include "GameManager/StoreText.h"
#include "Utils/Language.h"
#include "engine/scene/Image.h"
#include "engine/scene/Node.h"
#include "meta/MetaRows.h"
#include "meta/SkinUnLock.h"
#include "ui/DialogManager.h"

namespace td {
namespace {

// The label under an entry by the icon it shows: owned, in use, locked.
constexpr const char* kStateKeys[3] = {"TXT_NO_74012", "TXT_NO_74011", "TXT_NO_74013"};
constexpr const char* kNameKeys[2] = {"TXT_NO_74014", "TXT_NO_74015"};
constexpr const char* kDaysLeft = "TXT_NO_74027";     // "{0} d {1} h"
constexpr const char* kMinutesLeft = "TXT_NO_74028";  // "{0} h {1} min"
constexpr float kTrialRefresh = 1;                    // seconds between two readings of the time left

// A trial's time left, counted in whole minutes and at least one.
std::string timeLeft(double seconds) {
    // Rounds up: 61 seconds count as 2 minutes, and zero or a negative time as 1. For example,
    // 1500 minutes give 1 day and 1500 / 60 % 24 = 1 hour.
    const long long minutes = std::max(1LL, static_cast<long long>(std::ceil(seconds / 60)));
    const long long days = minutes / (24 * 60), hours = minutes / 60 % 24;
    const Language& lang = Language::GetInstance();
    if (days > 0) return Language::Fill(lang.GetText(kDaysLeft), {std::to_string(days), std::to_string(hours)});
    return Language::Fill(lang.GetText(kMinutesLeft), {std::to_string(hours), std::to_string(minutes % 60)});
}

}  // namespace

const char* Skin::NameKey(int id) { return id >= 1 && id <= 2 ? kNameKeys[id - 1] : kNameKeys[0]; }

void Skin::start() {
    ListenToAds();
    // A trial that ends at a day change, or a skin chosen elsewhere, moves the in-use icon.
    skinToken_ = GlobalEventHandle::DoTransiformSkin.add([this] { ShowStates(); });
}

// Has no started() check because start does not fill the page itself.
void Skin::onEnable() { InitUI(); }

void Skin::update(float dt) {
    MetaPage::update(dt);
    sinceTrials_ += dt;
    if (sinceTrials_ >= kTrialRefresh) ShowTrials();
}

void Skin::onDestroy() {
    GlobalEventHandle::DoTransiformSkin.remove(skinToken_);
    MetaPage::onDestroy();
}

void Skin::InitUI() {
    PlayAdsTipAni();
    ShowStates();
}

void Skin::ShowTrials() {
    // Reset here and not in update, so a call from ShowStates also begins a new interval.
    sinceTrials_ = 0;
    const GM& gm = GM::GetInstance();
    const std::vector<int> states = gm.GetSkinData();
    for (std::size_t i = 0; i < m_items.size(); ++i) {
        engine::Node* entry = m_items[i].get();
        engine::Node* line = entry ? entry->find("txt_trial") : nullptr;
        if (!line) continue;
        const int id = static_cast<int>(i) + 1;
        // State 2 is a trial; an entry beyond the end of the list counts as not on trial and has
        // its line hidden.
        const bool trial = i < states.size() && states[i] == 2;
        line->setActive(trial);
        if (trial) MetaRows::SetText(line->handle(), timeLeft(gm.SkinTrialEnd(id).seconds() - StoreText::Now().seconds()));
    }
}

void Skin::ShowStates() {
    // The icon index goes up to 2, so all three pictures must be there.
    if (m_items.empty() || m_sprites.size() < 3) return;
    const std::vector<int> states = GM::GetInstance().GetSkinData();
    const int current = GM::GetInstance().SkinID();
    for (std::size_t i = 0; i < m_items.size() && i < states.size(); ++i) {
        // Owned (0) and trial (2) skins show as in use or owned, locked (1) ones as locked. With
        // states {0, 1} and skin 1 current, the entries get pictures 1 and 2. A state outside
        // these keeps -1 and leaves the entry as it is.
        int shown = -1;
        if (states[i] == 0 || states[i] == 2) shown = current == static_cast<int>(i) + 1 ? 1 : 0;
        else if (states[i] == 1) shown = 2;
        if (shown < 0) continue;
        engine::Node* entry = m_items[i].get();
        if (!entry) continue;
        if (engine::Node* status = entry->find("img_status"))
            if (auto* img = status->get<engine::Image>()) img->setSprite(m_sprites[static_cast<std::size_t>(shown)]);
        if (engine::Node* label = entry->find("txt_status")) MetaRows::SetKey(label->handle(), kStateKeys[shown]);
    }
    ShowTrials();
}

void Skin::OnClickSkin(int id) {
    GM& gm = GM::GetInstance();
    const std::vector<int> states = gm.GetSkinData();
    if (id < 1 || id > static_cast<int>(states.size())) return;
    // Only state 1, locked, needs the dialog; an owned skin or one on trial is used at once.
    if (states[static_cast<std::size_t>(id - 1)] != 1) {
        gm.SetLocalSkinID(id);
        InitUI();
        return;
    }
    DialogManager* dm = DialogManager::GetInstance();
    engine::Node* dialog = dm ? dm->Create(kUnlockPrefab) : nullptr;
    if (!dialog) return;
    if (auto* unlock = dialog->get<SkinUnLock>()) {
        unlock->Load(id);
        // The callback holds a handle instead of this, so the unlocked skin is still put to use if
        // the page has gone, and only the redraw is left out. The id is set first because InitUI
        // reads it back to place the in-use icon.
        engine::NodeHandle self = nodeHandle();
        unlock->SetOnUnlockSuccess([self](int skin) {
            GM::GetInstance().SetLocalSkinID(skin);
            if (engine::Node* n = self.get())
                if (auto* page = n->get<Skin>()) page->InitUI();
        });
    }
    dm->show(*dialog, false);
}

}  // namespace td
