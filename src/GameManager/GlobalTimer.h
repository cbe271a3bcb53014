#pragma once
// Detects the change of calendar day (at start-up and while the game stays
// open) and runs the daily resets in their fixed order; also adds up play time
// for the diagnostic log.
#include <memory>

#include "engine/core/Event.h"
#include "engine/core/LocalTime.h"

namespace td {

class GlobalTimer {
public:
    static GlobalTimer& GetInstance();
    static void Initialize();

    void Update(float dt);  // once per frame
    engine::LocalTime GetLocalTime() const;
    void SaveTime();
    void TrackTotalTime();
    void TrackMiniTime();
    void ResetTotalTime() { m_gameTotalTime = 0; }
    void ResetMiniTime() { m_gameMiniTime = 0; }

    float m_gameTotalTime = 0;
    float m_gameMiniTime = 0;
    engine::LocalTime m_saveTimer;
    engine::Event<> RefreshHandle;  // run at each day change

    static void ResetForTests();

private:
    void dayChange(engine::LocalTime now);
    static inline std::unique_ptr<GlobalTimer> m_instance;
};

}  // namespace td
