#pragma once
// What the board tiles of games 1 and 2 share: the pool's side of a view
// (shown or hidden, re-parented, its moves stopped), placement on the cells,
// the moves, the fade and the colour. Tile gives the cell centres
// (Tile::GetToPosition); a tile that has slid into a merge goes back to
// Model's pool.
#include "engine/scene/Behaviour.h"
#include "engine/scene/Geometry.h"
#include "engine/scene/Graphic.h"
#include "engine/scene/Node.h"
#include "engine/scene/NodeHandle.h"
#include "engine/tween/Tween.h"

namespace td {

template <class Tile, class Pool, class Model>
class BoardTile : public engine::Behaviour, public Pool {
public:
    // The model's pool.
    engine::NodeHandle Handle() const override { return this->nodeHandle(); }
    void SetActive(bool active) override { this->node().setActive(active); }
    void AttachTo(const engine::NodeHandle& parent) override {
        if (engine::Node* p = parent.get()) this->node().setParent(*p, false);
    }
    void StopMoves() override { engine::tween::kill(this->node()); }

    void SetPosition(int row, int col) { this->node().setPosition(Tile::GetToPosition(row, col)); }
    void SetPosition(int index) { this->node().setPosition(Tile::GetToPosition(index)); }
    engine::Tween Move(int index) { return engine::tween::moveTo(this->node(), Tile::GetToPosition(index), 0.3f); }

    // After `time`, one step of a merge slide to cell `index` (0.1 s); then
    // the tile goes back to the pool.
    engine::Sequence DelayMove(int index, float time) {
        auto s = engine::tween::sequence();
        s.appendInterval(time);
        s.append(engine::tween::moveTo(this->node(), Tile::GetToPosition(index), 0.1f));
        Pool* self = this;
        const engine::NodeHandle h = this->nodeHandle();
        s.appendCallback([self, h] {
            if (!h.valid()) return;
            if (Model* model = Model::GetInstance()) model->FreeBlock(self);
        });
        s.setTarget(this->node());
        return s;
    }

    // The number hides at once, the tile fades out over 0.8 s.
    engine::Tween FadeOut() {
        engine::Node* txt = txt_number.get();
        if (txt) txt->setActive(false);
        engine::Node* img = img_block.get();
        if (!img) return {};
        auto s = engine::tween::sequence();
        s.append(engine::tween::fadeTo(*img, 0, 0.8f));
        if (txt) s.join(engine::tween::fadeTo(*txt, 0, 0.8f));
        s.setTarget(*img);
        return s;
    }

    engine::Color GetCurrentColor() const {
        if (engine::Node* img = img_block.get())
            if (auto* g = img->graphic()) return g->color();
        return engine::Color::white();
    }

    int Number() const { return number; }
    int Index() const { return index; }
    void Index(int v) { index = v; }

    int number = 1;
    int index = -1;
    engine::NodeHandle img_block;
    engine::NodeHandle txt_number;
};

}  // namespace td
