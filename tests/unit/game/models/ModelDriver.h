#pragma once
// Drives the board models the way their controllers chain the steps, but
// at once: each callback only notes what comes next, and the driver calls
// the next step until the board is quiet. Used by the soak test and the
// model benchmarks.
#include <functional>
#include <vector>

#include "games/game1/M001.h"
#include "games/game2/M002.h"

namespace td::test {

class Game1Driver {
public:
    // afterStep runs after every model step with the step's name.
    explicit Game1Driver(M001& m, std::function<void(const char*)> afterStep = {}) : m_(m), after_(std::move(afterStep)) {
        m_.DoDeleteHandle.add(this, 0, [this](const std::vector<int>&, int) { merged_ = true; });
        m_.DoDropHandle.add(this, 1, [this](const std::vector<sDropData>&, const std::vector<int>&) { dropped_ = true; });
        m_.OnUseHeartHandle = [this](int) { heartUsed_ = true; };
    }
    ~Game1Driver() {
        m_.DoDeleteHandle.removeAll(this);
        m_.DoDropHandle.removeAll(this);
        m_.OnUseHeartHandle = nullptr;
    }

    // Drops the next incoming number on cell and plays the chain out.
    // Returns the number of merges.
    int place(int cell) {
        const int value = m_.GetBlood();
        m_.AddNumber(cell, value);
        m_.Delete(cell);
        step("Delete");
        return settle();
    }

    // Applies the armed prop to cell, lets the board fall and plays the chain out.
    int useProp(int prop, int cell) {
        m_.m_curPropId = prop;
        m_.Use(cell);
        step("Use");
        m_.Down();
        m_.m_curPropId = 0;
        step("Down");
        return settle();
    }

private:
    int settle() {
        int merges = 0;
        while (merged_ || dropped_ || heartUsed_) {
            if (merged_) {
                merged_ = false;
                ++merges;
                m_.Down();
                step("Down");
            } else if (dropped_) {
                dropped_ = false;
                m_.isPlaying = false;
                m_.AutoDelete();
                step("AutoDelete");
            } else {
                heartUsed_ = false;
                m_.m_heartIndex = -1;
                m_.AutoDelete();
                step("AutoDelete");
            }
        }
        return merges;
    }
    void step(const char* name) {
        if (after_) after_(name);
    }

    M001& m_;
    std::function<void(const char*)> after_;
    bool merged_ = false, dropped_ = false, heartUsed_ = false;
};

class Game2Driver {
public:
    explicit Game2Driver(M002& m, std::function<void(const char*)> afterStep = {}) : m_(m), after_(std::move(afterStep)) {
        m_.DoDeleteHandle.add(this, 0, [this](const std::vector<int>&, int) { merged_ = true; });
        m_.DoDropHandle.add(this, 1, [this](const std::vector<sDropData>&, const std::vector<int>&) { closed_ = true; });
    }
    ~Game2Driver() {
        m_.DoDeleteHandle.removeAll(this);
        m_.DoDropHandle.removeAll(this);
    }

    // Shoots the incoming number into col and plays the merges out.
    // Returns the number of merges, or -1 when the column is full.
    int shoot(int col) {
        const int row = m_.AddBock(col);
        if (row < 0) return -1;
        step("AddBock");
        m_.AddLife();
        m_.Delete(M002::GetIndex(row, col));
        step("Delete");
        return settle();
    }

    // The continue after a block reached the line: clear rows, close up, merge.
    int clearRows(int cell) {
        m_.Use(cell, 2);
        step("Use");
        m_.Down();
        step("Down");
        return settle();
    }

private:
    int settle() {
        int merges = 0;
        while (merged_ || closed_) {
            if (merged_) {
                merged_ = false;
                ++merges;
                m_.Down();
                step("Down");
            } else {
                closed_ = false;
                m_.isPlaying = false;
                m_.AutoDelete();
                step("AutoDelete");
            }
        }
        return merges;
    }
    void step(const char* name) {
        if (after_) after_(name);
    }

    M002& m_;
    std::function<void(const char*)> after_;
    bool merged_ = false, closed_ = false;
};

}  // namespace td::test
