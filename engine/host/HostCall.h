#pragma once
// Calls into the host application (on Android: Java classes through JNI).
// A call names a method, passes bool, int or string arguments and asks for a
// typed result: nothing, bool, int, string or another host object. A call the
// host cannot serve returns the empty result, which the typed helpers turn
// into false, 0, "" or null.
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

class HostObject;
using HostObjectPtr = std::shared_ptr<HostObject>;

using HostArg = std::variant<bool, int, std::string>;
using HostArgs = std::vector<HostArg>;
enum class HostType { Void, Bool, Int, String, Object };
using HostResult = std::variant<std::monostate, bool, int, std::string, HostObjectPtr>;

// What a call asking for type gives when the host cannot serve it: nothing,
// false, 0, "" or a null object.
HostResult emptyResult(HostType type);

// Something methods can be called on: a class (static methods) or an object.
class HostTarget {
public:
    virtual ~HostTarget() = default;
    virtual HostResult invoke(std::string_view method, const HostArgs& args, HostType result) = 0;

    void callVoid(std::string_view method, const HostArgs& args = {});
    bool callBool(std::string_view method, const HostArgs& args = {});
    int callInt(std::string_view method, const HostArgs& args = {});
    std::string callString(std::string_view method, const HostArgs& args = {});
    HostObjectPtr callObject(std::string_view method, const HostArgs& args = {});
};

// invoke() calls a static method of the class.
class HostClass : public HostTarget {};
// invoke() calls a method on the object.
class HostObject : public HostTarget {};
using HostClassPtr = std::shared_ptr<HostClass>;

}  // namespace engine
