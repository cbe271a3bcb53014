#pragma once
// Puts the core services' singletons and the event hub back to their state
// before first use, for tests and fuzz targets that start each case afresh.
#include "GameManager/AchiveData.h"
#include "GameManager/GM.h"
#include "GameManager/GlobalEventHandle.h"
#include "GameManager/GlobalTimer.h"
#include "GameManager/LoginData.h"
#include "GameManager/StoreText.h"
#include "GameManager/TaskData.h"

namespace td::test {

inline void resetCoreSingletons() {
    GM::ResetForTests();
    TaskData::ResetForTests();
    AchiveData::ResetForTests();
    LoginData::ResetForTests();
    GlobalTimer::ResetForTests();
    GlobalEventHandle::ResetForTests();
    StoreText::ResetForTests();
}

}  // namespace td::test
