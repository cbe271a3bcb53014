/*
 * Holds the one process-wide Services object, built on the first call.
 */
#include "engine/core/Services.h"

namespace engine {

Services& services() {
    static Services s;
    return s;
}

}  // namespace engine
