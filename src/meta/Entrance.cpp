/*
 * Hides the rows at their start places and builds one sequence that moves them to the homes
 * remembered from an earlier call.
 */
#include "meta/Entrance.h"

#include "engine/scene/Node.h"

namespace td {

engine::Sequence Entrance::Play(const std::vector<engine::NodeHandle>& rows, const StartOf& startOf) {
    // Homes are read again only when the row count changes.
    if (homes_.size() != rows.size()) {
        homes_.clear();
        for (const engine::NodeHandle& h : rows) homes_.push_back(h.get() ? h.get()->position() : engine::Vec2{});
    }
    auto seq = engine::tween::sequence();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        engine::Node* row = rows[i].get();
        if (!row) continue;
        // An unfinished earlier move would otherwise keep changing the position.
        engine::tween::kill(*row);
        row->setPosition(startOf(homes_[i], *row));
        row->setActive(false);
        engine::NodeHandle h = rows[i];
        seq.insert(static_cast<float>(i) * 0.05f, engine::tween::moveTo(*row, homes_[i], 0.2f).ease(engine::Ease::OutQuad).onStart([h] {
            if (engine::Node* n = h.get()) n->setActive(true);
        }));
    }
    return seq;
}

}  // namespace td
