#pragma once
// Sharing through the host's "FacebookHelper"; the host's answer
// ("OnShareSuccess") reaches JavaInvokeCShape, which runs the finish callback.
#include <functional>

namespace td {

class FacebookUtil {
public:
    // The cancel callback is not kept: the host never reports a cancelled share.
    static int Share(std::function<void()> finishCallback, std::function<void()> cancelCallback);
};

}  // namespace td
