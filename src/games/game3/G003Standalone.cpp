/*
 * Switches between a selection page and one board screen in answer to named page events. The
 * listener added in awake stays until onDestroy removes it by its token. A page event and a
 * resumed run both go through OpenBoard, which makes the board on first use and keeps it for the
 * next.
 */
#include "games/game3/G003Standalone.h"

#include "Configs/Configs.h"
#include "GameManager/GM.h"
#include "GameManager/GlobalEventHandle.h"
#include "engine/res/Prefabs.h"
#include "engine/scene/Node.h"
#include "games/game3/G00301.h"
#include "games/game3/M00301.h"
#include "Utils/Utils.h"
#include "shell/ToastManager.h"

namespace td {

void G003Standalone::awake() {
    pageToken_ = GlobalEventHandle::OnClickPageButtonHandle.add(
        [this](const std::string& name, int value) { OnPage(name, value); });
}

void G003Standalone::start() {
    GM& gm = GM::GetInstance();
    const int saved = gm.GetScore(3);
    // M00301::SaveGame stores game 3 and its checkpoint under these two entries. A saved
    // checkpoint that the table does not hold leaves the selection page showing.
    if (gm.GetSavedGameID() == 3 && Configs::TG00301.contains(saved)) OpenBoard(saved);
}

void G003Standalone::update(float) {
    if (engine::Node* b = board.get()) Utils::BackListener(*b, [this] { OnClickReturn(); });
}

void G003Standalone::OnClickReturn() {
    // While the board is hidden or not yet made, the call does nothing.
    if (auto* screen = board.get<G00301>(); screen && screen->node().activeInHierarchy()) screen->OnClickReturn(nullptr);
}

// The listener captures this, so it must not outlive the object.
void G003Standalone::onDestroy() { GlobalEventHandle::OnClickPageButtonHandle.remove(pageToken_); }

void G003Standalone::OnPage(const std::string& name, int value) {
    if (name == "Game03") {
        OpenBoard(value);
    } else if (name == "main") {
        GM::GetInstance().GameId(0);
        // The board is only hidden, so OpenBoard can show the same one again.
        if (engine::Node* b = board.get()) b->setActive(false);
        if (engine::Node* btn = m_btn_return.get()) btn->setActive(false);
        if (engine::Node* p = page.get()) p->setActive(true);
    } else if (name == "shop") {
        ToastManager::Show("TXT_NO_50001", true);
    }
}

void G003Standalone::OpenBoard(int checkpoint) {
    engine::Node* area = content.get();
    if (!area) return;
    if (engine::Node* p = page.get()) p->setActive(false);
    engine::Node* b = board.get();
    if (!b) {
        b = engine::Prefabs::instantiate(G00301::kPrefab, *area);
        if (!b) return;
        b->setAsFirstSibling();  // below the return button
        board = b->handle();
    }
    b->setActive(true);
    if (engine::Node* btn = m_btn_return.get()) btn->setActive(true);
    GM::GetInstance().GameId(3);
    // Comes last, once the board exists and is active, because StartNewGame emits its reload event
    // and calls the controller at once.
    if (M00301* model = M00301::GetInstance()) model->StartNewGame(checkpoint);
}

}  // namespace td
