/*
 * Carries host answers between threads: post() appends under the lock, while deliver() swaps the
 * queue out first, so receivers run unlocked and may post again.
 */
#include "engine/host/Host.h"

namespace engine {

void Host::post(HostMessage message) {
    std::lock_guard lock(mutex_);
    queue_.push_back(std::move(message));
}

std::size_t Host::deliver(const Receiver& receiver) {
    std::deque<HostMessage> batch;
    {
        std::lock_guard lock(mutex_);
        batch.swap(queue_);
    }
    for (const HostMessage& m : batch) receiver(m);
    return batch.size();
}

bool Host::hasPending() const {
    std::lock_guard lock(mutex_);
    return !queue_.empty();
}

}  // namespace engine
