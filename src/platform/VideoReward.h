#pragma once
// The diamonds paid for a watched rewarded video, and the count of that
// video for the daily video task (task type 100105).
namespace td {

struct VideoReward {
    static constexpr int kVideoTask = 100105;

    // Pays value diamonds with the flying-gems animation and counts one video.
    static void Pay(int value);
    // Asks the host for a rewarded video that pays value diamonds when watched.
    static void Show(int value);
};

}  // namespace td
