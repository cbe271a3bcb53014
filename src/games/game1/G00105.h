#pragma once
// An incoming number of game 1: a tile with a signed value that the player
// drags onto the board. Pointer events go to handlers the controller sets;
// while m_disableDrag is on only pointer down is passed on.
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Geometry.h"
#include "engine/scene/PointerReceiver.h"
#include "engine/tween/Tween.h"

namespace td {

class G00105 : public engine::PointerReceiver {
public:
    using Handler = std::function<void(engine::Node&, const engine::PointerEvent&)>;

    static constexpr const char* kPrefab = "Prefabs/G00105";

    // An incoming number built under parent, its press, drag and release
    // passed to the controller's onBegainDragLife, OnDragLife and OnEndDragLife.
    template <class Controller>
    static G00105* Create(engine::Node& parent, int number, int idx, Controller& controller) {
        G00105* view = Build(parent, number, idx);
        if (!view) return nullptr;
        Controller* c = &controller;
        view->OnDownHandle = [c](engine::Node& o, const engine::PointerEvent& e) { c->onBegainDragLife(o, e); };
        view->OnDragHandle = [c](engine::Node& o, const engine::PointerEvent& e) { c->OnDragLife(o, e); };
        view->OnUpHandle = [c](engine::Node& o, const engine::PointerEvent& e) { c->OnEndDragLife(o, e); };
        return view;
    }

    void Init(int number, int idx);
    void setNum(int number);
    engine::Tween FadeOut(engine::Color color);

    void onPointerDown(const engine::PointerEvent& e) override { OnPointerDown(e); }
    void onPointerUp(const engine::PointerEvent& e) override { OnPointerUp(e); }
    void onDrag(const engine::PointerEvent& e) override { OnDrag(e); }
    void onBeginDrag(const engine::PointerEvent& e) override { OnBeginDrag(e); }
    void onEndDrag(const engine::PointerEvent& e) override { OnEndDrag(e); }
    void OnPointerDown(const engine::PointerEvent& e);
    void OnPointerUp(const engine::PointerEvent& e);
    void OnDrag(const engine::PointerEvent& e);
    void OnBeginDrag(const engine::PointerEvent& e);
    void OnEndDrag(const engine::PointerEvent& e);

    bool DisableDrag() const { return m_disableDrag; }
    void DisableDrag(bool v) { m_disableDrag = v; }
    int Number() const { return number; }
    void Number(int v) { number = v; }
    int Index() const { return index; }
    void Index(int v) { index = v; }

    // Colour list entry of a value: (value + 2) rem 20.
    static int ColorIndex(int number);
    // "+3", "-1".
    static std::string Label(int number);

    int number = 1;
    int index = -1;
    std::vector<engine::Color> colors;
    engine::NodeHandle img_block;
    engine::NodeHandle txt_number;
    bool m_disableDrag = true;
    Handler OnDragHandle, OnBegainDragHandle, OnEndDragHandle, OnDownHandle, OnUpHandle;

private:
    static G00105* Build(engine::Node& parent, int number, int idx);
    void forward(const Handler& h, const engine::PointerEvent& e);
};

}  // namespace td
