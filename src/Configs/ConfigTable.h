#pragma once
// A read-only table of records keyed by text, iterated in the order in which
// the keys first appeared. Integer ids are keyed by their decimal text.
#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace td {

template <class T>
class ConfigTable {
public:
    // Adds the record, or replaces the one with the same key in its place.
    void put(std::string key, T record) {
        auto [it, added] = index_.try_emplace(key, records_.size());
        if (added) {
            keys_.push_back(std::move(key));
            records_.push_back(std::move(record));
        } else {
            records_[it->second] = std::move(record);
        }
    }
    void clear() {
        index_.clear();
        keys_.clear();
        records_.clear();
    }

    const T* find(std::string_view key) const {
        auto it = index_.find(std::string(key));
        return it == index_.end() ? nullptr : &records_[it->second];
    }
    const T* find(int id) const { return find(std::to_string(id)); }
    bool contains(std::string_view key) const { return find(key) != nullptr; }
    bool contains(int id) const { return find(id) != nullptr; }

    std::size_t size() const { return records_.size(); }
    bool empty() const { return records_.empty(); }
    const std::vector<std::string>& keys() const { return keys_; }
    auto begin() const { return records_.begin(); }
    auto end() const { return records_.end(); }

private:
    std::unordered_map<std::string, std::size_t> index_;
    std::vector<std::string> keys_;
    std::vector<T> records_;
};

}  // namespace td
