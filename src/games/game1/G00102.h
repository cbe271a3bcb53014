#pragma once
// The game-1 result dialog: score and record; continue the same board for a
// doubling diamond price or a video; share (a daily reward); home; again.
#include "engine/scene/Behaviour.h"
#include "engine/scene/NodeHandle.h"

namespace td {

class G00102 : public engine::Behaviour {
public:
    static constexpr const char* kPrefab = "Prefabs/G00102";

    void start() override;
    void Load(int score, int maxScore);
    void OnClickDiamond();
    void OnClickAds();
    void OnClickHome();
    void OnClickAgain();
    void OnClickShare();

    // Creates the dialog from the model's score and record and opens it.
    static void Open();

    engine::NodeHandle m_txt_score_value;
    engine::NodeHandle m_txt_record_value;
    engine::NodeHandle m_txt_needGEM;
    engine::NodeHandle m_img_circle;
    engine::NodeHandle m_txt_tips;
    engine::NodeHandle m_tips_component;
    engine::NodeHandle m_tips_content;
    double m_needGEM = 100;
    int gameID = 1;

private:
    void Continue();
};

}  // namespace td
