#pragma once
// The fixed game content, read once at start-up from the JSON tables under
// "Config/" and read-only afterwards. A missing or malformed table throws
// engine::ResourceError naming the resource, record and member.
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "Configs/ConfigTable.h"
#include "Configs/TAchive.h"
#include "Configs/TActivity.h"
#include "Configs/TDaily.h"
#include "Configs/TG003.h"
#include "Configs/TG00301.h"
#include "Configs/TLanguage.h"
#include "Configs/TLife.h"
#include "Configs/TPlayer.h"
#include "Configs/TSound.h"
#include "Configs/TTask.h"
#include "engine/res/JsonRecords.h"

namespace td {

class Configs {
public:
    Configs() = delete;

    static inline ConfigTable<td::TPlayer> TPlayers;
    static inline ConfigTable<td::TLife> TLifes;
    static inline ConfigTable<td::TLife> TLifes2;
    static inline ConfigTable<td::TAchive> TAchives;
    static inline ConfigTable<td::TTask> TTasks;
    static inline ConfigTable<td::TActivity> TActivitys;
    static inline ConfigTable<td::TSound> TSounds;
    static inline ConfigTable<td::TLanguage> TLanguages;
    static inline ConfigTable<td::TG003> TG003;
    static inline ConfigTable<td::TG00301> TG00301;  // read on first use: see Checkpoints()
    static inline ConfigTable<td::TDaily> TDailys;  // the daily puzzle, keyed by date (yyyymmdd)

    static void LoadConfig();  // the nine tables the boot needs, in the order below

    static void LoadPlayers();
    static void LoadLifes();
    static void LoadLifes2();
    static void LoadAchives();
    static void LoadTasks();
    static void LoadActivity();
    static void LoadSound();
    static void LoadLanguage();
    static void LoadG003();
    static void LoadG00301();
    // The daily puzzle (1,461 boards, 954 KB) is read when it is first
    // wanted, not by LoadConfig: most starts never show it.
    static void LoadDaily();
    // The game-3 checkpoint table (1,500 boards, 1.5 MB of text), read by
    // LoadG00301 when it is first wanted: the boot needs only the chapters.
    static const ConfigTable<td::TG00301>& Checkpoints();

    // The records of the JSON array text `json` read from `resource`.
    template <class T>
    static std::vector<T> GetJsonArray(std::string_view resource, std::string_view json) {
        return engine::readRecordArray<T>(resource, json);
    }

    // Adds the records to `table` in array order; a repeated ID replaces
    // the earlier record in its place.
    template <class T>
    static void Fill(ConfigTable<T>& table, std::vector<T> records) {
        for (T& r : records) {
            std::string key;
            if constexpr (std::is_same_v<decltype(T::ID), std::string>) key = r.ID;
            else key = std::to_string(r.ID);
            table.put(std::move(key), std::move(r));
        }
    }

    static void ResetForTests();  // empties every table
};

}  // namespace td
