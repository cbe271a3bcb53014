#pragma once
// Multicast callback list: handlers run synchronously in subscription order,
// the same handler may be added twice, removal takes out one matching entry.
// Raising iterates over a snapshot, so handlers may subscribe or unsubscribe
// (themselves or others) while the event is being raised.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace engine {

// Identifies one subscription; returned by add(), passed to remove().
using EventToken = std::uint64_t;

template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    EventToken add(Handler h) {
        EventToken t = ++next_;
        entries_.push_back({t, nullptr, 0, std::move(h)});
        return t;
    }
    // Subscription with an identity (owner + slot) so that the owner can
    // remove "the same handler" later without keeping a token.
    EventToken add(const void* owner, int slot, Handler h) {
        EventToken t = ++next_;
        entries_.push_back({t, owner, slot, std::move(h)});
        return t;
    }
    void remove(EventToken t) {
        auto it = std::find_if(entries_.begin(), entries_.end(), [t](const Entry& e) { return e.token == t; });
        if (it != entries_.end()) entries_.erase(it);
    }
    // Removes one entry added with this owner and slot (the first one).
    void remove(const void* owner, int slot) {
        auto it = std::find_if(entries_.begin(), entries_.end(),
                               [&](const Entry& e) { return e.owner == owner && e.slot == slot && owner; });
        if (it != entries_.end()) entries_.erase(it);
    }
    // Removes every entry of this owner (used when an object dies).
    void removeAll(const void* owner) {
        std::erase_if(entries_, [owner](const Entry& e) { return owner && e.owner == owner; });
    }
    void clear() { entries_.clear(); }
    bool empty() const { return entries_.empty(); }
    std::size_t size() const { return entries_.size(); }

    void operator()(Args... args) const { emit(args...); }
    void emit(Args... args) const {
        if (entries_.empty()) return;
        // Snapshot of tokens: a handler removed by an earlier handler in this
        // same raise does not run; one added during the raise waits for the next.
        std::vector<EventToken> tokens;
        tokens.reserve(entries_.size());
        for (const Entry& e : entries_) tokens.push_back(e.token);
        for (EventToken t : tokens) {
            auto it = std::find_if(entries_.begin(), entries_.end(), [t](const Entry& e) { return e.token == t; });
            if (it == entries_.end()) continue;
            Handler h = it->handler;  // copy: the entry may go away while it runs
            h(args...);
        }
    }

private:
    struct Entry {
        EventToken token;
        const void* owner;
        int slot;
        Handler handler;
    };
    std::vector<Entry> entries_;
    EventToken next_ = 0;
};

}  // namespace engine
