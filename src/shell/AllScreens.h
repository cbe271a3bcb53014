#pragma once
// Every screen resource of the game: each folder's registration function,
// floor by floor (each folder's Screens.cpp lists its own). The boot adds
// them before it builds the services and the first screen; a test or a
// benchmark that builds screens calls this once first. Adding a screen twice
// replaces it with itself.
namespace td {

void RegisterScreens();

}  // namespace td
