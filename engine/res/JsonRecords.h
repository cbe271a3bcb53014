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
//
// The tables are read by a quick scanner first (FlatJsonArray.h); whatever it
// is not sure of, faults included, goes through the full JSON parser
// (readRecordArrayDom), so both give the same records and the same errors.
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/res/FlatJsonArray.h"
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
// Sets `out` from the one member named `name`; false when it is missing,
// repeated, of another kind or beyond the range of V.
template <class V>
bool takeFlatMember(const std::vector<FlatMember>& members, std::string_view name, V& out) {
    const FlatMember* found = nullptr;
    for (const FlatMember& m : members) {
        if (m.key != name) continue;
        if (found) return false;
        found = &m;
    }
    if (!found) return false;
    if constexpr (std::is_integral_v<V> && !std::is_same_v<V, bool>) {
        if (found->kind != FlatMember::Kind::Integer || !std::in_range<V>(found->integer)) return false;
        out = static_cast<V>(found->integer);
        return true;
    } else if constexpr (std::is_same_v<V, std::string>) {
        if (found->kind != FlatMember::Kind::String) return false;
        found->assignTo(out);
        return true;
    } else {
        return false;  // another member type is left to the full parser
    }
}
}  // namespace detail

// The records of a table the quick scanner is sure of, or nothing.
template <class T>
std::optional<std::vector<T>> readFlatRecordArray(std::string_view text) {
    FlatArrayScanner scanner(text);
    std::vector<FlatMember> members;
    std::vector<T> out;
    for (;;) {
        switch (scanner.next(members)) {
            case FlatArrayScanner::Step::End: return out;
            case FlatArrayScanner::Step::Unsure: return std::nullopt;
            case FlatArrayScanner::Step::Object: break;
        }
        T rec{};
        bool sure = true;
        fields(rec, [&](const char* name, auto& member) { sure = sure && detail::takeFlatMember(members, name, member); });
        if (!sure) return std::nullopt;
        out.push_back(std::move(rec));
    }
}

template <class T>
T readRecord(const nlohmann::json& obj, std::string_view resource, std::size_t index) {
    if (!obj.is_object())
        throw ResourceError("resource \"" + std::string(resource) + "\", record " + std::to_string(index) +
                            ": expected an object");
    T rec{};
    fields(rec, [&](const char* name, auto& member) { detail::readMember(obj, name, member, resource, index); });
    return rec;
}

// The full JSON parser's reading, and its errors.
template <class T>
std::vector<T> readRecordArrayDom(std::string_view resource, std::string_view text) {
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

template <class T>
std::vector<T> readRecordArray(std::string_view resource, std::string_view text) {
    if (auto records = readFlatRecordArray<T>(text)) return std::move(*records);
    return readRecordArrayDom<T>(resource, text);
}

}  // namespace engine
