#pragma once
// Brings the core services up in their fixed order at application start:
// frame rate and single touch, the tables, the profile, the achievement and
// task stores, the sign-in series, then the day-change detector (last, so that
// its first test on the first frame can reset the stores).
namespace engine {
class Application;
}

namespace td {

struct BootSequence {
    // `app` may be null (unit tests): the frame-rate and touch steps are skipped.
    static void Run(engine::Application* app);
    // The steps after the tables are loaded, in one store batch.
    static void StartServices();
};

}  // namespace td
