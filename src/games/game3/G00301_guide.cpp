// The guide hand of the first checkpoint: it traces the current step's line
// from end point to end point, again and again, carrying that line's symbol.
#include "games/game3/G00301.h"

#include <array>
#include <string>
#include <vector>

#include "engine/scene/Image.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"
#include "games/game3/M00301.h"
#include "ui/Theme.h"

namespace td {

namespace tween = engine::tween;

namespace {

struct Leg {
    int cell;
    float seconds;
};

struct HandRoute {
    int start;
    std::vector<Leg> legs;
};

// The hand rests on the last cell for this long before the route starts over.
constexpr float kRest = 0.2f;

const HandRoute* routeOf(int step) {
    static const std::array<HandRoute, 4> routes{{
        {19, {{24, 0.4f}, {20, 1.4f}, {15, 0.3f}}},
        {16, {{6, 0.5f}, {8, 0.5f}}},
        {13, {{14, 0.4f}, {4, 0.8f}, {0, 1.3f}, {10, 0.6f}}},
        {12, {{17, 0.4f}, {18, 0.5f}}},
    }};
    return step >= 0 && step < 4 ? &routes[step] : nullptr;
}

}  // namespace

void G00301::PlayHandAnimation(int idx) {
    StopHandAnimation();
    const HandRoute* route = routeOf(idx);
    engine::Node* hand = guide_finger.get();
    if (!route || !hand) return;
    hand->setActive(true);
    hand->setAsLastSibling();
    if (engine::Node* tips = m_guide_tips.get()) tips->setActive(true);

    // The badge shows the symbol of the colour whose line the hand traces.
    const auto& config = m_model->m_node_config;
    const int colour = route->start < static_cast<int>(config.size()) ? config[route->start].first : 0;
    const auto& lines = Palette::get().game3Lines;
    if (engine::Node* badge = guide_target.get(); badge && colour > 0 && colour < static_cast<int>(lines.size())) {
        if (auto* disc = badge->get<engine::Image>()) disc->setColor(toColor(lines[colour].color));
        if (engine::Node* sym = badge->find("img_symbol"))
            if (auto* img = sym->get<engine::Image>()) img->setSprite("g3_sym_" + lines[colour].symbol);
    }

    const engine::NodeHandle handH = hand->handle();
    const engine::Vec2 start = GetBlockPosition(route->start);
    auto s = tween::sequence();
    s.appendCallback([handH, start] {
        if (engine::Node* h = handH.get()) h->setPosition(start);
    });
    for (const Leg& leg : route->legs) s.append(tween::moveTo(*hand, GetBlockPosition(leg.cell), leg.seconds));
    s.append(tween::moveTo(*hand, GetBlockPosition(route->legs.back().cell), kRest));
    s.setLoops(-1);
    s.setTarget(*hand);
}

void G00301::StopHandAnimation() {
    if (engine::Node* hand = guide_finger.get()) {
        tween::kill(*hand);
        hand->setActive(false);
    }
    if (engine::Node* tips = m_guide_tips.get()) tips->setActive(false);
}

}  // namespace td
