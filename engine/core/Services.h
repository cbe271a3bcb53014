#pragma once
// The process-wide platform services the game reaches. The application sets
// them at start; unit tests set their own (an in-memory store, a driven clock,
// a seeded random source). Nothing here is owned: the setter keeps ownership.
namespace engine {

class KeyValueStore;
class Clock;
class Random;
class Platform;
class Host;
class Audio;

struct Services {
    KeyValueStore* store = nullptr;
    Clock* clock = nullptr;
    Random* random = nullptr;
    Platform* platform = nullptr;
    Host* host = nullptr;
    Audio* audio = nullptr;
};

Services& services();

}  // namespace engine
