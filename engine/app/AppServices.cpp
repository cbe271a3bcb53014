#include "engine/app/AppServices.h"

#include "engine/audio/Audio.h"
#include "engine/core/Clock.h"
#include "engine/core/DesktopPlatform.h"
#include "engine/core/Random.h"
#include "engine/core/Services.h"
#include "engine/host/DesktopHost.h"
#include "engine/store/SqliteStore.h"

namespace engine {
namespace {
std::unique_ptr<Clock> makeClock(const AppOptions& options) {
    if (options.clock) return std::make_unique<Clock>(*options.clock);
    // A headless run starts at the system's local time and then moves with
    // frame time only, so a script sees the same clock on every machine speed.
    if (options.headless) return std::make_unique<Clock>(Clock().now());
    return std::make_unique<Clock>();
}
}  // namespace

AppServices::AppServices(const AppOptions& options, const std::filesystem::path& dataDir)
    : store_(std::make_unique<SqliteStore>(dataDir)),
      clock_(makeClock(options)),
      random_(options.seed ? std::make_unique<Random>(*options.seed) : std::make_unique<Random>()),
      platform_(std::make_unique<DesktopPlatform>(options.headless)),
      host_(std::make_unique<DesktopHost>()),
      audio_(std::make_unique<Audio>(options.headless && !options.audio ? Audio::Device::None : Audio::Device::Open)) {
    // A player in a window sees the advert simulator; scripts and headless
    // runs get their answer at once unless they ask otherwise.
    if (!options.headless) host_->setVideoAnswer(DesktopHost::VideoAnswer::Simulate);
    Services& s = services();
    s.store = store_.get();
    s.clock = clock_.get();
    s.random = random_.get();
    s.platform = platform_.get();
    s.host = host_.get();
    s.audio = audio_.get();
}

AppServices::~AppServices() { services() = Services{}; }

}  // namespace engine
