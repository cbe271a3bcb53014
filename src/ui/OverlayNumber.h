#pragma once
// A counter text that rolls to a new value, by a fixed step per frame, in at
// most MAX_STEP frames. Values from 1000 on use m_formatString.
#include <string>

#include "engine/scene/Behaviour.h"

namespace engine {
class Text;
}

namespace td {

class OverlayNumber : public engine::Behaviour {
public:
    static constexpr int MAX_STEP = 30;

    void update(float dt) override;

    void SetStartNumber(int number);
    void setNum(int endNumber);
    void Reset();
    void DoScoll();
    // Advances one frame's step (what update does).
    void Step();
    int StartNumber() const { return startNumber; }
    void StartNumber(int v) { startNumber = v; }

    // "{0}" below 1000, else the format ("{0:0,00}" groups thousands).
    std::string Format(int value) const;

    int endNumber = 0;
    int startNumber = 0;
    int step = 0;
    std::string m_formatString = "{0}";

private:
    engine::Text* text() const;
    void show();
};

}  // namespace td
