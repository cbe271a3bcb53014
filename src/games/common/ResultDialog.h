#pragma once
// What the result dialogs of games 1 and 2 share: the score and the record
// they show, the run they end when they open, home and share.
#include <string>

#include "engine/scene/Behaviour.h"
#include "engine/scene/NodeHandle.h"

namespace td {

class SavedRun;

class ResultDialog : public engine::Behaviour {
public:
    void Load(int score, int maxScore);
    void OnClickHome();
    void OnClickShare();

    engine::NodeHandle m_txt_score_value;
    engine::NodeHandle m_txt_record_value;
    int gameID;

protected:
    explicit ResultDialog(int gameId) : gameID(gameId) {}

    // The run of the dialog's game, if its screen is open.
    virtual SavedRun* Run() const = 0;
    // Creates the dialog from `prefab` with the run's score and record and opens it.
    static void Open(const char* prefab, const SavedRun* run);
    // On opening: no saved game, the game's score slot cleared, the run's
    // count of continue windows reset, the victory sound.
    void EndRun();
    static void SetText(const engine::NodeHandle& h, const std::string& s);
    void CloseSelf();  // this dialog, wherever it stands in the stack
};

}  // namespace td
