/*
 * Switches between the list of games and the game being played, and keeps the records on the list
 * up to date. Init picks the face and hands a resumable saved game to LoadGame, which keeps one
 * screen per game id in m_gameDict and reuses it. Records and scores refresh through hub listeners
 * that InitEvent adds and onDestroy removes. Back presses are polled in update and lead to the
 * exit question or to the running game's own return handler. ShowFace has to precede LoadGame,
 * whose animations and video button depend on which face is active.
 */
#include "shell/GameList.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "Configs/Configs.h"
#include "GameManager/AchiveData.h"
#include "GameManager/AudioManager.h"
#include "GameManager/Constant.h"
#include "GameManager/GM.h"
#include "GameManager/GlobalEventHandle.h"
#include "engine/res/Prefabs.h"
#include "engine/scene/Node.h"
#include "engine/scene/Text.h"
#include "engine/tween/Tween.h"
#include "games/game1/G00101.h"
#include "games/game1/M001.h"
#include "games/game2/IG00201.h"
#include "games/game2/M002.h"
#include "games/game3/M00301.h"
#include "platform/VideoReward.h"
#include "shell/PageView.h"
#include "ui/TipAnimations.h"
#include "ui/Utils.h"

namespace td {
namespace {

namespace tween = engine::tween;
using engine::NodeHandle;

struct ScreenRow {
    int id;
    const char* path;
};
// The ids are the ones GM saves as the current game and the keys of m_gameDict.
constexpr std::array<ScreenRow, 3> kScreens{{{1, "Prefabs/G001"}, {2, "Prefabs/G002"}, {3, "Prefabs/G00301"}}};

void setText(const NodeHandle& h, const std::string& s) {
    if (engine::Node* n = h.get())
        if (auto* t = n->getInChildren<engine::Text>()) t->setText(s);
}

// A decimal string as the player reads numbers (12,345); other text as it is.
std::string readable(const std::string& s) {
    long long v = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // The whole string must be a number: "12a" stops at the a, and an empty or overflowing string
    // sets ec, so each comes back unchanged.
    return ec == std::errc() && end == s.data() + s.size() ? Utils::FormatNumber(v) : s;
}

// A game-2 record holder shows its tile view, or its plain text where the
// tile resource is missing.
void showGame2Record(const NodeHandle& holder, int number) {
    engine::Node* n = holder.get();
    if (!n) return;
    if (auto* tile = n->getInChildren<IG00201>()) {
        tile->Init(number, 0);
        // Init puts the tile on a board cell at full size: back into its holder.
        if (auto* view = dynamic_cast<engine::Behaviour*>(tile)) {
            engine::Node& v = view->node();
            v.setPosition({0, 0});
            // Fits the tile to the holder's width: a 90 wide holder and a 150 wide tile give 0.6.
            // The max keeps a tile of width 0 from dividing by zero.
            v.setScale(n->size().x / std::max(v.size().x, 1.0f));
        }
        return;
    }
    setText(holder, std::to_string(number));
}

// A checkpoint chosen on its page starts afresh; the saved run resumes with its lines.
void StartGame3(M00301& model, int checkpoint, bool chosen) {
    if (chosen) model.StartNewGame(checkpoint);
    else model.ResumeGame(checkpoint);
}

}  // namespace

std::string GameList::GameScreenPath(int id) {
    for (const ScreenRow& s : kScreens)
        if (s.id == id) return s.path;
    return {};
}

// The id needs both a row in kScreens and a registered resource, so a game whose screen is absent
// from the build counts as having none.
bool GameList::HasScreen(int id) {
    const std::string path = GameScreenPath(id);
    return !path.empty() && engine::Prefabs::has(path);
}

int GameList::ResumableGame() {
    const GM& gm = GM::GetInstance();
    const int id = gm.GetSavedGameID();
    // Returning 0 makes Init show the list, so a saved id that has no screen is treated like no
    // saved run.
    if (id == 0 || !HasScreen(id)) return 0;
    // A game-3 run is its checkpoint: one the table does not know cannot be shown.
    if (id == 3 && !M00301::BoardRecord(gm.GetScore(3))) return 0;
    return id;
}

PageView* GameList::Carousel() const { return m_view.get<PageView>(); }

// Null both for a game not opened yet and for a screen whose node has since gone; LoadGame then
// builds a new one and overwrites the entry.
engine::Node* GameList::GameScreen(int id) const {
    auto it = m_gameDict.find(id);
    return it == m_gameDict.end() ? nullptr : it->second.get();
}

void GameList::start() {
    if (engine::Node* n = m_node002.get()) m_savePage2Block = n->position();
    Init();
    PlayRecordAni();
    InitEvent();
    GM& gm = GM::GetInstance();
    if (gm.isFirstGame()) {
        gm.SetFristGame();
        // The first drag of the carousel ends the finger hint; OnClickArrow ends it too.
        if (PageView* view = Carousel()) view->OnDragHandle = guard([this] { StopGuideAni(); });
        PlayGuideAni();
    }
    // Set last, so that an onEnable before start does nothing; later ones restart the wobble.
    started_ = true;
}

void GameList::onEnable() {
    if (started_) PlayRecordAni();
}

void GameList::onDestroy() {
    // The home listener was added without an owner, so it has to go by its token; the others go by
    // owner.
    GlobalEventHandle::DoGoHome.remove(homeToken_);
    GlobalEventHandle::OnRefreshAchiveHandle.removeAll(this);
    GlobalEventHandle::OnRefreshMaxScoreHandle.removeAll(this);
    GlobalEventHandle::AdsHandle.removeAll(this);
}

void GameList::InitEvent() {
    homeToken_ = GlobalEventHandle::DoGoHome.add([this] { Init(); });
    GlobalEventHandle::OnRefreshAchiveHandle.add(this, 0, [this](int id) { RefreshRecord(id); });
    GlobalEventHandle::OnRefreshMaxScoreHandle.add(this, 0,
                                                   [this](const std::vector<std::string>& a) { RefreshMaxScore(a); });
    GlobalEventHandle::AdsHandle.add(this, 0, [this](const std::string& t, bool w) { OnRefreshAdsTimer(t, w); });
}

void GameList::update(float) {
    Utils::BackListener(node(), [this] { BackAction(); });
    SyncArrows();
}

void GameList::SyncArrows() {
    const PageView* view = Carousel();
    if (!view) return;
    const int page = view->PageIdx();
    // With 3 pages, page 0 shows only m_img_arrow, page 1 both and page 2 only m_arrow.
    const std::pair<const NodeHandle&, bool> arrows[] = {{m_arrow, page > 0},
                                                         {m_img_arrow, page < view->m_grid.constraintCount - 1}};
    // Runs every frame, so setActive is called only when the state really changes.
    for (const auto& [h, shown] : arrows)
        if (engine::Node* a = h.get(); a && a->activeSelf() != shown) a->setActive(shown);
}

void GameList::OnClickArrow(int step) {
    PageView* view = Carousel();
    if (!view) return;
    StopGuideAni();
    // At either end the clamp gives back the current page: step -1 on page 0 stays 0, and the call
    // ends without scroll or sound.
    const int page = std::clamp(view->PageIdx() + step, 0, view->m_grid.constraintCount - 1);
    if (page == view->PageIdx()) return;
    view->ScrollToPage(page, nullptr, true);
    AudioManager::Play("sound_eff_button");
}

void GameList::BackAction() {
    // Game id 0 means that no game is running, so back asks whether to leave the program.
    if (GM::GetInstance().GameId() == 0) {
        Utils::ShowConfirmOrCancel([] { Utils::ExitGame(); }, nullptr, "TXT_NO_50052", true);
        return;
    }
    OnClickReturn();
}

void GameList::ShowFace(bool game) {
    if (engine::Node* n = gamelist.get()) n->setActive(!game);
    if (engine::Node* n = content.get()) n->setActive(game);
}

// Runs at start and again on each DoGoHome, so it must rebuild the whole view from the stores and
// not rely on what was shown before.
void GameList::Init() {
    const int saved = ResumableGame();
    ShowFace(saved != 0);
    GM& gm = GM::GetInstance();
    // The second argument matters to game 3 alone, whose stored score is its checkpoint. With
    // saved 0 the call only settles the animations and the video button.
    LoadGame(saved, gm.GetScore(3), false);
    RefreshRecord(Constant::CONSATNT_ACHIVE_TYPE_3);
    RefreshRecord(Constant::CONSATNT_ACHIVE_TYPE_6);
    RefreshMaxScore({std::to_string(gm.GetScoreRecord(1)), std::to_string(gm.GetScoreRecord(2)),
                     std::to_string(gm.GetScoreRecord(3))});
}

// value is the checkpoint for game 3 and is unused for the other games. isPageIn means the player
// chose the game on its page: game 3 then starts afresh instead of resuming, and the face zooms
// in.
void GameList::LoadGame(int id, int value, bool isPageIn) {
    PlayRecordAni();
    PlayAdsTipAni();
    engine::Node* face = content.get();
    if (face && face->activeSelf()) ShowTopBtn();
    else HideTopBtn();
    if (id == 0 || !face) return;
    // The screens share one parent, so the others must be hidden before the wanted one is shown.
    for (auto& [gid, h] : m_gameDict)
        if (engine::Node* s = h.get()) s->setActive(false);
    // A kept screen still holds its last run, so games 1 and 2 are told to start a new one,
    // whereas a newly built screen may resume the saved run by itself.
    if (engine::Node* kept = GameScreen(id)) {
        kept->setActive(true);
        switch (id) {
        case 1:
            if (M001* m = M001::GetInstance()) m->StartNewGame();
            break;
        case 2:
            if (M002* m = M002::GetInstance()) m->StartNewGame();
            break;
        case 3:
            if (M00301* m = M00301::GetInstance()) StartGame3(*m, value, isPageIn);
            break;
        default: break;
        }
    } else {
        const std::string path = GameScreenPath(id);
        if (path.empty()) return;
        // A new screen resumes the saved run only when it is its own game's.
        GM& gm = GM::GetInstance();
        if (gm.GetSavedGameID() != id) gm.SetSavedGameID(0);
        engine::Node* screen = engine::Prefabs::instantiate(path, *face);
        if (!screen) return;
        // Below the face's own buttons.
        screen->setAsFirstSibling();
        // Kept by handle, so the entry reads as null once the screen's node is destroyed.
        m_gameDict[id] = screen->handle();
        if (id == 3 && value != 0)
            if (M00301* m = M00301::GetInstance()) StartGame3(*m, value, isPageIn);
    }
    if (isPageIn) PlayGameIn();
}

void GameList::PlayGameIn() {
    engine::Node* face = content.get();
    if (!face) return;
    // A zoom still running would fight the new one over the scale. The new one goes from 0.3 to
    // 1.1 and settles at 1.0 after 0.4 seconds.
    tween::kill(*face);
    face->setScale(0.3f);
    auto s = tween::sequence();
    s.append(tween::scaleTo(*face, 1.1f, 0.3f).ease(engine::Ease::OutQuad));
    s.append(tween::scaleTo(*face, 1.0f, 0.1f).ease(engine::Ease::OutQuad));
    s.setTarget(*face);
}

void GameList::OnClickReturn() {
    switch (GM::GetInstance().GameId()) {
    case 0:
        HideTopBtn();
        // The DoGoHome listener runs Init, which chooses the face again.
        GlobalEventHandle::EmitDoGoHome();
        GlobalEventHandle::EmitClickPageButtonHandle("main", 0);
        break;
    case 1:
        // The handler may be unset, in which case the press does nothing. The game decides how to
        // leave and gets this object to work on.
        if (M001* m = M001::GetInstance(); m && m->OnClickReturnHandle) m->OnClickReturnHandle(*this);
        break;
    case 2:
        if (M002* m = M002::GetInstance(); m && m->OnClickReturnHandle) m->OnClickReturnHandle(*this);
        break;
    case 3:
        if (M00301* m = M00301::GetInstance(); m && m->OnClickReturnHandle) m->OnClickReturnHandle(*this);
        break;
    default: break;
    }
}

void GameList::OnClickAds() { VideoReward::Show(kVideoDiamonds); }

void GameList::HideTopBtn() {
    if (engine::Node* n = m_video.get()) n->setActive(false);
}

void GameList::ShowTopBtn() {
    if (engine::Node* n = m_video.get()) n->setActive(true);
}

void GameList::RefreshRecord(int id) {
    AchiveData& achive = AchiveData::GetInstance();
    // Type 3 holds the game 1 record and type 6 the game 2 record; other ids that arrive through
    // the event are ignored.
    if (id == Constant::CONSATNT_ACHIVE_TYPE_3) {
        // The floor gives a new player with no record a presentable block instead of an empty
        // value.
        const int record = std::max(achive.Get(id).value, kMinRecord1);
        if (engine::Node* n = m_maxNumber01.get())
            if (auto* block = n->getInChildren<G00101>()) block->setNum(record);
    } else if (id == Constant::CONSATNT_ACHIVE_TYPE_6) {
        m_record_number = std::max(achive.Get(id).value, kMinRecord2);
        showGame2Record(m_maxNumber02, m_record_number);
        showGame2Record(m_maxNumber03, m_record_number);
    }
}

void GameList::RefreshMaxScore(const std::vector<std::string>& array) {
    // The entries are the records of games 1, 2 and 3 in that order; a shorter list changes
    // nothing.
    if (array.size() < 3) return;
    setText(m_txt_maxScore01, readable(array[0]));
    setText(m_txt_maxScore02, readable(array[1]));
    // The level of the highest board won, out of every board the chapters
    // hold. With none won (record 0) the checkpoint table stays unread.
    const TG00301* row = array[2] == "0" ? nullptr : Configs::Checkpoints().find(array[2]);
    int boards = 0;
    for (const TG003& chapter : Configs::TG003) boards += chapter.Count;
    // Chapters of 10 and 20 boards with a row of level 12 read "12/30"; without a row it reads
    // "0/30".
    setText(m_txt_maxScore03, std::to_string(row ? row->Level : 0) + "/" + std::to_string(boards));
}

void GameList::PlayRecordAni() {
    engine::Node* wobble = m_node001.get();
    if (wobble) tween::kill(*wobble);
    if (engine::Node* n = m_node002.get()) tween::kill(*n);
    engine::Node* list = gamelist.get();
    // The old tweens are already stopped here, so calling this while the list is hidden serves to
    // end the wobble.
    if (!wobble || !list || !list->activeSelf()) return;
    // A stopped wobble may leave the node tilted, and the relative turns below would then swing
    // around that angle.
    wobble->setRotation(0);
    auto s = tween::sequence();
    // The turns of 5, -10 and 5 degrees add up to 0, so the 2 second loop does not drift.
    s.append(tween::rotateBy(*wobble, 5, 0.5f).ease(engine::Ease::Linear));
    s.append(tween::rotateBy(*wobble, -10, 1).ease(engine::Ease::Linear));
    s.append(tween::rotateBy(*wobble, 5, 0.5f).ease(engine::Ease::Linear));
    s.setLoops(-1);
    s.setTarget(*wobble);
}

void GameList::StopAdsTipsAni() {
    engine::Node* video = m_video.get();
    engine::Node* icon = video ? video->find("icon") : nullptr;
    if (icon) TipAnimations::StopVideoTip(*icon, *video);
}

void GameList::PlayAdsTipAni() {
    // Stopping first keeps repeated calls from stacking animations on the same icon.
    StopAdsTipsAni();
    engine::Node* video = m_video.get();
    engine::Node* icon = video ? video->find("icon") : nullptr;
    if (icon) TipAnimations::PlayVideoTip(*icon, *video);
}

// Both arguments are ignored: the event serves only as a signal to restart the tip while a game is
// shown.
void GameList::OnRefreshAdsTimer(const std::string&, bool) {
    engine::Node* face = content.get();
    if (face && face->activeSelf()) PlayAdsTipAni();
}

void GameList::PlayGuideAni() {
    engine::Node* finger = m_img_finger.get();
    if (!finger) return;
    // The position is read before the tween is stopped, so the finger must be at rest when this is
    // called.
    m_fingerHome = finger->position();
    tween::kill(*finger);
    const engine::Vec2 home = m_fingerHome;
    const NodeHandle h = finger->handle();
    auto s = tween::sequence();
    s.append(tween::moveTo(*finger, home + engine::Vec2{200, 0}, 1.5f));
    // Each loop slides 200 to the right in 1.5 seconds and then jumps home. The handle is captured
    // because the node may be gone when the callback runs.
    s.appendCallback([h, home] {
        if (engine::Node* f = h.get()) f->setPosition(home);
    });
    s.setLoops(-1);
    s.setTarget(*finger);
    finger->setActive(true);
}

// Also called when no hint is playing; it then just leaves the finger hidden.
void GameList::StopGuideAni() {
    engine::Node* finger = m_img_finger.get();
    if (!finger) return;
    tween::kill(*finger);
    finger->setActive(false);
}

}  // namespace td
