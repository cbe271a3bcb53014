#pragma once
// Input gathered between frames and applied at the start of the next one.
// The mouse (or the first finger) is the single pointer; positions are in
// design coordinates (origin at the screen centre, x right, y up).
#include <cstdint>
#include <vector>

namespace engine {

enum class PointerPhase { Down, Move, Up };

struct PointerInput {
    PointerPhase phase;
    float x;
    float y;
};

// Key codes follow SDL's keycodes for printable keys and Escape (27).
inline constexpr int kBackKeyCode = 27;

class Input {
public:
    void queuePointer(PointerPhase phase, float x, float y) { pointer_.push_back({phase, x, y}); }
    void queueKey(int keyCode, bool down) { keys_.push_back({keyCode, down}); }

    // Start of a frame: hands out the queued pointer input and records which
    // keys went down or up, so that the "during this frame" queries hold for
    // the whole frame.
    std::vector<PointerInput> beginFrame();

    bool keyDown(int keyCode) const;              // held now
    bool keyReleasedThisFrame(int keyCode) const;  // went up during this frame
    bool keyPressedThisFrame(int keyCode) const;   // went down during this frame

private:
    struct KeyInput {
        int code;
        bool down;
    };
    std::vector<PointerInput> pointer_;
    std::vector<KeyInput> keys_;
    std::vector<int> held_;
    std::vector<int> released_;
    std::vector<int> pressed_;
};

}  // namespace engine
