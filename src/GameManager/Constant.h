#pragma once
// Values fixed at build time that several parts of the game share: switch
// values, level cap, prices, achievement types and the names of every key the
// game keeps in the local store.
#include <array>

namespace td {

struct Constant {
    // These values are what the store holds for the music and effect settings. AudioManager plays
    // only when a switch equals SWITCH_OPEN, so any other number acts as off.
    static constexpr int SWITCH_CLOSE = 0;
    static constexpr int SWITCH_OPEN = 1;

    static constexpr int CONSTANT_MAXLV = 120;
    static constexpr int CONSTANT_MAX_BLOOD = 5;

    // These match the Type column of the achievement table and also end each chain's store key, so
    // renumbering one would attach it to another chain's saved record. Type 1 is special in
    // AchiveData::Read(), where its counter starts at 1 instead of 0.
    static constexpr int CONSATNT_ACHIVE_TYPE_1 = 1;
    static constexpr int CONSATNT_ACHIVE_TYPE_2 = 2;
    static constexpr int CONSATNT_ACHIVE_TYPE_3 = 3;
    static constexpr int CONSATNT_ACHIVE_TYPE_4 = 4;
    static constexpr int CONSATNT_ACHIVE_TYPE_5 = 5;
    static constexpr int CONSATNT_ACHIVE_TYPE_6 = 6;

    static constexpr int CONSATNT_CONSUME_BASE = 100;
    static constexpr float CONSATNT_ADS_MAXTIME = 600.0f;
    static constexpr int CONSATNT_VEDIO_AWARDS = 5;
    static constexpr int CONSATNT_SHARE_AWARDS = 5;
    static constexpr int CONSATNT_RELIFE = 100;
    // Diamond price by prop id; index 0 is not a prop.
    static constexpr std::array<int, 3> COMMON_CONFIG_PROP{0, 200, 300};

    // Local store keys. The three prefixed ones are followed by an id in decimal.
    static constexpr const char* LOCAL_DATA_INIT_TIME = "LocalData_InitTime";
    static constexpr const char* LOCAL_DATA_DIAMOND = "LocalData_Diamond";
    static constexpr const char* LOCAL_DATA_LV = "LocalData_Lv";
    static constexpr const char* LOCAL_DATA_EXP = "LocalData_Exp";
    // Levels reached whose reward waits for its level-up dialog, oldest first.
    static constexpr const char* LOCAL_DATA_LEVEL_REWARD = "LocalData_LevelReward";
    static constexpr const char* LOCAL_DATA_GAME_ID = "LocalData_GameId";
    static constexpr const char* LOCAL_DATA_OLD_GAME = "LocalData_OldGame";
    static constexpr const char* LOCAL_DATA_OLD_LIFE = "LocalData_OldLife";
    static constexpr const char* LOCAL_DATA_OLD_POS_X = "LocalData_OldPosX";
    static constexpr const char* LOCAL_DATA_OLD_POS_Y = "LocalData_OldPosY";
    static constexpr const char* LOCAL_DATA_OLD_SCORE = "LocalData_OldScore";
    static constexpr const char* LOCAL_DATA_RECORD_SCORE = "LocalData_Record_Score";
    // A prefix, unlike the plain record-score key above: the trailing underscore separates it from
    // the id that follows.
    static constexpr const char* LOCAL_DATA_G003_RECORD_SCORE = "LocalData_G003_Record_Score_";
    static constexpr const char* LOCAL_DATA_FIRST_GAME = "LocalData_FirstGame";
    static constexpr const char* LOCAL_DATA_IS_FIRST_FINISH = "LocalData_IsFirstFinish";
    static constexpr const char* LOCAL_DATA_SKIN_ID = "LocalData_SkinID";
    static constexpr const char* LOCAL_DATA_SKIN_DATA = "LocalData_SkinData";
    static constexpr const char* LOCAL_DATA_SKIN_FREE_TIME = "LocalData_SkinFreeTime";
    static constexpr const char* LOCAL_DATA_FIRST_SHARE = "LocalData_FirstShare";
    // Another prefix, completed by an id.
    static constexpr const char* LOCAL_DATA_TASK = "LocalData_Task_";
    // AchiveData::GetLocalKey() appends the chain type, so type 3 is kept under
    // "LocalData_Achive_3".
    static constexpr const char* LOCAL_DATA_ACHIVE = "LocalData_Achive_";
    static constexpr const char* LOCAL_DATA_SERIAL_LOGIN = "LocalData_SerialLogin";
    static constexpr const char* LOCAL_DATA_SIGN_DATA = "LocalData_SignData";
    static constexpr const char* LOCAL_DATA_LAST_LOGIN = "LocalData_LastLogin";
    // This key and the next hold a SWITCH_ value each; AudioManager::Init() takes SWITCH_OPEN when
    // one is absent.
    static constexpr const char* LOCAL_DATA_MUSIC = "LocalData_Music";
    static constexpr const char* LOCAL_DATA_EFFECT = "LocalData_Effect";
    static constexpr const char* LOCAL_DATA_LANGUAGE_ID = "LocalData_LanguageId";
    static constexpr const char* LOCAL_DATA_TIMER = "LocalData_Timer";
    static constexpr const char* LOCAL_DATA_GUIDE_GAME01 = "LocalData_guide_game01";
    static constexpr const char* LOCAL_DATA_GUIDE_GAME0102 = "LocalData_guide_game0102";
    static constexpr const char* LOCAL_DATA_GUIDE_GAME02 = "LocalData_guide_game02";
};

}  // namespace td
