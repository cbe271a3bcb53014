#pragma once
// Between two frames: the host's queued answers go to the active screen
// objects they name. An answer for an object that is not there is logged
// once and dropped.
#include <cstddef>

namespace engine {

class Host;
class Scene;

std::size_t DeliverHostAnswers(Host& host, Scene& scene);

}  // namespace engine
