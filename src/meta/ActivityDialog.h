#pragma once
// The popup that shows the diamonds a sign-in day has just paid, over a
// slowly turning burst of rays.
#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/NodeHandle.h"

namespace td {

class ActivityDialog final : public engine::Behaviour {
public:
    void Load(int day);
    void OnClickButton();
    void PlayAni();

    engine::NodeHandle m_txt_awards;
    engine::NodeHandle m_txt_day;
    engine::NodeHandle m_img_circle;
    std::vector<std::string> m_languages;  // the day's name key, day 1 first
};

}  // namespace td
