#pragma once
// The pause window: the score, and home, restart and continue. Its callbacks
// run before it closes.
#include <functional>
#include <string>

#include "engine/scene/Behaviour.h"
#include "engine/scene/NodeHandle.h"

namespace td {

class Pause : public engine::Behaviour {
public:
    void SetScore(int score);
    void SetTitle(const std::string& id);
    void SetValueText(const std::string& text);  // a text in place of the score
    void OnClickHome();
    void OnClickRefresh();
    void OnClickContinue();

    engine::NodeHandle m_lb_title;
    engine::NodeHandle m_lb_score;
    engine::NodeHandle m_lb_score_value;
    engine::NodeHandle m_btn_home;
    engine::NodeHandle m_btn_refresh;
    engine::NodeHandle m_btn_continue;
    std::function<void()> OnClickHomeHandle;
    std::function<void()> OnClickRefreshHandle;
    std::function<void()> OnClickContinueHandle;

private:
    void Close();  // this window, wherever it stands in the stack
};

}  // namespace td
