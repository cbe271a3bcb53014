#include "platform/JavaInvokeCShape.h"

#include <string>

#include "engine/core/Log.h"
#include "ui/ToastManager.h"

namespace td {

void JavaInvokeCShape::awake() { m_instance = this; }

void JavaInvokeCShape::onDestroy() {
    // If a newer instance has already taken the pointer, the late end of an older one must not
    // clear it.
    if (m_instance == this) m_instance = nullptr;
}

void JavaInvokeCShape::receiveMessage(std::string_view method, std::string_view arg) {
    if (method == "OnAdsComplateCallback") OnAdsComplateCallback(arg);
    else if (method == "OnAdsCancelCallback") OnAdsCancelCallback(arg);
    else if (method == "OnShareSuccess") OnShareSuccess(arg);
    else if (method == "OnShareCopied") OnShareCopied(arg);
    else engine::Log::once("JavaInvokeCShape: no host answer named " + std::string(method));
}

// Handlers are copied before they run: a handler may replace itself.
void JavaInvokeCShape::OnAdsComplateCallback(std::string_view) {
    if (auto h = OnAdsComplateHandle) h();
}

void JavaInvokeCShape::OnAdsCancelCallback(std::string_view) {
    if (auto h = OnAdsCancelHandle) h();
}

void JavaInvokeCShape::OnShareSuccess(std::string_view) {
    // The toast appears even when no share handler is set.
    ToastManager::Show("share sucess", false);
    if (auto h = OnShareHandle) h();
}

// The page copied the game's link for the player to paste: a share all the same.
void JavaInvokeCShape::OnShareCopied(std::string_view) {
    ToastManager::Show(kLinkCopiedKey, true);
    if (auto h = OnShareHandle) h();
}

}  // namespace td
