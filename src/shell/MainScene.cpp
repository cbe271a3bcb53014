/*
 * Runs the main screen: it keeps the top bar's numbers, changes pages, starts games and shows the
 * level-up dialog. Requests arrive as global events, which InitEvent connects to the handlers here
 * and DestroyEvent disconnects. A page request goes through onClickBottom; a game start goes
 * through OnClickStartGame, which may first send the player to a lesson or a level selection and
 * is entered again from there. curBtnType holds the current page, and both page changes and the
 * top bar depend on it. Diamonds, level and experience are read from GM, and this class only
 * displays them.
 */
#include "shell/MainScene.h"

#include <cmath>

#include "Configs/Configs.h"
#include "GameManager/AudioManager.h"
#include "GameManager/Constant.h"
#include "GameManager/GM.h"
#include "GameManager/GlobalEventHandle.h"
#include "GameManager/GlobalTimer.h"
#include "GameManager/StoreText.h"
#include "Utils/LanguageComponent.h"
#include "engine/app/Application.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Platform.h"
#include "engine/core/Services.h"
#include "engine/res/Prefabs.h"
#include "engine/scene/Image.h"
#include "engine/scene/Node.h"
#include "engine/scene/Text.h"
#include "engine/store/KeyValueStore.h"
#include "engine/tween/Tween.h"
#include "games/game1/M001.h"
#include "games/game2/M002.h"
#include "platform/AdsManager.h"
#include "platform/AdsUtil.h"
#include "platform/VideoReward.h"
#include "shell/ContactLinks.h"
#include "shell/GameList.h"
#include "shell/LevelUp.h"
#include "shell/PageView.h"
#include "ui/Celebrations.h"
#include "ui/DialogManager.h"
#include "ui/GemFlight.h"
#include "ui/OverlayNumber.h"
#include "ui/ToastManager.h"

namespace td {

namespace tween = engine::tween;
using engine::Node;
using engine::NodeHandle;
using engine::Vec2;

namespace {

// Said by a card, page or button whose screen is not in this build yet.
constexpr const char* kComingSoon = "TXT_NO_71005";

OverlayNumber* counterOf(const NodeHandle& h) { return h.get<OverlayNumber>(); }

// An empty address or a missing platform makes the tap do nothing.
void openLink(const std::string& url) {
    if (url.empty()) return;
    if (engine::Platform* p = engine::services().platform) p->openURL(url);
}

}  // namespace

// The names match those LoadData records in m_nodesPositions, so each offset can be paired with a
// home position. Member pointers let one static table serve whichever instance is alive.
const std::vector<MainScene::Mover>& MainScene::Movers() {
    static const std::vector<Mover> movers{
        {"buttons", &MainScene::m_img_buttons, {-500, 0}},
        {"video", &MainScene::m_btn_video, {300, 0}},
        {"skin", &MainScene::m_btn_skin, {0, -300}},
        {"shop", &MainScene::m_btn_shop, {0, -300}},
    };
    return movers;
}

void MainScene::awake() { s_instance = this; }

// The event handlers capture this, so they have to go before the object does.
void MainScene::onDestroy() {
    DestroyEvent();
    GemFlight::Clear();
    // Cleared only if it is still this object: another main scene may have set it in its awake
    // already.
    if (s_instance == this) s_instance = nullptr;
}

GameList* MainScene::Games() const { return gameContral.get<GameList>(); }

PageView* MainScene::Carousel() const { return gameview.get<PageView>(); }

// The order counts: LoadData records the buttons' places before InitUI starts animations or hides
// the buttons for a resumed game.
void MainScene::start() {
    LoadData();
    InitUI();
    InitEvent();
    RunSplash();
    if (AdsManager::instance)
        AdsManager::instance->onJavaMassageAction = [self = nodeHandle()](const JavaMassage& msg) {
            // The callback holds a handle and not this, so a message after the node is gone is
            // dropped.
            if (Node* n = self.get())
                if (auto* main = n->get<MainScene>()) main->onJavaMassageAction(msg);
        };
}

// Worked out anew on each update, so no path that changes the page or the list's face has to
// remember the bar.
void MainScene::update(float) { SyncTopBar(); }

// The bar belongs to the list face; games and the other pages bring their own.
void MainScene::SyncTopBar() {
    Node* bar = panel_top.get();
    if (!bar) return;
    Node* home = gameContral.get();
    Node* list = gamelist.get();
    // All three must hold: home is the current page, its node is on, and the list face is on.
    // During a game the first two are true, and only the list face keeps the bar away.
    const bool show = curBtnType == PageTable::kHome && home && home->activeSelf() && list && list->activeSelf();
    if (bar->activeSelf() != show) bar->setActive(show);
}

void MainScene::LoadData() {
    nodes.Load(gameContral);
    m_nodesPositions.clear();
    const std::pair<const char*, NodeHandle MainScene::*> recorded[] = {
        {"buttons", &MainScene::m_img_buttons}, {"shop", &MainScene::m_btn_shop},
        {"start", &MainScene::m_btn_start},     {"skin", &MainScene::m_btn_skin},
        {"task", &MainScene::m_btn_task},       {"activity", &MainScene::m_btn_activity},
        {"achiev", &MainScene::m_btn_achiev},   {"video", &MainScene::m_btn_video},
    };
    // A button that is absent gets no entry, so a reader of the map must allow for a missing name.
    for (const auto& [name, field] : recorded)
        if (Node* n = (this->*field).get()) m_nodesPositions[name] = n->anchoredPosition();
}

void MainScene::InitUI() {
    LoadDiamondUI();
    LoadExpUI();
    PlayGENTipAni();
    PlayAdsTipAni();
    // With a saved game to resume, the home page goes straight to that game, so the list's
    // surroundings are put away at once.
    if (GameList::ResumableGame() != 0) HideOther();
}

// Handlers are registered with this as their owner, which is what removeAll(this) goes by. One
// added here needs its counterpart in DestroyEvent.
void MainScene::InitEvent() {
    GlobalEventHandle::GetDiamondHandle.add(this, 0, [this](int n, bool ani) { OnGetDiamond(n, ani); });
    GlobalEventHandle::ConsumeDiamondHandle.add(this, 0, [this](int n) { OnConsumeGEM(n); });
    GlobalEventHandle::AddExpHandle.add(this, 0, [this](bool up) { OnAddExp(up); });
    GlobalEventHandle::DoClickBottom.add(this, 0, [this] { OnDoClickBottomButton(); });
    GlobalEventHandle::OnClickPageButtonHandle.add(this, 0,
                                                   [this](const std::string& n, int v) { OnClickPageButton(n, v); });
    GlobalEventHandle::DoUseProps.add(this, 0,
                                      [this](bool del, const std::vector<NodeHandle>& objs) { OnDoUseProps(del, objs); });
    GlobalEventHandle::AdsHandle.add(this, 0, [this](const std::string& t, bool w) { OnRefreshAdsTimer(t, w); });
    if (PageView* view = Carousel())
        view->OnClickHandle = [self = nodeHandle()](int id) {
            if (Node* n = self.get())
                if (auto* main = n->get<MainScene>()) main->OnClickStartGame(id);
        };
    if (engine::Application* app = engine::Application::current()) {
        pauseToken_ = app->onPause.add([this] { OnAppPause(); });
        resumeToken_ = app->onResume.add([this] { OnAppResume(); });
        // Quitting books the play time just as a pause does.
        quitToken_ = app->onQuit.add([this] { OnAppPause(); });
    }
}

void MainScene::DestroyEvent() {
    GlobalEventHandle::GetDiamondHandle.removeAll(this);
    GlobalEventHandle::ConsumeDiamondHandle.removeAll(this);
    GlobalEventHandle::AddExpHandle.removeAll(this);
    GlobalEventHandle::DoClickBottom.removeAll(this);
    GlobalEventHandle::OnClickPageButtonHandle.removeAll(this);
    GlobalEventHandle::DoUseProps.removeAll(this);
    GlobalEventHandle::AdsHandle.removeAll(this);
    // The application may already be gone when the scene is torn down; then there is nothing left
    // to disconnect from.
    if (engine::Application* app = engine::Application::current()) {
        app->onPause.remove(pauseToken_);
        app->onResume.remove(resumeToken_);
        app->onQuit.remove(quitToken_);
    }
    if (AdsManager::instance) AdsManager::instance->onJavaMassageAction = nullptr;
}

void MainScene::OnAppPause() {
    GlobalTimer& timer = GlobalTimer::GetInstance();
    timer.TrackMiniTime();
    timer.TrackTotalTime();
}

void MainScene::OnAppResume() { AdsUtil::LoadRewardAds(); }

// ---- top bar

void MainScene::LoadDiamondUI() {
    if (OverlayNumber* counter = counterOf(txt_diamond)) counter->SetStartNumber(GM::GetInstance().Diamond());
}

// The level text is set in any case. Without a row for the level, or with a row that asks for no
// experience, the bar keeps its fill, which also avoids a division by zero.
void MainScene::LoadExpUI() {
    const GM& gm = GM::GetInstance();
    if (Node* n = txt_lv.get())
        if (auto* t = n->get<engine::Text>()) t->setText(std::to_string(gm.Lv()));
    const TPlayer* row = Configs::TPlayers.find(gm.Lv());
    if (!row || row->Exp <= 0) return;
    // The share of the experience the level needs, at most full: 30 of 120 gives 0.25 and 150 of
    // 120 gives 1. The casts keep the division from being an integer one.
    if (Node* n = img_exp.get())
        if (auto* img = n->get<engine::Image>())
            img->setFillAmount(std::min(1.0f, static_cast<float>(gm.Exp()) / static_cast<float>(row->Exp)));
}

void MainScene::OnGetDiamond(int num, bool isPlayAni) {
    const int total = GM::GetInstance().Diamond();
    if (isPlayAni) {
        // Kept in a member so that a landing shows the newest total. If gains bring 150 and then
        // 170 before the first flight lands, both landings set 170, and the counter doesn't step
        // through an outdated number.
        pendingDiamonds_ = total;
        GemFlight::Launch(num);
        // Land runs before the node is looked up, so each Launch gets its Land when the animation
        // ends, even if the scene is gone by then.
        PlayGEMAni([self = nodeHandle(), num] {
            GemFlight::Land(num);
            if (Node* n = self.get())
                if (auto* main = n->get<MainScene>())
                    if (OverlayNumber* counter = counterOf(main->txt_diamond)) counter->setNum(main->pendingDiamonds_);
        });
    } else if (OverlayNumber* counter = counterOf(txt_diamond)) {
        counter->setNum(total);
    }
    AudioManager::Play("sound_eff_coin");
}

// The amount is ignored; the counter takes the total from GM.
void MainScene::OnConsumeGEM(int) {
    if (OverlayNumber* counter = counterOf(txt_diamond)) counter->setNum(GM::GetInstance().Diamond());
    AudioManager::Play("sound_eff_coin");
}

void MainScene::OnAddExp(bool isLevelUp) {
    LoadExpUI();
    if (!isLevelUp) return;
    // A game's banner of a new highest number plays first, not under the dialog.
    const int level = GM::GetInstance().Lv();
    // The level is read now and passed along, so the dialog shows the level of this event even if
    // another is reached while it waits.
    Celebrations::AfterHolds(guard([this, level] { ShowLevelUp(level); }));
}

void MainScene::ShowLevelUp(int level) {
    if (DialogManager* dm = DialogManager::GetInstance())
        if (Node* obj = dm->Create(kLevelUpDialog)) {
            // The dialog fills its texts from this level and later pays for it, so it has to be
            // set before show.
            if (auto* dialog = obj->get<LevelUp>()) dialog->Load(level);
            dm->show(*obj, false);
        }
    // The effect and the sound play even if no dialog could be made.
    if (Node* eff = engine::Prefabs::instantiate(kLevelUpEffect, node())) {
        const NodeHandle h = eff->handle();
        // Removes the effect after 5 seconds. The tween is tied to the effect, and the handle
        // covers an effect that was destroyed earlier.
        tween::delayedCall(5, [h] {
            if (Node* n = h.get()) n->destroy();
        }).setTarget(*eff);
    }
    AudioManager::Play("sound_eff_levelUp");
}

// A reward is paid only when its dialog closes, so a level stays pending while its dialog is open.
// Without the check it would be offered a second time.
void MainScene::OfferLevelRewards() {
    for (int level : GM::GetInstance().PendingLevelRewards())
        if (!LevelUp::IsOpenFor(level)) ShowLevelUp(level);
}

// ---- pages

void MainScene::onClickBottom(const std::string& type) {
    // Several types can lead to one page, as "shop02" does to "shop"; the original type is needed
    // again at the end to pick the shop's section.
    const std::string key = PageTable::KeyOf(type);
    if (GameList* list = Games()) list->StopGuideAni();
    if (!PageTable::IsPage(key)) {
        engine::Log::line("MainScene: no page \"" + key + "\"");
        return;
    }
    // Asking for the current page again does nothing, except on a visible home page, which is told
    // to go home and plays its entrance.
    if (key == curBtnType) {
        Node* home = gameContral.get();
        if (key == PageTable::kHome && home && home->activeInHierarchy()) {
            GlobalEventHandle::EmitDoGoHome();
            DoPageInAni();
        }
        return;
    }
    // A page whose screen is not in this build leaves the current page shown.
    const std::string path = PageTable::ResourcePath(key);
    // An empty path passes the check, as such a page has no resource of its own to look for.
    if (!path.empty() && !engine::Prefabs::has(path)) {
        engine::Log::line("MainScene: the page \"" + key + "\" has no screen " + path);
        ToastManager::Show(kComingSoon, true);
        return;
    }
    // Set only after the checks above, so a refused request leaves the state matching the page
    // still shown.
    curBtnType = key;
    Node* area = panel_cotent.get();
    Node* page = area ? nodes.Show(key, *area) : nullptr;
    // The entrance of home is left out while a game is running, because its screen and not the
    // list is what shows.
    if (key != PageTable::kHome) DoPageOutAni();
    else if (GM::GetInstance().GameId() == 0) DoPageInAni();
    // Sent to each behaviour on the page: "2" for the type "shop02", "1" for any other way into
    // the shop.
    if (page && key == "shop")
        for (const auto& b : page->behaviours()) b->receiveMessage(kShopTypeMessage, type == "shop02" ? "2" : "1");
    AudioManager::Play("sound_eff_button");
}

void MainScene::OnDoClickBottomButton() { onClickBottom(PageTable::kHome); }

// "Game01" and "Game03" come back from the lesson and the level selection. They set the page to
// home themselves, as OnClickStartGame shows it without passing through onClickBottom.
void MainScene::OnClickPageButton(const std::string& name, int value) {
    if (name == "Game01") {
        curBtnType = PageTable::kHome;
        OnClickStartGame(1);
    } else if (name == "Game03") {
        curBtnType = PageTable::kHome;
        // The value is the chosen level; 0 would open the level selection again.
        OnClickStartGame(value);
    } else {
        onClickBottom(name);
    }
}

void MainScene::OnClickStartGame(int id) {
    GameList* list = Games();
    if (list) list->StopGuideAni();
    PageView* view = Carousel();
    // The game comes from the page the carousel stands on, not from id, which is only the value
    // handed to the game. A result of 0 means there is no game to start.
    const int game = PageTable::GameOfCarouselPage(view ? view->PageIdx() : -1);
    if (game == 0) return;
    // Game 3 needs a level first: with id 0 the request turns into one for the page "G003" and
    // nothing is started yet.
    if (game == 3 && id == 0) {
        GlobalEventHandle::EmitClickPageButtonHandle("G003", 0);
        return;
    }
    // While the guide flag is still 0, game 1 leads to its lesson page instead of the game.
    if (game == 1 && StoreText::GetInt(Constant::LOCAL_DATA_GUIDE_GAME01, 0, 0, 1) == 0) {
        GlobalEventHandle::EmitClickPageButtonHandle("G00103", 0);
        return;
    }
    if (!list) return;
    // Checked before any face is switched, so a game that can't be built leaves the list as it
    // was.
    if (!GameList::HasScreen(game)) {
        engine::Log::line("MainScene: game " + std::to_string(game) + " has no screen");
        ToastManager::Show(kComingSoon, true);
        // Coming back from the lesson or the level selection, the list shows again.
        if (Node* area = panel_cotent.get()) nodes.Show(PageTable::kHome, *area);
        return;
    }
    list->ShowFace(true);
    // Only the game list's page shows a game, whichever page asked for it.
    if (Node* area = panel_cotent.get()) nodes.Show(PageTable::kHome, *area);
    list->LoadGame(game, id, true);
    DoPageOutAni();
    AudioManager::Play("sound_eff_button");
}

// ---- buttons and links

void MainScene::OnClickSetting() {
    // No dialog manager, no registered resource and a failed creation all end in the same toast.
    DialogManager* dm = DialogManager::GetInstance();
    Node* obj = dm && engine::Prefabs::has("Prefabs/setting") ? dm->Create("Prefabs/setting") : nullptr;
    if (!obj) {
        ToastManager::Show(kComingSoon, true);
        return;
    }
    dm->show(*obj, false);
}

void MainScene::onClickAds() { VideoReward::Show(CoinAward_AD); }

void MainScene::OnClickMail() {
    openLink(ContactLinks::MailLink(ContactLinks::Get().supportMail, ContactLinks::kMailSubject));
}

void MainScene::OnClickFacebook() { openLink(ContactLinks::Get().socialPage); }

void MainScene::onJavaMassageAction(const JavaMassage& msg) {
    if (Node* n = m_btn_more.get()) n->setActive(msg.IsOn);
}

// The timer text and the flag are not used; the event only prompts a fresh look at the tip
// animation.
void MainScene::OnRefreshAdsTimer(const std::string&, bool) { PlayAdsTipAni(); }

// ---- the prop overlay

void MainScene::OnDoUseProps(bool isDel, const std::vector<NodeHandle>& objs) {
    Node* overlay = panel_handle.get();
    if (!overlay) return;
    // When the prop is put away only the overlay is hidden; the nodes in objs are not moved back
    // here.
    overlay->setActive(!isDel);
    if (isDel) return;
    for (const NodeHandle& h : objs)
        if (Node* n = h.get()) n->setParent(*overlay, true);
    Node* tips = overlay->findDescendant("txt_tips");
    if (!tips) return;
    // Ends the loop of an earlier call and restores full alpha, so the new one doesn't start
    // halfway through a fade. Each round then dims to 0.5 in one second and returns in the next.
    tween::kill(*tips);
    if (auto* t = tips->get<engine::Text>()) t->setAlpha(1);
    auto s = tween::sequence();
    s.append(tween::fadeTo(*tips, 0.5f, 1));
    s.append(tween::fadeTo(*tips, 1, 1));
    s.setLoops(-1);
    s.setTarget(*tips);
    // The armed prop's hint, by game: game 2's hammer takes the tapped row and the two above it.
    static constexpr const char* kPropTips[2][3] = {{"TXT_NO_50039", "TXT_NO_50040", "TXT_NO_50041"},
                                                    {"TXT_NO_50039", "TXT_NO_72001", "TXT_NO_50041"}};
    const int game = GM::GetInstance().GameId();
    // Stays 0 outside games 1 and 2 or without a model, and the range check then skips the table,
    // so both indices stay within it. Game 2 with prop 2 reads kPropTips[1][1], "TXT_NO_72001".
    int prop = 0;
    if (game == 1) {
        if (M001* model = M001::GetInstance()) prop = model->m_curPropId;
    } else if (game == 2) {
        if (M002* model = M002::GetInstance()) prop = model->m_curPropId;
    }
    if (prop >= 1 && prop <= 3)
        if (auto* lc = tips->get<LanguageComponent>()) lc->SetText(kPropTips[game - 1][prop - 1]);
}

}  // namespace td
