#pragma once
// The game-3 board screen in a scene with the shell's services, on boards
// written for a test or shipped ones, and a finger that presses, drags and
// lets go over its cells the way the scene delivers a touch.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "Configs/Configs.h"
#include "GameManager/GM.h"
#include "engine/res/Prefabs.h"
#include "engine/scene/Node.h"
#include "engine/scene/Text.h"
#include "GameManager/GlobalEventHandle.h"
#include "games/game3/CellPlacement.h"
#include "games/game3/G003.h"
#include "games/game3/G00301.h"
#include "games/game3/M00301.h"
#include "shell/ShellServices.h"
#include "unit/game/shell/ShellFixture.h"

namespace td::test {

// (colour, step) per cell in index order, as a board text.
inline std::string MapText(const std::vector<std::pair<int, int>>& cells) {
    std::string s = "[[";
    for (std::size_t i = 0; i < cells.size(); ++i)
        s += (i ? "],[" : "") + std::to_string(cells[i].first) + "," + std::to_string(cells[i].second);
    return s + "]]";
}

class Game3Fixture : public ShellFixture {
protected:
    // Adds boards of chapter 301 to the shipped table (same IDs replace shipped ones).
    static void boards(const std::vector<TG00301>& extra) {
        std::vector<TG00301> rows;
        for (const TG00301& b : Configs::Checkpoints())
            if (std::none_of(extra.begin(), extra.end(), [&](const TG00301& e) { return e.ID == b.ID; })) rows.push_back(b);
        rows.insert(rows.end(), extra.begin(), extra.end());
        Configs::Fill(Configs::TG00301, rows);
    }

    // Opens the board screen and starts the checkpoint on it.
    void open(int checkpoint) {
        InstallShellServices(root());
        GM::GetInstance().LoadLocalData();
        engine::Node* n = engine::Prefabs::instantiate(G00301::kPrefab, root());
        ASSERT_NE(n, nullptr);
        game = n->get<G00301>();
        ASSERT_NE(game, nullptr);
        model().StartNewGame(checkpoint);
        frames(2);
    }
    M00301& model() { return game->Model(); }

    // The design point of a board-local position, and of a cell's centre.
    engine::Vec2 screenOf(engine::Vec2 local) const { return game->gameBox.get()->localToWorld(local); }
    engine::Vec2 screenOf(int cell) {
        const M00301& m = model();
        return screenOf(CellCentre(cell / m.m_map_col, cell % m.m_map_col, m.m_cell_width, m.m_cell_height));
    }

    // A node by "name/child/...": the first active node of that name, then the path below it.
    engine::Node* at(const std::string& path) const {
        const auto slash = path.find('/');
        engine::Node* n = find(path.substr(0, slash).c_str());
        return n && slash != std::string::npos ? n->find(path.substr(slash + 1)) : n;
    }
    std::string textAt(const std::string& path) const {
        engine::Node* n = at(path);
        auto* t = n ? n->getInChildren<engine::Text>() : nullptr;
        return t ? t->text() : "<none>";
    }
    void tapAt(const std::string& path) {
        engine::Node* n = at(path);
        ASSERT_NE(n, nullptr) << path;
        const engine::Vec2 p = n->worldRect().center();
        scene->pointerDown(p);
        frames(1);
        scene->pointerUp(p);
        frames(1);
    }

    void press(int cell) {
        scene->pointerDown(screenOf(cell));
        frames(1);
    }
    void moveTo(int cell) {
        scene->pointerMove(screenOf(cell));
        frames(1);
    }
    void release(int cell) {
        scene->pointerUp(screenOf(cell));
        frames(1);
    }
    // One touch through the cells, a frame for each.
    void stroke(const std::vector<int>& cells) {
        press(cells.front());
        for (std::size_t i = 1; i < cells.size(); ++i) moveTo(cells[i]);
        release(cells.back());
    }

    // Wins the board on show with one hint per colour, then lets the victory
    // wave run until its dialog is open.
    void solveWithHints() {
        const int colours = model().m_map_config.Target;
        GM::GetInstance().AddDiamond(M00301::TIPS_PRICE * colours, false);
        for (int i = 0; i < colours && game->m_isCanClick; ++i) {
            game->OnClickPrompted();
            frames(1);
        }
        for (int i = 0; i < 60 * 4 && !find("G00303"); ++i) frames(1);
        seconds(0.5f);  // popped in
    }

    G00301* game = nullptr;
};

// The selection page in the same scene, with the page events it raises
// recorded as "name:value".
class Game3PageFixture : public Game3Fixture {
protected:
    Game3PageFixture() {
        pageToken = GlobalEventHandle::OnClickPageButtonHandle.add(
            [this](const std::string& name, int value) { pages.push_back(name + ":" + std::to_string(value)); });
    }

    void openPage() {
        InstallShellServices(root());
        GM::GetInstance().LoadLocalData();
        engine::Node* n = engine::Prefabs::instantiate(G003::kPrefab, root());
        ASSERT_NE(n, nullptr);
        page = n->get<G003>();
        frames(2);
    }

    G003* page = nullptr;
    std::vector<std::string> pages;
    engine::EventToken pageToken = 0;
};

}  // namespace td::test
