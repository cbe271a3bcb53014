#include "meta/MetaRows.h"

#include "GameManager/GM.h"
#include "Utils/LanguageComponent.h"
#include "engine/scene/Image.h"
#include "engine/scene/Node.h"
#include "engine/scene/Text.h"

namespace td {

const std::vector<engine::Color>& MetaRows::ColorsOfSkin(const std::vector<engine::Color>& first,
                                                         const std::vector<engine::Color>& second) {
    return GM::GetInstance().SkinID() == 2 ? second : first;
}

void MetaRows::Tint(const engine::NodeHandle& h, const std::vector<engine::Color>& colors, int i) {
    if (i < 0 || i >= static_cast<int>(colors.size())) return;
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

}  // namespace td
