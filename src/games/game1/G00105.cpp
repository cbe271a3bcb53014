/*
 * Shows a signed number on a coloured tile and hands pointer events to replaceable handlers. Build
 * makes the tile from its prefab and Init resets it, with setNum keeping label and colour in step
 * with the value. A press clears m_disableDrag, and later events pass through forward, which drops
 * them once the flag is set again.
 */
#include "games/game1/G00105.h"

#include <cstdlib>

#include "engine/res/Prefabs.h"
#include "engine/scene/Image.h"
#include "engine/scene/Node.h"
#include "engine/scene/Text.h"

namespace td {

// -2 gives 0, 17 gives 19 and 18 wraps to 0. The remainder keeps its sign, so -3 gives -1, which
// setNum has to reject.
int G00105::ColorIndex(int number) { return (number + 2) % 20; }

std::string G00105::Label(int number) {
    return (number > 0 ? "+" : "-") + std::to_string(std::abs(number));
}

// Returns null if the prefab cannot be made or has no G00105 on its root.
G00105* G00105::Build(engine::Node& parent, int number, int idx) {
    engine::Node* n = engine::Prefabs::instantiate(kPrefab, parent);
    auto* view = n ? n->get<G00105>() : nullptr;
    if (view) view->Init(number, idx);
    return view;
}

void G00105::Init(int number_, int idx) {
    index = idx;
    setNum(number_);
    // Five to a row around the centre: index 7 is column 2, row 1, so it lands at (0, -120).
    node().setPosition({(idx % 5) * 120.0f - 240, (idx / 5) * 120.0f - 240});
    node().setScale(1);
    for (engine::NodeHandle h : {img_block, txt_number}) {
        if (engine::Node* n = h.get()) {
            // Undoes what FadeOut leaves behind: a hidden label and zero alpha.
            n->setActive(true);
            if (auto* g = n->graphic()) g->setAlpha(1);
        }
    }
}

void G00105::setNum(int number_) {
    number = number_;
    if (engine::Node* txt = txt_number.get()) {
        txt->setActive(true);
        if (auto* t = txt->get<engine::Text>()) t->setText(Label(number));
    }
    int ci = ColorIndex(number);
    if (ci < 0 || ci >= static_cast<int>(colors.size())) return;  // values below -2 have no colour
    if (engine::Node* img = img_block.get())
        if (auto* g = img->get<engine::Image>()) g->setColor(colors[ci].withAlpha(g->alpha()));
}

// The label vanishes at once while the tile takes the given colour and fades over 0.8 seconds.
// Without an image the returned tween is empty.
engine::Tween G00105::FadeOut(engine::Color color) {
    engine::Node* img = img_block.get();
    engine::Node* txt = txt_number.get();
    if (txt) txt->setActive(false);
    if (!img) return {};
    if (auto* g = img->graphic()) g->setColor(color);
    auto s = engine::tween::sequence();
    s.append(engine::tween::fadeTo(*img, 0, 0.8f));
    if (txt) s.join(engine::tween::fadeTo(*txt, 0, 0.8f));
    s.setTarget(node());
    return s;
}

void G00105::forward(const Handler& h, const engine::PointerEvent& e) {
    if (m_disableDrag || !h) return;
    Handler copy = h;  // a handler may replace the view's handlers
    copy(node(), e);
}

void G00105::OnPointerDown(const engine::PointerEvent& e) {
    m_disableDrag = false;
    if (Handler h = OnDownHandle) h(node(), e);
}
void G00105::OnPointerUp(const engine::PointerEvent& e) { forward(OnUpHandle, e); }
void G00105::OnDrag(const engine::PointerEvent& e) { forward(OnDragHandle, e); }
void G00105::OnBeginDrag(const engine::PointerEvent& e) { forward(OnBegainDragHandle, e); }
void G00105::OnEndDrag(const engine::PointerEvent& e) { forward(OnEndDragHandle, e); }

}  // namespace td
