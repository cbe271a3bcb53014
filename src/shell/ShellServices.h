#pragma once
// The services every screen leans on, built once under the scene root before
// any screen: the sound manager, the advert manager and the host's answer
// receiver, the burst effects layer, the dialog stack, the toast layer and
// the notice that progress cannot be saved.
// They are no screen of their own, so a bare driver start has them too and
// `open` can show any screen alone.
namespace engine {
class Node;
}

namespace td {

// Builds the services under root (once: a second call returns the node built
// by the first) and returns their parent node, "services".
engine::Node& InstallShellServices(engine::Node& root);

}  // namespace td
