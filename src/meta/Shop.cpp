/*
 * Runs the shop page on top of MetaPage: the rows make their entrance at each enable, while the ad
 * tip is started by start the first time and by onEnable afterwards.
 */
#include "meta/Shop.h"

#include <charconv>

#include "engine/scene/Node.h"

namespace td {

void Shop::start() {
    ListenToAds();
    InitUI();
}

void Shop::onEnable() {
    if (started()) InitUI();
    EntranceAni();
}

void Shop::receiveMessage(std::string_view method, std::string_view arg) {
    if (method != "Type") return;
    int type = 0;
    // Text that does not begin with a number, or one too large for int, leaves m_type unchanged.
    if (std::from_chars(arg.data(), arg.data() + arg.size(), type).ec == std::errc()) m_type = type;
}

void Shop::InitUI() { PlayAdsTipAni(); }

void Shop::EntranceAni() {
    entrance_.Play(items, [](engine::Vec2 home, const engine::Node& row) { return engine::Vec2{-row.size().x, home.y}; });
}

}  // namespace td
