#pragma once
// The meta-game screens over the real services: a booted profile and
// progress stores, the shell services (dialog stack, toasts, advert manager
// answering through the desktop host) and helpers to open a screen and
// read what it shows.
#include <string>

#include "GameManager/AchiveData.h"
#include "GameManager/GM.h"
#include "GameManager/GlobalTimer.h"
#include "GameManager/TaskData.h"
#include "Utils/LanguageComponent.h"
#include "engine/res/Prefabs.h"
#include "engine/scene/Image.h"
#include "engine/scene/Node.h"
#include "shell/ShellServices.h"
#include "ui/DialogManager.h"
#include "unit/game/core/CrashStates.h"
#include "unit/game/shell/ShellFixture.h"

namespace td::test {

class MetaFixture : public ShellFixture {
protected:
    // installDay: the first start, so that a later clock is not the install day.
    explicit MetaFixture(const char* installDay = "2025-01-01") {
        GlobalTimer::ResetForTests();
        store.setString("LocalData_InitTime", installDay);
        GM::GetInstance().Init();
        AchiveData::Initialize();
        TaskData::Initialize();
        InstallShellServices(root());
        frames(1);
    }
    ~MetaFixture() override { GlobalTimer::ResetForTests(); }

    engine::Node& open(const char* path) {
        engine::Node* n = engine::Prefabs::instantiate(path, root());
        EXPECT_NE(n, nullptr) << path;
        frames(30);  // started, and the rows' entrance is over
        return *n;
    }
    void tapNode(const engine::Node& n) {
        const engine::Vec2 p = n.worldRect().center();
        scene->pointerDown(p);
        frames(1);
        scene->pointerUp(p);
        frames(1);
    }
    DialogManager& dialogs() const { return *DialogManager::GetInstance(); }
    std::string topDialog() const {
        engine::Node* top = dialogs().Top();
        return top ? top->name() : "";
    }
    int diamonds() const { return store.getInt("LocalData_Diamond", 0); }
    void giveDiamonds(int n) { GM::GetInstance().AddDiamond(n - GM::GetInstance().Diamond(), false); }

    // The key shown by the keyed label at path under n.
    static std::string keyAt(const engine::Node& n, const char* path) {
        engine::Node* label = n.find(path);
        auto* lc = label ? label->get<LanguageComponent>() : nullptr;
        return lc ? lc->m_id : "<no key>";
    }
    static engine::Color colorAt(const engine::Node& n, const char* path) {
        engine::Node* img = n.find(path);
        auto* g = img ? img->get<engine::Image>() : nullptr;
        return g ? g->color() : engine::Color{};
    }
    static std::string spriteAt(const engine::Node& n, const char* path) {
        engine::Node* img = n.find(path);
        auto* g = img ? img->get<engine::Image>() : nullptr;
        return g ? g->sprite() : "<none>";
    }
};

}  // namespace td::test
