#pragma once
// The calls the game-3 board model makes into its controller (G00301).
namespace td {

class IG00301 {
public:
    virtual ~IG00301() = default;

    virtual void ShowVictory() = 0;
    // Plays the guide hand along step idx's route; any other value only stops it.
    virtual void PlayHandAnimation(int idx) = 0;
    virtual void StopHandAnimation() = 0;
    virtual void DestroyMap() = 0;  // destroys the board view
};

}  // namespace td
