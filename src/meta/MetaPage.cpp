/*
 * Connects a page to the global events: an ads event restarts the wobble of m_video while the page
 * is active, and the return action emits the "main" page click. A page gets ads events only after
 * ListenToAds, and the subscription lasts until onDestroy.
 */
#include "meta/MetaPage.h"

#include "GameManager/GlobalEventHandle.h"
#include "engine/scene/Node.h"
#include "platform/VideoReward.h"
#include "ui/TipAnimations.h"
#include "ui/Utils.h"

namespace td {

void MetaPage::update(float) {
    if (!m_backKey) return;
    engine::NodeHandle h = nodeHandle();
    Utils::BackListener(node(), [h] {
        if (engine::Node* n = h.get())
            if (auto* page = n->get<MetaPage>()) page->OnClickReturn();
    });
}

void MetaPage::onDisable() { StopAdsTipsAni(); }

void MetaPage::onDestroy() {
    // The listener holds a bare this, so it must go before the page does; an override of onDestroy
    // has to call this one.
    if (adsToken_) GlobalEventHandle::AdsHandle.remove(adsToken_);
    adsToken_ = 0;
}

void MetaPage::ListenToAds() {
    if (adsToken_) return;
    adsToken_ = GlobalEventHandle::AdsHandle.add([this](const std::string& timer, bool isWatch) { OnRefreshAdsTimer(timer, isWatch); });
}

void MetaPage::OnClickAds() { VideoReward::Show(kVideoAward); }

void MetaPage::OnClickReturn() { GlobalEventHandle::EmitClickPageButtonHandle("main", 0); }

// A hidden page restarts its wobble when it is shown again.
void MetaPage::OnRefreshAdsTimer(const std::string&, bool) {
    if (node().activeInHierarchy()) PlayAdsTipAni();
}

void MetaPage::PlayAdsTipAni() {
    // Stopped first, so repeated events do not pile one wobble on another.
    StopAdsTipsAni();
    if (engine::Node* video = m_video.get()) TipAnimations::PlayVideoTip(*video, *video);
}

void MetaPage::StopAdsTipsAni() {
    if (engine::Node* video = m_video.get()) TipAnimations::StopVideoTip(*video, *video);
}

}  // namespace td
