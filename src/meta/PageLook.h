#pragma once
// Builders of the pieces the meta-game screens share: the page frame (its
// background, a header with the return button, the title and the purse),
// the free-diamonds offer, list cards, progress bars, reward amounts and a
// dialog's close cross. Colours follow the skin.
#include <functional>
#include <string>

#include "engine/scene/Geometry.h"
#include "engine/scene/NodeHandle.h"

namespace engine {
class Node;
class Text;
}

namespace td {

struct PageLook {
    // The header's centre line; pages lay their content out below it.
    static constexpr float kHeaderY = 580;

    // A page root named `name` filling the design space, with the background
    // and the header; the return button runs OnClickReturn of the MetaPage
    // the caller puts on the root.
    static engine::Node& Page(engine::Node& parent, std::string name, std::string titleKey);
    // The free-diamonds offer card, its button running OnClickAds of the
    // MetaPage on `page`; returns the button, "m_video".
    static engine::Node& VideoOffer(engine::Node& parent, engine::Vec2 pos, engine::NodeHandle page);
    // A rounded card with a shadow line; content goes under the returned node.
    static engine::Node& Card(engine::Node& parent, std::string name, engine::Vec2 pos, engine::Vec2 size);
    // A progress track with its horizontal fill, named `name`; returns the fill.
    static engine::Node& Bar(engine::Node& parent, std::string name, engine::Vec2 pos, engine::Vec2 size);
    // A diamond left of an amount label named `name`; returns the label.
    static engine::Text& Reward(engine::Node& parent, std::string name, engine::Vec2 pos, int amount, int fontSize);
    // The close cross in the top right corner of a dialog panel of panelSize.
    static engine::Node& CloseButton(engine::Node& parent, engine::Vec2 panelSize, std::function<void()> onClick);
    // A muted one-line count ("3/5"), left-aligned, named `name`.
    static engine::Text& Count(engine::Node& parent, std::string name, engine::Vec2 pos, engine::Vec2 size,
                               std::string text, int fontSize);
    // A list row's button whose colour and caption show its state; the
    // caption's handle goes to `caption`.
    static engine::Node& StateButton(engine::Node& row, std::string name, engine::Vec2 pos, engine::Vec2 size,
                                     engine::Color color, std::string captionKey, std::function<void()> onClick,
                                     engine::NodeHandle& caption);
};

}  // namespace td
