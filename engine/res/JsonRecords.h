#pragma once
// Fills typed records from JSON objects by member name. A record type
// declares its members once:
//
//   struct TPlayer { int ID = 0; int Exp = 0; };
//   template <class F> void fields(TPlayer& r, F&& f) { f("ID", r.ID); f("Exp", r.Exp); }
//
// readRecordArray<TPlayer>("Config/Player", text) then returns the records of
// the JSON array in text, and any fault (not JSON, not an array, a missing
// member, a member of the wrong type) throws ResourceError naming the
// resource, the record index and the member.
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/res/Resources.h"

namespace engine {

namespace detail {
template <class V>
void readMember(const nlohmann::json& obj, const char* name, V& out, std::string_view resource, std::size_t index) {
    auto where = [&] {
        return "resource \"" + std::string(resource) + "\", record " + std::to_string(index) + ", member \"" + name + "\"";
    };
    auto it = obj.find(name);
    if (it == obj.end()) throw ResourceError(where() + ": missing");
    try {
        if constexpr (std::is_integral_v<V>) {
            if (!it->is_number_integer()) throw ResourceError(where() + ": expected an integer");
            // get_to would wrap a larger number into the member's range.
            const bool fits = it->is_number_unsigned()
                                  ? it->template get<std::uint64_t>() <= std::uint64_t{std::numeric_limits<V>::max()}
                                  : std::in_range<V>(it->template get<std::int64_t>());
            if (!fits) throw ResourceError(where() + ": out of range");
        } else if constexpr (std::is_floating_point_v<V>) {
            if (!it->is_number()) throw ResourceError(where() + ": expected a number");
        } else if constexpr (std::is_same_v<V, std::string>) {
            if (!it->is_string()) throw ResourceError(where() + ": expected a string");
        }
        it->get_to(out);
    } catch (const nlohmann::json::exception& e) {
        throw ResourceError(where() + ": " + e.what());
    }
}
}  // namespace detail

template <class T>
T readRecord(const nlohmann::json& obj, std::string_view resource, std::size_t index) {
    if (!obj.is_object())
        throw ResourceError("resource \"" + std::string(resource) + "\", record " + std::to_string(index) +
                            ": expected an object");
    T rec{};
    fields(rec, [&](const char* name, auto& member) { detail::readMember(obj, name, member, resource, index); });
    return rec;
}

template <class T>
std::vector<T> readRecordArray(std::string_view resource, std::string_view text) {
    nlohmann::json doc;
    try {
        doc = nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& e) {  // a syntax error, or a number beyond a double
        throw ResourceError("resource \"" + std::string(resource) + "\": not valid JSON: " + e.what());
    }
    if (!doc.is_array()) throw ResourceError("resource \"" + std::string(resource) + "\": expected a JSON array");
    std::vector<T> out;
    out.reserve(doc.size());
    for (std::size_t i = 0; i < doc.size(); ++i) out.push_back(readRecord<T>(doc[i], resource, i));
    return out;
}

}  // namespace engine
