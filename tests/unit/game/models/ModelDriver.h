#pragma once
// Plays the board models' chains as their screens do, but at once: each
// callback only notes that an animation would start, and the driver then
// calls the model's step for its end (the same step the screen calls) until
// the board is quiet. The order of the steps is the models' own; the driver
// only answers what each raised. Used by the soak test and the model
// benchmarks.
#include <functional>
#include <vector>

#include "games/game1/M001.h"
#include "games/game2/M002.h"

namespace td::test {

// afterStep runs after every model step with the step's name.
template <class Model>
class ChainDriver {
protected:
    ChainDriver(Model& m, std::function<void(const char*)> afterStep) : m_(m), after_(std::move(afterStep)) {
        m_.DoDeleteHandle.add(this, 0, [this](const std::vector<int>&, int) { merged_ = true; });
        m_.DoDropHandle.add(this, 1, [this](const std::vector<sDropData>&, const std::vector<int>&) { fell_ = true; });
    }
    ~ChainDriver() {
        m_.DoDeleteHandle.removeAll(this);
        m_.DoDropHandle.removeAll(this);
    }

    // The merges and falls the last step started, to their end. Returns the number of merges.
    int settle() {
        for (int merges = 0;;) {
            if (merged_) {
                merged_ = false;
                ++merges;
                m_.AfterMergeShown();
                step("AfterMergeShown");
            } else if (fell_) {
                fell_ = false;
                m_.AfterFallShown();
                step("AfterFallShown");
            } else if (!settleMore()) {
                return merges;
            }
        }
    }
    // A game's own pending animation (game 1's heart): true when it ran one step.
    virtual bool settleMore() { return false; }

    void step(const char* name) {
        if (after_) after_(name);
    }

    Model& m_;
    std::function<void(const char*)> after_;
    bool merged_ = false, fell_ = false;
};

class Game1Driver : public ChainDriver<M001> {
public:
    explicit Game1Driver(M001& m, std::function<void(const char*)> afterStep = {}) : ChainDriver(m, std::move(afterStep)) {
        m_.OnUseHeartHandle = [this](int) { heartUsed_ = true; };
    }
    ~Game1Driver() { m_.OnUseHeartHandle = nullptr; }

    // Drops the next incoming number on cell and plays the chain out.
    // Returns the number of merges.
    int place(int cell) {
        m_.Place(cell);
        m_.Land(cell);
        step("Land");
        return settle();
    }

    // Applies prop (1..3) to cell and plays the chain out.
    int useProp(int prop, int cell) {
        m_.m_curPropId = prop;
        m_.Use(cell);
        step("Use");
        m_.AfterClearShown();
        step("AfterClearShown");
        return settle();
    }

private:
    bool settleMore() override {
        if (!heartUsed_) return false;
        heartUsed_ = false;
        m_.AfterHeartShown();
        step("AfterHeartShown");
        return true;
    }

    bool heartUsed_ = false;
};

class Game2Driver : public ChainDriver<M002> {
public:
    explicit Game2Driver(M002& m, std::function<void(const char*)> afterStep = {}) : ChainDriver(m, std::move(afterStep)) {}

    // Shoots the incoming number into col and plays the chain out.
    // Returns the number of merges, or -1 when the column is full.
    int shoot(int col) {
        const int cell = m_.Shoot(col);
        if (cell < 0) return -1;
        step("Shoot");
        m_.Land(cell);
        step("Land");
        return settle();
    }

    // Applies prop (1..3) to cell and plays the chain out. Returns the number of merges.
    int useProp(int prop, int cell) {
        m_.Use(cell, prop);
        step("Use");
        m_.AfterClearShown();
        step("AfterClearShown");
        return settle();
    }

    // A run restored in the middle of a chain plays it out, as the screen
    // does once the restored board has shown. Returns the number of merges.
    int resume() {
        if (!m_.m_isFinishGuide || !m_.ChainUnfinished()) return 0;
        m_.AfterFallShown();
        step("AfterFallShown");
        return settle();
    }

    // The continue after a block reached the line: clears the row of cell and the two above it.
    void clearForContinue(int cell) {
        m_.ClearForContinue(cell);
        step("ClearForContinue");
    }
};

}  // namespace td::test
