// Making one text picture (layout, shaping, drawing, the texture): a caption
// drawn as it is, and captions and a hint in fit mode that fit at once,
// shrink, wrap, or shrink onto several lines. Each iteration changes the text
// so that the picture is made again.
#include <benchmark/benchmark.h>

#include <SDL2/SDL.h>

#include <string>

#include "engine/render/Renderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/res/Resources.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Text.h"

namespace {

using namespace engine;

struct Case {
    const char* text;
    const char* font;
    Vec2 box;
    bool fit;
    bool wrap;
};

const Case kCases[] = {
    {"Continue", "font/font_common", {300, 96}, false, false},
    {"Continue", "font/font_common", {300, 96}, true, false},
    {"Поделиться", "font/font_ru", {152, 96}, true, false},
    {"Tidak, terima kasih", "font/font_common", {150, 96}, true, false},
    {"Число прибавляется к числу в клетке, куда оно падает. Положите сюда и соберите три тройки!", "font/font_ru",
     {620, 120}, true, true},
};

void BM_TextPicture(benchmark::State& state) {
    const Case& c = kCases[state.range(0)];
    Resources::setRoot(TD_ASSET_DIR);
    Renderer renderer(720, 1280);
    TextRenderer texts(renderer.sdl(), renderer.fonts());
    Scene scene;
    Node& n = scene.root().addChild("t");
    n.setSize(c.box);
    Text& t = n.add<Text>(c.text, 34);
    t.setFont(c.font);
    t.setBold(true);
    t.setWrap(c.wrap);
    if (c.fit) t.setFit(20);
    const std::string a = c.text, b = a + " ";
    bool flip = false;
    for (auto _ : state) {
        t.setText((flip = !flip) ? b : a);
        benchmark::DoNotOptimize(texts.render(t, 1.0f).texture);
    }
    state.SetLabel(std::string(c.fit ? "fit " : "plain ") + c.text);
}
BENCHMARK(BM_TextPicture)->DenseRange(0, std::size(kCases) - 1)->Unit(benchmark::kMicrosecond);

}  // namespace
