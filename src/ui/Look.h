#pragma once
// Builders of the widgets the game's screens and dialogs share (panels,
// labels, buttons with an icon or a caption), in the theme's colours and
// sizes, so that every screen resource reads as layout only.
#include <functional>
#include <string>

#include "engine/scene/Geometry.h"
#include "engine/scene/Node.h"
#include "ui/Theme.h"

namespace engine {
class Graphic;
class Text;
}

namespace td {

// A colour for a builder: fixed, or a skin role that follows the player's skin
// (the builder then puts a SkinComponent on the element).
struct Ink {
    Ink(engine::Color c) : color(c) {}  // NOLINT: a fixed colour converts implicitly
    Ink(SkinRole r, float a = 1);        // NOLINT: a role converts implicitly
    engine::Color color;                 // the colour now (the role's in the current skin)
    bool themed = false;
    SkinRole role = SkinRole::text;
};

struct Look {
    static engine::Color ToColor(const Rgba& c);
    // The colours of the player's skin.
    static const SkinColors& Skin();

    // A plain rounded rectangle (no sprite) or a sprite, tinted.
    static engine::Node& Box(engine::Node& parent, std::string name, engine::Vec2 pos, engine::Vec2 size,
                             Ink color, float radius = 0, std::string sprite = {});
    // A text in fit mode: it wraps within its box and shrinks, down to the
    // theme's minimum size, until it fits (set wrap off for a one-line text
    // that should shrink before it wraps).
    static engine::Text& Label(engine::Node& parent, std::string name, engine::Vec2 pos, engine::Vec2 size,
                               std::string text, int fontSize, Ink color, bool bold = false);
    // A label whose text is a localisation key, re-rendered on language change.
    static engine::Text& KeyLabel(engine::Node& parent, std::string name, engine::Vec2 pos, engine::Vec2 size,
                                  std::string key, int fontSize, Ink color, bool bold = false);
    // A rounded button in `color` with an optional icon sprite left of an
    // optional caption key (fontSize 0: the theme's button size; a caption too
    // long for one line shrinks, then takes a second line),
    // icon and caption in the skin's text-on-accent colour; onClick is wired
    // to its Button.
    static engine::Node& Button(engine::Node& parent, std::string name, engine::Vec2 pos, engine::Vec2 size,
                                Ink color, std::string icon, std::string captionKey,
                                std::function<void()> onClick, int fontSize = 0);
    // A click handler that calls fn on the T of the node behind h, while it lives.
    template <class T>
    static std::function<void()> Call(engine::NodeHandle h, void (T::*fn)()) {
        return [h, fn] {
            if (engine::Node* n = h.get())
                if (T* t = n->get<T>()) (t->*fn)();
        };
    }
    // The node's picture no longer takes touches (decoration over or beside
    // something that does).
    static void NoTouch(engine::Node& n);
    // The same for the node and everything below it.
    static void NoTouchTree(engine::Node& n);
    // Gives graphic g the colour of ink, themed when ink names a role.
    static void Apply(engine::Graphic& g, const Ink& ink);
    // A notice over any screen (toasts, the aimed prop's caption): a dark
    // rounded strip in every skin, on which a white label reads over bright
    // and dark screens, tiles and dialogs alike; it takes no touches. The
    // label, named `label`, is the strip's child, inside its padding, and
    // shows the localisation key `key` (none: empty).
    static engine::Text& Notice(engine::Node& parent, std::string name, engine::Vec2 pos, engine::Vec2 size,
                                std::string label, std::string key = {});
    static constexpr engine::Vec2 kNoticePadding{20, 4};
    // A dialog panel with an outline and a title key (empty: no title), in the skin's panel colours.
    static engine::Node& Panel(engine::Node& parent, std::string name, engine::Vec2 size, std::string titleKey);
    // A dialog's root named `name` of that size, on its Panel "bg"; the
    // builder adds the dialog's script and content.
    static engine::Node& Dialog(engine::Node& parent, std::string name, engine::Vec2 size, std::string titleKey);
};

}  // namespace td
