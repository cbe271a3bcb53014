/*
 * Holds one process-wide player function, created on first use so that Install does not depend on
 * static initialization order, and forwards sound names to it.
 */
#include "GameManager/SoundHook.h"

#include <utility>

namespace td {
namespace {

SoundHook::Player& player() {
    static SoundHook::Player p;
    return p;
}

}  // namespace

void SoundHook::Install(Player p) { player() = std::move(p); }

void SoundHook::Play(std::string_view name) {
    if (player()) player()(name);
}

}  // namespace td
