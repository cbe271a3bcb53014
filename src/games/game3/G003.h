#pragma once
// The game-3 selection page: a scrolling list of chapters and, once one is
// chosen, a scrolling grid of its checkpoints. The items are built once and
// reused (the grid's buttons between chapters), so scrolling only moves them.
// A video button pays diamonds. The page owns the chapter model while no
// other holds it.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/NodeHandle.h"

namespace td {

class G00300;
class G00305;
class G00306;
class M003;

class G003 : public engine::Behaviour {
public:
    static constexpr const char* kPrefab = "Prefabs/G003";
    static constexpr int kFirstChapter = 301;
    static constexpr int kVideoDiamonds = 240;
    static constexpr int kListItems = 10;  // chapter items: the rows in sight and one more
    static constexpr int kListEnd = 220;   // room below the last chapter
    static constexpr float kListTop = 20;  // room above the first row of both lists

    G003();
    ~G003() override;

    void awake() override;
    void start() override;
    void update(float dt) override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

    void InitUI();
    void InitEvent();
    void InitLv();
    void UpdateLv();
    void UpdateCheckPoint(int lv);
    void DoClickLv(G00305* btn);
    void DoClickCheckPoint(G00300* btn);
    void OnClickReturn();
    // The daily puzzle: its entry at the top of the chapter list (today's
    // date and size, what it pays or that it is done) and its month.
    void ShowDailyEntry();
    void OnClickDaily();
    void ShowDaily(bool show);
    G00306* Daily() const;
    void OnClickAds();
    void OnRefreshAdsTimer(const std::string& timer, bool isWatch);
    void PlayAdsTipAni();
    void StopAdsTipsAni();

    G00305* ChapterAt(std::size_t i) const;
    G00300* CheckPointAt(std::size_t i) const;

    engine::NodeHandle ScrollView;
    engine::NodeHandle ScrollViewLv;
    engine::NodeHandle gamebox;
    engine::NodeHandle gamebox_LV;
    engine::NodeHandle m_video;
    engine::NodeHandle txt_title;
    engine::NodeHandle daily_entry;
    engine::NodeHandle txt_daily_date;
    engine::NodeHandle txt_daily_size;
    engine::NodeHandle daily_reward;
    engine::NodeHandle txt_daily_reward;
    engine::NodeHandle img_daily_done;
    M003* m_model = nullptr;
    std::vector<engine::NodeHandle> m_lvs;          // G00305, bound to the chapter rows in sight
    std::vector<engine::NodeHandle> m_checkPoints;  // G00300, reused between chapters

private:
    void ShowTitle();
    void InitDaily();
    void FitList(float height);  // the chapter list's height, shown from its top
    float ChaptersTop() const;  // where the first chapter row begins, below the daily entry
    void BindRows();
    void BindChapter(G00305& item, int row);

    std::unique_ptr<M003> ownModel_;
    engine::EventToken adsToken_ = 0;
    engine::EventToken refreshToken_ = 0;
    bool started_ = false;
    int gridChapter_ = kFirstChapter;  // the chapter the checkpoint grid shows
    std::vector<int> itemRows_;         // the chapter row each item of m_lvs shows, -1 none
    std::optional<float> boundScroll_;  // the list's scroll when its items were last bound
    bool dailyShown_ = false;
    std::int64_t shownDay_ = 0;         // the day the daily entry shows
    engine::NodeHandle daily_;          // G00306
};

}  // namespace td
