#pragma once
// The service objects of one run, owned here and installed in
// engine::services() for the run's lifetime: the store in the data folder,
// the clock (driven when a start time is given or the run is headless), the
// random source (seeded when a seed is given), the desktop platform, the
// desktop host and audio (a headless run opens no sound device unless asked).
#include <filesystem>
#include <memory>

#include "engine/app/CommandLine.h"

namespace engine {

class KeyValueStore;
class Clock;
class Random;
class DesktopPlatform;
class DesktopHost;
class Audio;

class AppServices {
public:
    AppServices(const AppOptions& options, const std::filesystem::path& dataDir);
    ~AppServices();  // removes them from engine::services()
    AppServices(const AppServices&) = delete;
    AppServices& operator=(const AppServices&) = delete;

    KeyValueStore& store() { return *store_; }
    Clock& clock() { return *clock_; }
    Random& random() { return *random_; }
    DesktopPlatform& platform() { return *platform_; }
    DesktopHost& host() { return *host_; }
    Audio& audio() { return *audio_; }

private:
    std::unique_ptr<KeyValueStore> store_;
    std::unique_ptr<Clock> clock_;
    std::unique_ptr<Random> random_;
    std::unique_ptr<DesktopPlatform> platform_;
    std::unique_ptr<DesktopHost> host_;
    std::unique_ptr<Audio> audio_;
};

}  // namespace engine
