// The start on an arbitrary store: any keys of the game (and others) holding
// any value of any kind. The boot sequence, the first frames of the day-change
// detector and the profile's readers must never crash nor read past what
// they were given; a store that was sound for one key stays so for the others.
#include <fuzzer/FuzzedDataProvider.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "GameManager/BootSequence.h"
#include "tests/fuzz/FuzzCore.h"

namespace {

constexpr std::array<const char*, 33> kKeys{
    "LocalData_InitTime", "LocalData_Diamond", "LocalData_Lv", "LocalData_Exp", "LocalData_GameId",
    "LocalData_OldGame", "LocalData_OldLife", "LocalData_OldPosX", "LocalData_OldPosY", "LocalData_OldScore",
    "LocalData_Record_Score", "LocalData_G003_Record_Score_1", "LocalData_FirstGame", "LocalData_IsFirstFinish",
    "LocalData_SkinID", "LocalData_SkinData", "LocalData_SkinFreeTime", "LocalData_FirstShare",
    "LocalData_Task_100101", "LocalData_Task_100103", "LocalData_Achive_1", "LocalData_Achive_3",
    "LocalData_SerialLogin", "LocalData_SignData", "LocalData_LastLogin", "LocalData_Music", "LocalData_Effect",
    "LocalData_LanguageId", "LocalData_Timer", "LocalData_guide_game01", "LocalData_guide_game0102",
    "LocalData_guide_game02", "LocalData_Other"};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace td;
    FuzzedDataProvider in(data, size);
    fuzz::FuzzCore core(in.ConsumeIntegral<unsigned>());
    core.clock.shift(in.ConsumeIntegralInRange<int>(-400, 400) * 86400.0);
    while (in.remaining_bytes() > 0) {
        const std::string key = kKeys[in.ConsumeIntegralInRange<std::size_t>(0, kKeys.size() - 1)];
        switch (in.ConsumeIntegralInRange(0, 2)) {
            case 0: core.store.setInt(key, in.ConsumeIntegral<int>()); break;
            case 1: core.store.setFloat(key, in.ConsumeFloatingPoint<float>()); break;
            default: core.store.setString(key, in.ConsumeRandomLengthString(64)); break;
        }
    }
    BootSequence::StartServices();  // the tables were loaded once
    for (int frame = 0; frame < 3; ++frame) {
        core.clock.advance(1.0 / 60);
        GlobalTimer::GetInstance().Update(1.0f / 60);
    }
    GM& gm = GM::GetInstance();
    for (int game = 0; game <= 4; ++game) (void)(gm.GetScore(game) + gm.GetScoreRecord(game));
    (void)gm.GetSkinData();
    (void)gm.GetSkinFreeTime(2);
    (void)LoginData::GetInstance().GetSignInData();
    gm.AddExp(1000);
    gm.AddDiamond(240, false);
    return 0;
}
