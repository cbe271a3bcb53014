#pragma once
// The game-2 result dialog: score and record; continue the same board for a
// video; share (a daily reward); home; again.
#include "engine/scene/NodeHandle.h"
#include "games/common/LostGames.h"
#include "games/common/ResultDialog.h"

namespace td {

class G00203 : public ResultDialog {
public:
    static constexpr const char* kPrefab = "Prefabs/G00203";

    G00203() : ResultDialog(2) {}
    void start() override;
    void OnClickAds();
    void OnClickAgain();

    // Creates the dialog from the model's score and record and opens it.
    static void Open();
    // What the continue window and the lost board need of this game (this
    // dialog among it), for its registration.
    static LostGame Lost();

    engine::NodeHandle m_btn_again;
    engine::NodeHandle m_btn_main;

private:
    SavedRun* Run() const override;
};

}  // namespace td
