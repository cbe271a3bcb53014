#pragma once
// The main screen: the top bar (level, experience, diamonds), the content
// area that shows one page at a time (the game list is the home page "main";
// the others are built from their resources on first use), the buttons that
// slide out while another page or a game is shown, the free-diamonds video,
// settings, mail and social links, the level-up dialog, the overlay shown
// while a prop is aimed, the flying gems, and its own short splash.
//
// Pages fill the whole 720 x 1280 design space; the top bar shows only above
// the list face of the home page (a game or another page brings its own).
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Geometry.h"
#include "engine/scene/NodeHandle.h"
#include "shell/PageTable.h"

namespace td {

class GameList;
class PageView;
struct JavaMassage;

class MainScene : public engine::Behaviour {
public:
    static constexpr const char* kPrefab = "Prefabs/MainScene";
    static constexpr int CoinAward_AD = 240;
    // The splash covers a resumed game's page, whose return button and pop-ups
    // draw on layers of their own; the shell's effects and dialogs stay above.
    static constexpr int kSplashLayer = 40;
    static constexpr const char* kGemPrefab = "Prefabs/effect/eff_gem";
    static constexpr const char* kLevelUpEffect = "Prefabs/effect/eff_levelup";
    static constexpr const char* kLevelUpDialog = "Prefabs/LevelUp";
    // The shop page learns how it was opened through this named call ("1": "shop", "2": "shop02").
    static constexpr const char* kShopTypeMessage = "Type";

    static MainScene* GetInstance() { return s_instance; }

    void awake() override;
    void start() override;
    void update(float dt) override;
    void onDestroy() override;

    void OnClickStartGame(int id);
    void onClickBottom(const std::string& type);
    void OnClickSetting();
    void onClickAds();
    void OnClickFacebook();
    void OnClickMail();
    void LoadData();
    void InitUI();
    void InitEvent();
    void DestroyEvent();
    void LoadDiamondUI();
    void LoadExpUI();
    void PlayGEMAni(std::function<void()> callback);
    void PlayGENTipAni();
    void PlayAdsTipAni();
    void StopAdsTipsAni();
    // The level-up dialog of level, with its burst and sound.
    void ShowLevelUp(int level);
    // Levels whose reward still waits (the process died with their dialog
    // open) get their dialog again.
    void OfferLevelRewards();
    void DoPageOutAni();
    void DoPageInAni();
    void HideOther();
    void RunSplash();

    // Event hub handlers.
    void OnGetDiamond(int num, bool isPlayAni);
    void OnConsumeGEM(int num);
    void OnAddExp(bool isLevelUp);
    void OnDoClickBottomButton();
    void OnClickPageButton(const std::string& name, int value);
    void OnDoUseProps(bool isDel, const std::vector<engine::NodeHandle>& objs);
    void OnRefreshAdsTimer(const std::string& timer, bool isWatch);
    void onJavaMassageAction(const JavaMassage& msg);

    GameList* Games() const;
    PageView* Carousel() const;
    const PageTable& Pages() const { return nodes; }

    PageTable nodes;
    std::string curBtnType = PageTable::kHome;
    engine::NodeHandle txt_lv;
    engine::NodeHandle img_exp;
    engine::NodeHandle icon_gem;
    engine::NodeHandle icon_ads;
    engine::NodeHandle txt_diamond;
    engine::NodeHandle panel_cotent;
    engine::NodeHandle panel_handle;
    engine::NodeHandle panel_top;
    engine::NodeHandle panel_maxTop;
    engine::NodeHandle m_btn_more;
    engine::NodeHandle m_btn_achiev, m_btn_task, m_btn_activity, m_btn_start, m_btn_shop, m_btn_skin, m_btn_video;
    engine::NodeHandle m_img_buttons;
    engine::NodeHandle gamelist;
    engine::NodeHandle content;
    engine::NodeHandle gameview;
    engine::NodeHandle gameContral;
    std::map<std::string, engine::Vec2> m_nodesPositions;
    engine::NodeHandle m_splash;

private:
    // The four elements that slide away, with the offset of their hidden place.
    struct Mover {
        const char* name;
        engine::NodeHandle MainScene::*field;
        engine::Vec2 hidden;
    };
    static const std::vector<Mover>& Movers();
    // Runs fn on each element that slides, its animations stopped, with its home and hidden offset.
    void EachMover(const std::function<void(engine::Node&, engine::Vec2 home, engine::Vec2 hidden)>& fn);
    void SyncTopBar();
    void OnAppPause();
    void OnAppResume();

    static inline MainScene* s_instance = nullptr;
    int pendingDiamonds_ = 0;
    engine::EventToken pauseToken_ = 0, resumeToken_ = 0, quitToken_ = 0;
};

}  // namespace td
