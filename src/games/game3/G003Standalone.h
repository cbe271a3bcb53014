#pragma once
// Game 3 without a main screen: the selection page and a game area for the
// board, answering the page events the main screen would answer ("Game03"
// opens the board at a checkpoint, "main" goes back to the selection, "shop"
// says that diamonds are short). As the game list does, it resumes a saved
// game-3 run at start, and its return button and the back key pause the
// board. The driver reaches it with `open Prefabs/G003Standalone`.
#include <string>

#include "engine/core/Event.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/NodeHandle.h"

namespace td {

class G003Standalone : public engine::Behaviour {
public:
    static constexpr const char* kPrefab = "Prefabs/G003Standalone";

    void awake() override;
    void start() override;
    void update(float dt) override;
    void onDestroy() override;
    void OnPage(const std::string& name, int value);
    void OpenBoard(int checkpoint);
    void OnClickReturn();

    engine::NodeHandle page;     // the selection page
    engine::NodeHandle content;  // the game area
    engine::NodeHandle board;    // the board screen, once opened
    engine::NodeHandle m_btn_return;

private:
    engine::EventToken pageToken_ = 0;
};

}  // namespace td
