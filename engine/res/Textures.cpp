/*
 * Turns sprite names into textures in two stages: decoding the file, on the worker or on the
 * caller's thread, and making the texture, on the caller's thread only. A name the worker handles
 * goes from queue_ through decoding_ to ready_, all guarded by mutex_, and decoded() takes it from
 * there. The worker never touches cache_, which is used without the lock, so get() and
 * decodeAhead() must not run at the same time.
 */
#include "engine/res/Textures.h"

#include <algorithm>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/res/Png.h"
#include "engine/res/Resources.h"

namespace engine {
namespace {

std::filesystem::path spriteFile(std::string_view name) {
    return Resources::root() / "sprites" / (std::string(name) + ".png");
}

}  // namespace

Textures::~Textures() {
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    // The worker looks at stop_ only between files, so this waits for at most the picture being
    // decoded.
    if (worker_.joinable()) worker_.join();
}

void Textures::decodeAhead() {
#ifdef __EMSCRIPTEN__
    return;  // no threads in the browser build: each sprite is decoded when first asked for
#endif
    // Stays joinable even after the queue has run out, so a second call does nothing.
    if (worker_.joinable()) return;
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto& f : std::filesystem::directory_iterator(Resources::root() / "sprites", ec))
        if (f.path().extension() == ".png") names.push_back(f.path().stem().string());
    std::sort(names.rbegin(), names.rend());  // taken from the back: in name order
    {
        std::lock_guard lock(mutex_);
        // A sprite already in cache_ would be decoded into ready_ and never taken.
        for (const std::string& n : names)
            if (!cache_.contains(n)) queue_.push_back(n);
    }
    worker_ = std::thread([this] {
        std::unique_lock lock(mutex_);
        while (!stop_ && !queue_.empty()) {
            const std::string name = std::move(queue_.back());
            queue_.pop_back();
            // Entered under the same lock that took it off the queue, so decoded() cannot find a
            // pending name in neither place.
            decoding_.insert(name);
            lock.unlock();
            Decoded d;
            d.pixels = loadPng(spriteFile(name), d.error);
            lock.lock();
            decoding_.erase(name);
            ready_[name] = std::move(d);
            changed_.notify_all();
        }
    });
}

Textures::Decoded Textures::decoded(const std::string& name) {
    {
        std::unique_lock lock(mutex_);
        if (auto q = std::find(queue_.begin(), queue_.end(), name); q != queue_.end()) {
            // Asked before the thread came to it: it is the thread's next one.
            queue_.erase(q);
            queue_.push_back(name);
        }
        // A name that is neither queued nor being decoded will not arrive, so the wait ends at
        // once.
        changed_.wait(lock, [&] {
            const bool pending = decoding_.contains(name) || std::find(queue_.begin(), queue_.end(), name) != queue_.end();
            return !pending || ready_.contains(name) || stop_;
        });
        if (auto it = ready_.find(name); it != ready_.end()) {
            Decoded d = std::move(it->second);
            ready_.erase(it);
            return d;
        }
    }
    // Reached when the worker never had the name, has already handed it over, or is stopping; the
    // lock is released, so decoding here does not hold it up.
    Decoded d;
    d.pixels = loadPng(spriteFile(name), d.error);
    return d;
}

const Textures::Entry& Textures::get(std::string_view name) {
    auto it = cache_.find(name);
    if (it != cache_.end()) return it->second.entry;
    Slot slot;
    Decoded d = decoded(std::string(name));
    if (d.pixels) slot.owned.reset(SDL_CreateTextureFromSurface(renderer_, d.pixels.get()));
    if (slot.owned) {
        SDL_SetTextureBlendMode(slot.owned.get(), SDL_BLENDMODE_BLEND);
        // The surface's address stays the same when its ownership moves to the slot on the next
        // line.
        slot.entry = {slot.owned.get(), d.pixels.get(), d.pixels->w, d.pixels->h};
        slot.pixels = std::move(d.pixels);
    } else {
        Log::line("Textures: cannot load sprite \"" + std::string(name) + "\": " + (d.error.empty() ? SDL_GetError() : d.error));
    }
    // Map nodes do not move, so a returned reference stays good as more sprites are added.
    return cache_.emplace(std::string(name), std::move(slot)).first->second.entry;
}

}  // namespace engine
