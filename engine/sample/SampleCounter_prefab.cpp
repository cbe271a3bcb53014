/*
 * Builds the sample screen as a node tree: a full-size background, the texts, a spinning tile and
 * the button with its label. The SampleCounter script goes on the root last and is given handles
 * to the button and the counter text.
 */
#include "engine/sample/SampleCounter.h"

#include <string>

#include "engine/scene/Button.h"
#include "engine/scene/Image.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Text.h"
#include "engine/tween/Tween.h"

namespace engine {
namespace {

// Returns the node so that callers can adjust it further. The box height follows the font size:
// size 40 gives 64.
Node& addText(Node& parent, std::string name, std::string text, Vec2 at, int size, Color color,
              const char* font = Text::kDefaultFont) {
    Node& n = parent.addChild(std::move(name));
    n.setPosition(at);
    n.setSize({660, static_cast<float>(size) * 1.6f});
    Text& t = n.add<Text>(std::move(text), size);
    t.setColor(color);
    t.setFont(font);
    return n;
}

}  // namespace

Node& buildSampleScene(Node& parent) {
    const Color ink = Color::rgb(0xF4F1EA);
    const Color muted = Color::rgb(0x9AA7B8);

    Node& root = parent.addChild("sample");
    root.setSize({Scene::kDesignWidth, Scene::kDesignHeight});
    root.add<Image>(Color::rgb(0x1D2B3F));

    addText(root, "txt_title", "Tessel Drop", {0, 500}, 64, ink).get<Text>()->setBold(true);
    addText(root, "txt_subtitle", "engine sample", {0, 430}, 30, muted);
    addText(root, "txt_latin", "Hello, world!", {0, 310}, 44, ink);
    addText(root, "txt_cyrillic", "Привет, мир!", {0, 230}, 44, ink, "font/font_ru");
    addText(root, "txt_chinese", "你好，世界！", {0, 150}, 44, ink);
    addText(root, "txt_japanese", "こんにちは、世界！", {0, 70}, 44, ink);

    Node& spinner = root.addChild("img_spinner");
    spinner.setPosition({0, -110});
    spinner.setSize({130, 130});
    Image& tile = spinner.add<Image>(Color::rgb(0xF29E4C));
    tile.setCornerRadius(24);
    // A full turn ends in the orientation it began with, and the linear ease keeps the speed even,
    // so the loop shows no jump.
    tween::rotateBy(spinner, -360, 3.0f).ease(Ease::Linear).setLoops(-1);
    tween::scaleTo(spinner, 0.8f, 0.9f).ease(Ease::InOutSine).setLoops(-1, LoopType::Yoyo);

    // The text is a placeholder until the script's awake shows the stored count.
    Node& counter = addText(root, "txt_counter", "Count: 0", {0, -290}, 48, ink);

    Node& button = root.addChild("btn_count");
    button.setPosition({0, -420});
    button.setSize({360, 112});
    button.add<Image>(Color::rgb(0x2A9D8F)).setCornerRadius(28);
    // The script looks for the Button on this very node, so it cannot sit on a child.
    button.add<Button>();
    Node& label = addText(button, "txt", "Tap me", {0, 0}, 40, Color::white());
    // Replaces the 660 by 64 box from addText with the button's own size.
    label.setSize({360, 112});

    addText(root, "txt_hint", "Esc quits", {0, -560}, 26, muted);

    // The handles are filled after add, so this relies on the AwakeHold that Prefabs keeps open
    // around a builder; otherwise awake could run with empty handles.
    SampleCounter& script = root.add<SampleCounter>();
    script.button = button;
    script.counterText = counter;
    return root;
}

}  // namespace engine
