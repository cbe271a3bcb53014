#pragma once
// The home page of the main screen. Its list face shows the game carousel
// with each game's record; its game face holds the game screens (built on
// first use and kept), a return button and a free-diamonds video button.
// It resumes a saved game at start, and reads the back key of the home page:
// quit from the list, the running game's return action from a game.
#include <map>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Geometry.h"
#include "engine/scene/NodeHandle.h"

namespace td {

class PageView;

class GameList : public engine::Behaviour {
public:
    static constexpr int kVideoDiamonds = 240;
    static constexpr int kMinRecord1 = 5;   // game-1 record shown at least
    static constexpr int kMinRecord2 = 64;  // game-2 record shown at least
    // The return button draws (and takes touches) above a game's guide layer,
    // so that a player can always pause, and below its pop-ups.
    static constexpr int kReturnLayer = 14;

    // Resource of the screen of a game id ("Prefabs/G001", ...); empty outside the table.
    static std::string GameScreenPath(int id);
    // Whether the game's screen can be built (its resource is registered).
    static bool HasScreen(int id);
    // The saved game that can be shown again, or 0.
    static int ResumableGame();

    void start() override;
    void update(float dt) override;
    void onEnable() override;
    void onDestroy() override;

    void OnClickAds();
    void OnClickReturn();
    // A side arrow: the carousel turns one page that way (step -1 or 1).
    void OnClickArrow(int step);
    void LoadGame(int id, int value, bool isPageIn);
    void HideTopBtn();
    void ShowTopBtn();
    void PlayGuideAni();
    void StopGuideAni();
    void Init();
    void InitEvent();
    void PlayGameIn();
    void RefreshRecord(int id);
    void RefreshMaxScore(const std::vector<std::string>& array);
    void PlayRecordAni();
    void OnRefreshAdsTimer(const std::string& timer, bool isWatch);
    void PlayAdsTipAni();
    void StopAdsTipsAni();

    // Shows the list face (false) or the game face (true).
    void ShowFace(bool game);
    // The screen of a game, if it was built.
    engine::Node* GameScreen(int id) const;

    engine::NodeHandle gamelist;
    engine::NodeHandle content;
    std::map<int, engine::NodeHandle> m_gameDict;
    engine::NodeHandle m_video;
    engine::NodeHandle m_btn_return;
    engine::NodeHandle m_maxNumber01;
    engine::NodeHandle m_maxNumber02;
    engine::NodeHandle m_maxNumber03;
    engine::NodeHandle m_txt_maxScore01;
    engine::NodeHandle m_txt_maxScore02;
    engine::NodeHandle m_txt_maxScore03;
    engine::NodeHandle m_node001;
    engine::NodeHandle m_node002;
    engine::NodeHandle m_arrow;
    engine::NodeHandle m_img_arrow;
    engine::NodeHandle m_img_finger;
    int m_record_number = kMinRecord2;
    engine::Vec2 m_savePage2Block{};
    engine::Vec2 m_fingerHome{};
    engine::NodeHandle m_view;  // the carousel, "list/view"

private:
    PageView* Carousel() const;
    void BackAction();
    // Each side arrow shows while there is a page on its side.
    void SyncArrows();

    engine::EventToken homeToken_ = 0;
    bool started_ = false;
};

}  // namespace td

namespace td {

// Builds the home page "gamelist" under parent: the list face ("list") with
// the carousel of game cards ("list/view") and the game face ("content")
// with its return and video buttons. Returns the page, which carries the
// GameList.
engine::Node& BuildGameListPage(engine::Node& parent);

}  // namespace td
