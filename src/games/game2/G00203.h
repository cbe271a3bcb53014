#pragma once
// The game-2 result dialog: score and record; continue the same board for a
// video; share (a daily reward); home; again.
#include "engine/scene/Behaviour.h"
#include "engine/scene/NodeHandle.h"

namespace td {

class G00203 : public engine::Behaviour {
public:
    static constexpr const char* kPrefab = "Prefabs/G00203";

    void start() override;
    void Load(int score, int maxScore);
    void OnClickAds();
    void OnClickHome();
    void OnClickAgain();
    void OnClickShare();

    // Creates the dialog from the model's score and record and opens it.
    static void Open();

    engine::NodeHandle m_txt_score_value;
    engine::NodeHandle m_txt_record_value;
    engine::NodeHandle m_btn_again;
    engine::NodeHandle m_btn_main;
    int gameID = 2;
};

}  // namespace td
