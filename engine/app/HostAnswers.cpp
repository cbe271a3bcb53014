/*
 * Drains the host's message queue into the scene: sendMessage reports whether a receiver took each
 * message, and the returned count is deliver's own.
 */
#include "engine/app/HostAnswers.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/host/Host.h"
#include "engine/scene/Scene.h"

namespace engine {

std::size_t DeliverHostAnswers(Host& host, Scene& scene) {
    return host.deliver([&scene](const HostMessage& m) {
        if (!scene.sendMessage(m.object, m.method, m.arg))
            Log::once("host: no active object \"" + m.object + "\" for " + m.method);
    });
}

}  // namespace engine
