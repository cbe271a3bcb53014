#pragma once
// The continue window of a lost board (games 1 and 2): the largest number
// on the board, one way to continue (a rewarded video when one is ready,
// else diamonds), a decline button that comes after 2 s, and a 10 s
// countdown; declining or running out opens the game's result dialog.
#include "engine/scene/Behaviour.h"
#include "engine/scene/NodeHandle.h"

namespace td {

class Finish : public engine::Behaviour {
public:
    static constexpr const char* kPrefab = "Prefabs/finish";

    void awake() override;
    void start() override;
    void onDestroy() override;

    void Load(int gameId, int number);
    void OnClickAds();
    void OnClickCoin();
    void OnClickAgain();
    void ShowFinish();

    int GameID() const { return m_gameID; }
    void GameID(int v) { m_gameID = v; }
    int Number() const { return m_number; }
    void Number(int v) { m_number = v; }

    int m_gameID = 1;
    int m_number = 1;
    int m_type = 1;
    engine::NodeHandle m_g00101;
    engine::NodeHandle m_g00201;
    engine::NodeHandle m_progress;
    engine::NodeHandle m_btn_continue;
    engine::NodeHandle m_btn_coins;
    engine::NodeHandle m_btn_no;

private:
    // Shows the one way to continue (m_type) and hides the decline button.
    void Layout();
    // The same board goes on: refilled incoming numbers, the saved run back.
    void Continue();
    // Closes the dialogs opened above this one (an advert simulator) and
    // then this one, so that only this window's own dialog is ever closed.
    void CloseSelf(const std::function<void()>& then);

    bool closed_ = false;
};

}  // namespace td
