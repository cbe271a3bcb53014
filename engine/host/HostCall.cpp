/*
 * Turns the untyped invoke() of a host target into typed calls: each helper passes the type it
 * wants, then take() unpacks the variant. emptyResult() supplies the matching value for calls that
 * could not be served.
 */
#include "engine/host/HostCall.h"

namespace engine {
namespace {
template <class T>
T take(HostResult&& r, T def = {}) {
    // A result of another type is not converted: callBool() on a result holding the int 1 gives
    // false, the default of bool.
    if (T* v = std::get_if<T>(&r)) return std::move(*v);
    return def;
}
}  // namespace

HostResult emptyResult(HostType type) {
    switch (type) {
    case HostType::Bool: return false;
    case HostType::Int: return 0;
    case HostType::String: return std::string();
    case HostType::Object: return HostObjectPtr();
    case HostType::Void: break;
    }
    return {};
}

void HostTarget::callVoid(std::string_view method, const HostArgs& args) { invoke(method, args, HostType::Void); }

bool HostTarget::callBool(std::string_view method, const HostArgs& args) {
    return take<bool>(invoke(method, args, HostType::Bool));
}

int HostTarget::callInt(std::string_view method, const HostArgs& args) {
    return take<int>(invoke(method, args, HostType::Int));
}

std::string HostTarget::callString(std::string_view method, const HostArgs& args) {
    return take<std::string>(invoke(method, args, HostType::String));
}

HostObjectPtr HostTarget::callObject(std::string_view method, const HostArgs& args) {
    return take<HostObjectPtr>(invoke(method, args, HostType::Object));
}

}  // namespace engine
