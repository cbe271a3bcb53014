#pragma once
// The game-1 result dialog: score and record; continue the same board for a
// doubling diamond price or a video; share (a daily reward); home; again.
#include "engine/scene/NodeHandle.h"
#include "games/common/LostGames.h"
#include "games/common/ResultDialog.h"

namespace td {

class G00102 : public ResultDialog {
public:
    static constexpr const char* kPrefab = "Prefabs/G00102";

    G00102() : ResultDialog(1) {}
    void start() override;
    void OnClickDiamond();
    void OnClickAds();
    void OnClickAgain();

    // Creates the dialog from the model's score and record and opens it.
    static void Open();
    // What the continue window and the lost board need of this game (this
    // dialog among it), for its registration.
    static LostGame Lost();

    engine::NodeHandle m_txt_needGEM;
    engine::NodeHandle m_img_circle;
    engine::NodeHandle m_txt_tips;
    engine::NodeHandle m_tips_component;
    engine::NodeHandle m_tips_content;
    double m_needGEM = 100;

private:
    SavedRun* Run() const override;
    void Continue();
};

}  // namespace td
