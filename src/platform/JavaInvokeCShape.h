#pragma once
// Receiver of the SDK helpers' answers (adverts completed or cancelled, a
// share done, or the link copied where no share sheet exists). The host
// addresses it by its screen object's name.
#include <functional>
#include <string_view>

#include "engine/scene/Behaviour.h"

namespace td {

class JavaInvokeCShape : public engine::Behaviour {
public:
    static constexpr const char* kObjectName = "JavaInvokeCShape";
    static inline JavaInvokeCShape* m_instance = nullptr;
    static constexpr const char* kLinkCopiedKey = "TXT_NO_76011";

    void awake() override;
    void onDestroy() override;
    void receiveMessage(std::string_view method, std::string_view arg) override;

    void OnAdsComplateCallback(std::string_view channel);
    void OnAdsCancelCallback(std::string_view channel);
    void OnShareSuccess(std::string_view channel);
    void OnShareCopied(std::string_view channel);

    std::function<void()> OnAdsComplateHandle;
    std::function<void()> OnAdsCancelHandle;
    std::function<void()> OnShareHandle;
};

}  // namespace td
