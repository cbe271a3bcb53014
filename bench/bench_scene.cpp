// One frame of a busy screen without drawing: behaviours update, 60 running
// animations step, a hit test and the pointer's events (down, moves, up) run
// over a 300-node scene of images and texts in nested groups. A second
// benchmark draws that scene offscreen.
#include <benchmark/benchmark.h>

#include <functional>

#include "engine/render/Renderer.h"
#include "engine/res/Resources.h"
#include "engine/scene/Button.h"
#include "engine/scene/Image.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Text.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"

namespace {

using namespace engine;

class Spinner : public Behaviour {
public:
    void update(float dt) override { node().setRotation(node().rotation() + 90 * dt); }
};

// 10 panels of 3 rows of up to 9 cells: 300 nodes with the panels and rows.
void buildScene(Scene& scene) {
    int made = 0;
    for (int p = 0; p < 10 && made < 300; ++p) {
        Node& panel = scene.root().addChild("panel_" + std::to_string(p));
        panel.setPosition({0, 600.0f - p * 120});
        panel.setSize({700, 110});
        panel.add<Image>(Color::rgb(0x334455));
        ++made;
        if (p % 3 == 0) panel.setSortingOrder(p);
        for (int r = 0; r < 3 && made < 300; ++r) {
            Node& row = panel.addChild("row_" + std::to_string(r));
            row.setPosition({0, -35.0f + r * 35});
            row.setSize({700, 35});
            ++made;
            for (int c = 0; c < 9 && made < 300; ++c) {
                Node& cell = row.addChild("block_" + std::to_string(c));
                cell.setPosition({-320.0f + c * 80, 0});
                cell.setSize({70, 30});
                if (c % 2) {
                    cell.add<Text>(std::to_string(c * 100));
                } else {
                    cell.add<Image>(Color::rgb(0xffaa00));
                    cell.add<Button>();
                }
                if (c == 8) cell.add<Spinner>();
                ++made;
            }
        }
    }
}

void startAnimations(Scene& scene) {
    int n = 0;
    for (const auto& panel : scene.root().children())
        for (const auto& row : panel->children())
            for (const auto& cell : row->children()) {
                if (n >= 60) return;
                if (n % 3 == 0) {
                    auto s = tween::sequence();
                    s.append(tween::scaleTo(*cell, 1.2f, 0.2f)).append(tween::scaleTo(*cell, 1, 0.2f)).setLoops(-1).setTarget(*cell);
                } else {
                    tween::moveBy(*cell, {0, 5}, 0.5f).setLoops(-1, LoopType::Yoyo);
                }
                ++n;
            }
}

void BM_SceneFrame(benchmark::State& state) {
    TweenManager::instance().clear();
    Scene scene;
    buildScene(scene);
    startAnimations(scene);
    const float dt = 1.0f / 60;
    int frame = 0;
    for (auto _ : state) {
        // A drag across the board over a few frames, as a player's touch.
        Vec2 p{-300.0f + static_cast<float>(frame % 30) * 20, 100};
        if (frame % 30 == 0)
            scene.pointerDown(p);
        else if (frame % 30 == 29)
            scene.pointerUp(p);
        else
            scene.pointerMove(p);
        benchmark::DoNotOptimize(scene.hitTest(p));
        scene.update(dt);
        TweenManager::instance().step(dt);
        scene.endFrame();
        ++frame;
    }
    int nodes = 0;
    std::function<void(const Node&)> count = [&](const Node& n) {
        ++nodes;
        for (const auto& c : n.children()) count(*c);
    };
    count(scene.root());
    state.counters["nodes"] = nodes;
    state.counters["tweens"] = static_cast<double>(TweenManager::instance().count());
    TweenManager::instance().clear();
}
BENCHMARK(BM_SceneFrame)->Unit(benchmark::kMicrosecond);

// Drawing the same scene into a 720 x 1280 offscreen surface (software
// raster, the headless target), texts cached after the first frame.
void BM_SceneDraw(benchmark::State& state) {
    Resources::setRoot(TD_ASSET_DIR);
    TweenManager::instance().clear();
    Scene scene;
    buildScene(scene);
    startAnimations(scene);
    Renderer renderer(720, 1280);
    for (auto _ : state) {
        TweenManager::instance().step(1.0f / 60);
        renderer.draw(scene);
    }
    TweenManager::instance().clear();
}
BENCHMARK(BM_SceneDraw)->Unit(benchmark::kMillisecond);

// A window's frame when nothing on screen moved: the same scene laid out and
// compared with the frame drawn last, which is then neither drawn nor presented.
void BM_SceneUnchangedFrame(benchmark::State& state) {
    Resources::setRoot(TD_ASSET_DIR);
    TweenManager::instance().clear();
    Scene scene;
    buildScene(scene);
    Renderer renderer(720, 1280);
    renderer.drawIfChanged(scene);
    for (auto _ : state)
        if (renderer.drawIfChanged(scene)) state.SkipWithError("an unchanged scene was drawn again");
}
BENCHMARK(BM_SceneUnchangedFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
