#include "Tables.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

namespace g3gen {

namespace {

using Json = nlohmann::ordered_json;

template <class F>
void fields(ChapterRecord& r, F&& f) {
    f("ID", r.ID), f("Lv", r.Lv), f("Star", r.Star), f("Count", r.Count), f("Lang", r.Lang);
}

template <class F>
void fields(CheckpointRecord& r, F&& f) {
    f("ID", r.ID), f("Next", r.Next), f("Level", r.Level), f("G003", r.G003), f("Row", r.Row), f("Col", r.Col);
    f("Target", r.Target), f("Maps", r.Maps), f("Award", r.Award);
}

template <class R>
std::string write(std::vector<R> records) {
    std::string out = "[\n";
    for (std::size_t i = 0; i < records.size(); ++i) {
        Json obj = Json::object();
        fields(records[i], [&](const char* name, const auto& value) { obj[name] = value; });
        out += "  " + obj.dump() + (i + 1 < records.size() ? ",\n" : "\n");
    }
    return out + "]\n";
}

template <class R>
std::vector<R> read(std::string_view text, const char* table) {
    const auto doc = Json::parse(text, nullptr, false);
    if (doc.is_discarded()) throw std::runtime_error(std::string(table) + ": not valid JSON");
    if (!doc.is_array()) throw std::runtime_error(std::string(table) + ": expected a JSON array");
    std::vector<R> out;
    for (std::size_t i = 0; i < doc.size(); ++i) {
        const auto& obj = doc[i];
        const std::string where = std::string(table) + " record " + std::to_string(i);
        if (!obj.is_object()) throw std::runtime_error(where + ": expected an object");
        R rec;
        fields(rec, [&](const char* name, auto& value) {
            const auto it = obj.find(name);
            if (it == obj.end()) throw std::runtime_error(where + ": member \"" + name + "\" missing");
            using V = std::decay_t<decltype(value)>;
            const bool ok = std::is_same_v<V, std::string> ? it->is_string() : it->is_number_integer();
            if (!ok) throw std::runtime_error(where + ": member \"" + name + "\" has the wrong type");
            it->get_to(value);
        });
        out.push_back(std::move(rec));
    }
    return out;
}

}  // namespace

std::string writeChapters(const std::vector<ChapterRecord>& chapters) { return write(chapters); }
std::string writeCheckpoints(const std::vector<CheckpointRecord>& checkpoints) { return write(checkpoints); }

std::vector<ChapterRecord> readChapters(std::string_view text) { return read<ChapterRecord>(text, "G003"); }
std::vector<CheckpointRecord> readCheckpoints(std::string_view text) { return read<CheckpointRecord>(text, "G00301"); }

}  // namespace g3gen
