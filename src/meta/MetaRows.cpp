/*
 * Writes state into row nodes through handles. Each basic setter looks up the node and then the
 * component it needs, and does nothing if either is absent, so rows may leave parts out. ShowState
 * and ShowProgress combine these setters, and ShowStatus turns a status code into a colour index
 * and a text key for ShowState.
 */
#include "meta/MetaRows.h"

#include <algorithm>

#include "GameManager/AchiveData.h"
#include "GameManager/TaskData.h"
#include "Utils/LanguageComponent.h"
#include "engine/scene/Image.h"
#include "engine/scene/Node.h"
#include "engine/scene/Text.h"

namespace td {

void MetaRows::Tint(const engine::NodeHandle& h, const std::vector<engine::Color>& colors, int i) {
    if (i < 0 || i >= static_cast<int>(colors.size())) return;
    // The list's own alpha is dropped in favour of the image's, so a faded image stays faded when
    // its state changes.
    if (engine::Node* n = h.get())
        if (auto* img = n->get<engine::Image>()) img->setColor(colors[static_cast<std::size_t>(i)].withAlpha(img->alpha()));
}

void MetaRows::SetText(const engine::NodeHandle& h, const std::string& text) {
    if (engine::Node* n = h.get())
        if (auto* t = n->get<engine::Text>()) t->setText(text);
}

void MetaRows::SetKey(const engine::NodeHandle& h, const std::string& key) {
    if (engine::Node* n = h.get())
        if (auto* lc = n->get<LanguageComponent>()) lc->SetText(key);
}

void MetaRows::SetFill(const engine::NodeHandle& h, float amount) {
    if (engine::Node* n = h.get())
        if (auto* img = n->get<engine::Image>()) img->setFillAmount(amount);
}

void MetaRows::ShowState(const engine::NodeHandle& h, const engine::NodeHandle& label,
                         const std::vector<engine::Color>& colors, int i, const std::string& key) {
    Tint(h, colors, i);
    SetKey(label, key);
}

void MetaRows::ShowProgress(const engine::NodeHandle& bar, const engine::NodeHandle& count, int shown, int value,
                            int target) {
    // 3 of 4 fills 0.75 and 7 of 5 is held at 1. The test on target also keeps a zero target out
    // of the division. The count below is not capped here: it prints shown as given.
    SetFill(bar, target > 0 ? std::min(static_cast<float>(value) / static_cast<float>(target), 1.0f) : 1.0f);
    SetText(count, std::to_string(shown) + "/" + std::to_string(target));
}

// ShowStatus has case labels from TaskData only but also serves achievement chains, so the build
// must stop if the two sets of codes drift apart.
static_assert(TaskData::TASK_STATUS_FINISHING == AchiveData::ACHIVE_STATUS_FINISHING &&
                  TaskData::TASK_STATUS_FINISHED == AchiveData::ACHIVE_STATUS_FINISHED &&
                  TaskData::TASK_STATUS_RECEIVED == AchiveData::ACHIVE_STATUS_RECEIVED,
              "tasks and achievement chains share their status codes");

void MetaRows::ShowStatus(const engine::NodeHandle& button, const engine::NodeHandle& label,
                          const std::vector<engine::Color>& colors, int status, const std::string& inProgressKey) {
    switch (status) {
        case TaskData::TASK_STATUS_FINISHING: ShowState(button, label, colors, 0, inProgressKey); break;
        case TaskData::TASK_STATUS_FINISHED: ShowState(button, label, colors, 1, "TXT_NO_20001"); break;
        case TaskData::TASK_STATUS_RECEIVED: ShowState(button, label, colors, 2, "TXT_NO_20004"); break;
        default: break;
    }
}

}  // namespace td
