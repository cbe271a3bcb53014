/*
 * Fills the static tables: each loader reads a resource's text, has it parsed into records and
 * puts them in by ID. LoadConfig runs the loaders for the boot, Checkpoints loads its table on
 * demand, and LoadDaily has to be called separately.
 */
#include "Configs/Configs.h"

#include "engine/res/Resources.h"

namespace td {
namespace {
template <class T>
void load(ConfigTable<T>& table, std::string_view path) {
    // Cleared before the read, so a reload keeps no old rows, a throw leaves the table empty, and
    // pointers from earlier find calls become invalid.
    table.clear();
    Configs::Fill(table, Configs::GetJsonArray<T>(path, engine::Resources::requireText(path)));
}
}  // namespace

void Configs::LoadConfig() {
    LoadPlayers();
    LoadLifes();
    LoadLifes2();
    LoadAchives();
    LoadTasks();
    LoadActivity();
    LoadSound();
    LoadLanguage();
    LoadG003();
}

void Configs::LoadPlayers() { load(TPlayers, "Config/Player"); }
void Configs::LoadLifes() { load(TLifes, "Config/Life"); }
void Configs::LoadLifes2() { load(TLifes2, "Config/Life2"); }
void Configs::LoadAchives() { load(TAchives, "Config/Achive"); }
void Configs::LoadTasks() { load(TTasks, "Config/Task"); }
void Configs::LoadActivity() { load(TActivitys, "Config/Activity"); }
void Configs::LoadSound() { load(TSounds, "Config/Sound"); }
void Configs::LoadLanguage() { load(TLanguages, "Config/Language"); }
void Configs::LoadG003() { load(TG003, "Config/G003"); }
void Configs::LoadG00301() { load(TG00301, "Config/G00301"); }
void Configs::LoadDaily() { load(TDailys, "Config/Daily"); }

const ConfigTable<TG00301>& Configs::Checkpoints() {
    // Empty stands for not loaded, so after ResetForTests the next call reads the table again.
    if (TG00301.empty()) LoadG00301();
    return TG00301;
}

void Configs::ResetForTests() {
    TPlayers.clear();
    TLifes.clear();
    TLifes2.clear();
    TAchives.clear();
    TTasks.clear();
    TActivitys.clear();
    TSounds.clear();
    TLanguages.clear();
    TG003.clear();
    TG00301.clear();
    TDailys.clear();
}

}  // namespace td
