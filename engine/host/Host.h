#pragma once
// The host application around the game: classes found by name and called
// (HostCall.h), and its answers, which arrive as a method name with a string
// argument addressed to a named screen object. Answers may be posted from any
// thread; they are queued and delivered on the main thread between frames,
// when the app loop calls deliver().
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>

#include "engine/host/HostCall.h"

namespace engine {

struct HostMessage {
    std::string object;  // name of the receiving screen object
    std::string method;  // e.g. "OnJavaBack"
    std::string arg;     // empty when the method takes none
    bool operator==(const HostMessage&) const = default;
};

class Host {
public:
    virtual ~Host() = default;

    // The host class with this fully qualified name; null (logged) when the
    // host has no such class.
    virtual HostClassPtr findClass(std::string_view name) = 0;

    // Queues an answer; safe from any thread.
    void post(HostMessage message);
    // Hands every answer queued before this call to receiver, in posting
    // order; answers posted meanwhile wait for the next call. Main thread.
    using Receiver = std::function<void(const HostMessage&)>;
    std::size_t deliver(const Receiver& receiver);
    bool hasPending() const;

private:
    mutable std::mutex mutex_;
    std::deque<HostMessage> queue_;
};

}  // namespace engine
