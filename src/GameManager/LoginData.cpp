#include "GameManager/LoginData.h"

#include <algorithm>
#include <vector>

#include "GameManager/Constant.h"
#include "GameManager/GM.h"
#include "GameManager/GlobalEventHandle.h"
#include "GameManager/Saturating.h"
#include "GameManager/StoreText.h"
#include "engine/core/Log.h"
#include "engine/store/KeyValueStore.h"

namespace td {
namespace {
using C = Constant;
}

LoginData& LoginData::GetInstance() {
    if (!m_instance) m_instance = std::make_unique<LoginData>();
    return *m_instance;
}

void LoginData::ResetForTests() { m_instance.reset(); }

void LoginData::Initialize() {
    if (GM::GetInstance().IsNewUser()) return;
    GetInstance().RunSerialDay();
}

int LoginData::GetSerialStatus() const {
    if (GetSerialLoginCount() == 0) return 1;
    // A series without a readable date of its last step (damaged, or lost
    // with an older store) would read as "today" for ever and hold the series
    // still; the last step is unknown, so the series counts as broken.
    if (!StoreText::ParseDate(StoreText::Store().getString(C::LOCAL_DATA_LAST_LOGIN, "-1"))) return -1;
    auto d = StoreText::Now().wholeDaysSince(GetLastLoginTime());
    if (d == 0) return 0;
    return d == 1 ? 1 : -1;
}

void LoginData::RunSerialDay() {
    // The day, the date and the states are one step: a crash keeps all or none.
    auto batch = StoreText::Batch();
    switch (GetSerialStatus()) {
        case 1: {
            std::array<int, DAYS> days = GetSignInData();
            if (std::find(days.begin(), days.end(), 1) != days.end()) return;  // an unclaimed day holds the series
            int day = SaturatingAdd(GetSerialLoginCount(), 1);
            if (day >= DAYS + 1 || day < 1) {  // below 1 only from a damaged value
                ResetSignData();
                day = 1;
            }
            SetSerialLoginCount(day);
            SaveLastLoginTime(false);
            SetSignInData(day, 1);
            break;
        }
        case -1:
            ResetSignData();
            SetSerialLoginCount(1);
            SaveLastLoginTime(false);
            SetSignInData(1, 1);
            break;
        default:
            break;
    }
}

int LoginData::GetSerialLoginCount() const { return StoreText::GetInt(C::LOCAL_DATA_SERIAL_LOGIN, 0, 0, DAYS); }
void LoginData::SetSerialLoginCount(int value) { StoreText::Store().setInt(C::LOCAL_DATA_SERIAL_LOGIN, value); }

std::array<int, LoginData::DAYS> LoginData::GetSignInData() const {
    std::array<int, DAYS> days{};
    // Absent, "-1" or damaged (not seven states 0, 1 or 2): all days unreached.
    const std::vector<int> list = StoreText::GetIntList(C::LOCAL_DATA_SIGN_DATA, "-1", 0, 2);
    if (list.size() >= DAYS) std::copy_n(list.begin(), DAYS, days.begin());
    return days;
}

void LoginData::SetSignInData(int id, int value) {
    if (id < 1 || id > DAYS) return;
    std::array<int, DAYS> days = GetSignInData();
    days[id - 1] = value;
    storeSignData(days);
}

void LoginData::ResetSignData() { storeSignData({}); }

void LoginData::storeSignData(const std::array<int, DAYS>& days) {
    StoreText::Store().setString(C::LOCAL_DATA_SIGN_DATA, ConvertArrayToString(days));
    GlobalEventHandle::DoCheckLoginBadge.emit();
}

engine::LocalTime LoginData::GetLastLoginTime() const {
    auto d = StoreText::ParseDate(StoreText::Store().getString(C::LOCAL_DATA_LAST_LOGIN, "-1"));
    return d ? *d : StoreText::Now();
}

void LoginData::SaveLastLoginTime(bool newUser) {
    StoreText::Store().setString(C::LOCAL_DATA_LAST_LOGIN, newUser ? "1970-1-1" : StoreText::FormatDate(StoreText::Now()));
}

std::string LoginData::ConvertArrayToString(const std::array<int, DAYS>& array) {
    std::string text = StoreText::JoinInts(std::vector<int>(array.begin(), array.end()));
    engine::Log::line(text);
    return text;
}

}  // namespace td
