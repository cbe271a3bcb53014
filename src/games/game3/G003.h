#pragma once
// The game-3 selection page: a scrolling list of chapters and, once one is
// chosen, a scrolling grid of its checkpoints. The items are built once and
// reused (the grid's buttons between chapters), so scrolling only moves them.
// A video button pays diamonds. The page owns the chapter model while no
// other holds it.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/NodeHandle.h"

namespace td {

class G00300;
class G00305;
class M003;

class G003 : public engine::Behaviour {
public:
    static constexpr const char* kPrefab = "Prefabs/G003";
    static constexpr int kFirstChapter = 301;
    static constexpr int kVideoDiamonds = 240;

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
    M003* m_model = nullptr;
    std::vector<engine::NodeHandle> m_lvs;          // G00305, one per chapter
    std::vector<engine::NodeHandle> m_checkPoints;  // G00300, reused between chapters

private:
    void ShowTitle();

    std::unique_ptr<M003> ownModel_;
    engine::EventToken adsToken_ = 0;
    engine::EventToken refreshToken_ = 0;
    bool started_ = false;
    int gridChapter_ = kFirstChapter;  // the chapter the checkpoint grid shows
};

}  // namespace td
