#pragma once
// Persistent map from a text key to one int, float or string value.
// A read of an absent key, or of a key stored with another kind, returns the
// caller's default. Every write is durable by itself (no save step).
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

namespace engine {

class KeyValueStore {
public:
    virtual ~KeyValueStore() = default;

    virtual int getInt(std::string_view key, int def = 0) const = 0;
    virtual float getFloat(std::string_view key, float def = 0) const = 0;
    virtual std::string getString(std::string_view key, std::string_view def = {}) const = 0;
    virtual bool hasKey(std::string_view key) const = 0;

    virtual void setInt(std::string_view key, int value) = 0;
    virtual void setFloat(std::string_view key, float value) = 0;
    virtual void setString(std::string_view key, std::string_view value) = 0;
    virtual void deleteKey(std::string_view key) = 0;
    virtual void eraseAll() = 0;

    // The whole store as one JSON object (ints and floats as numbers).
    virtual nlohmann::json dump() const = 0;
};

}  // namespace engine
