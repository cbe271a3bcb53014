/*
 * Runs the selection page: start builds the chapter list and the checkpoint grid, then subscribes
 * to the model's clicks and to global events. A chapter click fills and shows the grid, and a
 * checkpoint click starts the game and hides the page. UpdateCheckPoint is the shared refresh: it
 * reloads the scores, refills the grid, rebinds the chapter items and sets the title. Each frame
 * update handles the back key, rebinds items after a scroll and watches for a new day.
 */
#include "games/game3/G003.h"

#include <algorithm>
#include <cmath>

#include "Configs/Configs.h"
#include "GameManager/GM.h"
#include "GameManager/GlobalEventHandle.h"
#include "GameManager/StoreText.h"
#include "GameManager/TaskData.h"
#include "Utils/LanguageComponent.h"
#include "engine/res/Prefabs.h"
#include "engine/scene/Node.h"
#include "engine/scene/ScrollView.h"
#include "engine/store/KeyValueStore.h"
#include "games/game3/G00300.h"
#include "games/game3/G00305.h"
#include "games/game3/G00306.h"
#include "games/game3/M003.h"
#include "platform/AdsManager.h"
#include "ui/TipAnimations.h"
#include "ui/Utils.h"

namespace td {

namespace {

constexpr const char* kListTitle = "TXT_NO_73006";
constexpr const char* kDailyTitle = "TXT_NO_73009";

// Gives a list's content its height and shows its top.
void fitContent(const engine::NodeHandle& view, const engine::NodeHandle& content, float height) {
    if (engine::Node* c = content.get()) c->setSize({c->size().x, height});
    if (auto* sv = view.get<engine::ScrollView>()) sv->setNormalizedPosition({0, 1});
}

}  // namespace

// Defined here, where M003 is a complete type, because the header only declares it and unique_ptr
// needs the full type to delete it.
G003::G003() = default;
G003::~G003() = default;

void G003::awake() {
    // A model made elsewhere is used as it is; otherwise the page makes one and keeps it alive.
    // This has to happen in awake, because start looks the instance up.
    if (!M003::GetInstance()) {
        ownModel_ = std::make_unique<M003>();
        ownModel_->Start();
    }
}

void G003::start() {
    m_model = M003::GetInstance();
    if (!m_model) return;
    InitUI();
    InitEvent();
    // Set last, so that an onEnable coming before start has finished does not touch a page that is
    // not set up.
    started_ = true;
}

void G003::onEnable() {
    if (!started_) return;
    PlayAdsTipAni();
    ShowDailyEntry();  // back from a daily puzzle, the entry shows it solved
}

void G003::onDisable() { StopAdsTipsAni(); }

void G003::onDestroy() {
    // Null when start found no model. The handlers capture this page, so they must be gone before
    // it is.
    if (m_model) {
        m_model->DoClickLvHandler.removeAll(this);
        m_model->DoClickCheckPointHandler.removeAll(this);
    }
    GlobalEventHandle::AdsHandle.remove(adsToken_);
    GlobalEventHandle::DoRefreshCheckPoint.remove(refreshToken_);
}

void G003::update(float) {
    Utils::BackListener(node(), [this] { OnClickReturn(); });
    BindRows();
    // The daily puzzle turns to the next day at local midnight.
    if (StoreText::Now().dayNumber() != shownDay_) {
        ShowDailyEntry();
        if (G00306* daily = Daily(); daily && daily->node().activeSelf()) daily->Refresh();
    }
}

G00305* G003::ChapterAt(std::size_t i) const { return i < m_lvs.size() ? m_lvs[i].get<G00305>() : nullptr; }

G00300* G003::CheckPointAt(std::size_t i) const {
    return i < m_checkPoints.size() ? m_checkPoints[i].get<G00300>() : nullptr;
}

void G003::InitUI() {
    PlayAdsTipAni();
    // InitLv refreshes the daily entry and UpdateCheckPoint binds the chapter items, so the three
    // calls keep this order.
    InitDaily();
    InitLv();
    UpdateCheckPoint(kFirstChapter);
    if (engine::Node* grid = ScrollView.get()) grid->setActive(false);
    if (engine::Node* list = ScrollViewLv.get()) list->setActive(true);
    ShowTitle();
}

void G003::InitEvent() {
    m_model->DoClickLvHandler.add(this, 0, [this](G00305* btn) { DoClickLv(btn); });
    m_model->DoClickCheckPointHandler.add(this, 0, [this](G00300* btn) { DoClickCheckPoint(btn); });
    adsToken_ = GlobalEventHandle::AdsHandle.add(
        [this](const std::string& timer, bool isWatch) { OnRefreshAdsTimer(timer, isWatch); });
    refreshToken_ = GlobalEventHandle::DoRefreshCheckPoint.add([this](int lv) { UpdateCheckPoint(lv); });
}

// ---- the chapter list: items for the rows in sight, bound again to other
// chapters as the list scrolls

void G003::InitLv() {
    engine::Node* box = gamebox_LV.get();
    if (!box) return;
    const int items = std::min(m_model->GetLvCount(), kListItems);
    for (int i = 0; i < items; ++i) {
        engine::Node* n = engine::Prefabs::instantiate(G00305::kPrefab, *box);
        // A failed item is left out of both lists, which keeps m_lvs and itemRows_ at matching
        // indexes.
        if (!n || !n->get<G00305>()) continue;
        n->setActive(true);
        m_lvs.push_back(n->handle());
        itemRows_.push_back(-1);
    }
    ShowDailyEntry();
}

void G003::UpdateLv() {
    // Every item shows its chapter's progress again.
    std::fill(itemRows_.begin(), itemRows_.end(), -1);
    // Without this, BindRows would return early when the list has not moved, and the items would
    // keep showing old progress.
    boundScroll_.reset();
    BindRows();
}

float G003::ChaptersTop() const { return kListTop + (dailyShown_ ? static_cast<float>(M003::LV_CELL_HEIGHT) : 0); }

void G003::BindRows() {
    engine::Node* box = gamebox_LV.get();
    engine::Node* view = ScrollViewLv.get();
    if (!box || !view || m_lvs.empty()) return;
    // How far the list is scrolled down from its top.
    const float scrolled = box->position().y - view->size().y / 2;
    if (boundScroll_ && *boundScroll_ == scrolled) return;
    boundScroll_ = scrolled;
    const int count = m_model->GetLvCount();
    const int items = static_cast<int>(m_lvs.size());
    // The window of rows stops at the last chapter: with 30 chapters and 10 items, first goes no
    // higher than 20.
    const int first = std::clamp(static_cast<int>(std::floor((scrolled - ChaptersTop()) / M003::LV_CELL_HEIGHT)), 0,
                                 std::max(0, count - items));
    // With 10 items and first at 3, item 2 gets row 3 + (2 - 3 + 10) % 10 = 12, while item 3 keeps
    // row 3. Scrolling by one row thus rebinds a single item.
    for (int k = 0; k < items; ++k) {
        // Each row keeps its item while it stays in sight: item k holds the rows k, k + items, ...
        const int row = first + (k - first % items + items) % items;
        G00305* item = ChapterAt(k);
        if (!item || itemRows_[k] == row) continue;
        itemRows_[k] = row;
        BindChapter(*item, row);
    }
}

void G003::BindChapter(G00305& item, int row) {
    // The row is not checked here; it stays below the chapter count because InitLv makes no more
    // items than chapters and BindRows clamps first.
    const TG003& chapter = *(m_model->m_config_G003->begin() + row);
    engine::Node& n = item.node();
    n.setName("chapter_" + std::to_string(chapter.ID));
    n.setPosition({0, -(static_cast<float>(row) + 0.5f) * M003::LV_CELL_HEIGHT - ChaptersTop()});
    item.Init(chapter.ID, chapter.Star, 0, chapter.Count, chapter.Lang);
    // No score entry gives -1, a locked chapter; 0 is an unlocked chapter with nothing solved yet.
    const auto found = m_model->m_lv_score.find(std::to_string(chapter.ID));
    const int r = found == m_model->m_lv_score.end() ? -1 : found->second;
    item.SetIsUnLock(r != -1);
    const std::vector<std::string>& keys = m_model->GetcheckPointByLv(chapter.ID);
    const std::string record = std::to_string(r);
    // The record is the ID of the last solved checkpoint, and its place among the keys is the
    // progress: the third of 12 gives label 3 and 0.25. A record that matches no key leaves the
    // item as Init set it.
    for (std::size_t k = 0; k < keys.size(); ++k) {
        if (keys[k] != record) continue;
        item.SetLabel(static_cast<int>(k) + 1);
        item.SetProgress(static_cast<float>(k + 1) / static_cast<float>(keys.size()));
        break;
    }
}

// ---- the checkpoint grid

void G003::UpdateCheckPoint(int lv) {
    gridChapter_ = lv;
    m_model->LoadScore();
    // Hide the whole pool first: a chapter with fewer checkpoints than the one before uses just
    // its front part.
    for (std::size_t i = 0; i < m_checkPoints.size(); ++i)
        if (engine::Node* n = m_checkPoints[i].get()) n->setActive(false);
    const std::vector<std::string> keys = m_model->GetcheckPointByLv(lv);
    engine::Node* box = gamebox.get();
    if (!keys.empty() && box) {
        fitContent(ScrollView, gamebox, static_cast<float>(m_model->GetGameBoxHeightEx(lv) + 280));
        const auto found = m_model->m_lv_score.find(std::to_string(lv));
        const int r = found == m_model->m_lv_score.end() ? -1 : found->second;
        for (std::size_t i = 0; i < keys.size(); ++i) {
            if (i >= m_checkPoints.size()) {
                engine::Node* n = engine::Prefabs::instantiate(G00300::kPrefab, *box);
                // Stop rather than skip, since later buttons would no longer sit at the index of
                // their key.
                if (!n) break;
                m_checkPoints.push_back(n->handle());
            }
            engine::Node* n = m_checkPoints[i].get();
            G00300* button = CheckPointAt(i);
            if (!n || !button) continue;
            const int idx = static_cast<int>(i);
            n->setName("checkpoint_" + keys[i]);
            // CHECK_POINT_ROW is used as the number of columns. Subtracting half of the last
            // column's index centres the grid: five columns would sit at -2 to 2 cell widths.
            n->setPosition({(static_cast<float>(M003::GetCol(idx)) - (M003::CHECK_POINT_ROW - 1) / 2.0f) *
                                M003::CHECK_POINT_CELL_WIDTH,
                            -(static_cast<float>(M003::GetRow(idx)) + 0.5f) * M003::CHECK_POINT_CELL_HEIGHT - kListTop});
            n->setActive(true);
            const TG00301* point = m_model->m_config_G00301->find(keys[i]);
            // With record 12, checkpoint 12 is solved, 13 is open and 14 is locked. This relies on
            // consecutive IDs within a chapter.
            button->activity = point && point->ID <= r + 1;
            button->solved = point && r > 0 && point->ID <= r;
            // Comes after the two flags, because Init redraws the button from them.
            button->Init(idx + 1, idx, keys[i]);
        }
        // In an unlocked chapter with record 0 the test above opens nothing beyond ID 1, so a
        // chapter whose IDs start higher needs its first button opened here.
        if (r == 0)
            if (G00300* first = CheckPointAt(0)) first->SetCheckpointStatus(true);
    }
    UpdateLv();
    ShowTitle();
}

void G003::DoClickLv(G00305* btn) {
    if (!btn) return;
    // The grid must be active before UpdateCheckPoint, which ends in ShowTitle and picks the title
    // by what is visible.
    if (engine::Node* grid = ScrollView.get()) grid->setActive(true);
    if (engine::Node* list = ScrollViewLv.get()) list->setActive(false);
    UpdateCheckPoint(btn->m_id);
}

void G003::DoClickCheckPoint(G00300* btn) {
    if (!btn) return;
    m_model->StartNewGame(btn->key);
    node().setActive(false);
}

void G003::OnClickReturn() {
    // Back closes one level at a time: the daily month, then the grid, and from the chapter list
    // the page itself.
    if (G00306* daily = Daily(); daily && daily->node().activeSelf()) {
        ShowDaily(false);
        return;
    }
    engine::Node* grid = ScrollView.get();
    if (grid && grid->activeSelf()) {
        grid->setActive(false);
        if (engine::Node* list = ScrollViewLv.get()) list->setActive(true);
        ShowTitle();
        return;
    }
    GlobalEventHandle::EmitClickPageButtonHandle("main", 0);
}

// The grid is titled with the chapter it shows, whichever refresh filled it
// last; the chapter list with its own title.
void G003::FitList(float height) { fitContent(ScrollViewLv, gamebox_LV, height); }

void G003::ShowTitle() {
    auto* lc = txt_title.get<LanguageComponent>();
    if (!lc) return;
    const engine::Node* grid = ScrollView.get();
    const TG003* chapter = grid && grid->activeSelf() ? Configs::TG003.find(gridChapter_) : nullptr;
    const G00306* daily = Daily();
    // A label not started yet shows the key when it starts.
    lc->SetText(daily && daily->node().activeSelf() ? kDailyTitle : chapter ? chapter->Lang : kListTitle);
}

// ---- the video button

void G003::OnClickAds() {
    if (!AdsManager::instance) return;
    // The callback captures nothing, so it can still pay after this page is gone.
    AdsManager::instance->ShowVideo([] {
        auto batch = StoreText::Batch();  // the reward and the task it counts for
        GM::GetInstance().AddDiamond(kVideoDiamonds, true);
        TaskData::GetInstance().Add(100105, 1, true);
    });
}

void G003::OnRefreshAdsTimer(const std::string&, bool) { PlayAdsTipAni(); }

void G003::PlayAdsTipAni() {
    // Stopping first keeps repeated calls, from enabling or from the ads timer, from stacking
    // animations.
    StopAdsTipsAni();
    if (engine::Node* video = m_video.get()) TipAnimations::PlayVideoTip(*video, *video);
}

void G003::StopAdsTipsAni() {
    if (engine::Node* video = m_video.get()) TipAnimations::StopVideoTip(*video, *video);
}

}  // namespace td
