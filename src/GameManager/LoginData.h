#pragma once
// The seven-day sign-in calendar: the day of the current series, the state of
// each day (0 not reached, 1 waiting to be claimed, 2 claimed) and the date of
// the series' last step.
#include <array>
#include <memory>
#include <string>

#include "engine/core/LocalTime.h"

namespace td {

class LoginData {
public:
    static constexpr int DAYS = 7;

    static LoginData& GetInstance();
    static void Initialize();  // one daily step, except on the install day

    void RunSerialDay();
    // 1 advance, 0 already stepped today, -1 series broken.
    int GetSerialStatus() const;
    int GetSerialLoginCount() const;
    void SetSerialLoginCount(int value);
    std::array<int, DAYS> GetSignInData() const;
    void SetSignInData(int id, int value);  // day 1..7; other ids do nothing
    void ResetSignData();
    engine::LocalTime GetLastLoginTime() const;
    void SaveLastLoginTime(bool newUser);
    static std::string ConvertArrayToString(const std::array<int, DAYS>& array);

    static void ResetForTests();

private:
    void storeSignData(const std::array<int, DAYS>& days);
    static inline std::unique_ptr<LoginData> m_instance;
};

}  // namespace td
