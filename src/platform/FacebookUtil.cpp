#include "platform/FacebookUtil.h"

#include "platform/AdsUtil.h"
#include "platform/JavaInvokeCShape.h"
#include "ui/Utils.h"

namespace td {

int FacebookUtil::Share(std::function<void()> finishCallback, std::function<void()>) {
    // The handler is set before the call: a host may answer before it returns.
    if (JavaInvokeCShape* receiver = JavaInvokeCShape::m_instance) receiver->OnShareHandle = std::move(finishCallback);
    int result = 0;
    if (AdsUtil::HasHelpers()) Utils::CallAndroiSDKdFunc("FacebookHelper", "share", result, {});
    return result;
}

}  // namespace td
