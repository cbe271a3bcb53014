/*
 * Turns record vectors into JSON text through one shared template and reads them back through the
 * engine's record reader, which is given each table's name.
 */
#include "Tables.h"

#include <nlohmann/json.hpp>

#include "engine/res/JsonRecords.h"

namespace g3gen {

namespace {

using Json = nlohmann::ordered_json;

template <class R>
std::string write(std::vector<R> records) {
    std::string out = "[\n";
    for (std::size_t i = 0; i < records.size(); ++i) {
        // An ordered_json object keeps insertion order, so members appear in the order fields()
        // visits them.
        Json obj = Json::object();
        fields(records[i], [&](const char* name, const auto& value) { obj[name] = value; });
        // JSON allows no comma after the last element, so that record ends with a bare newline. An
        // empty vector gives just the two brackets on separate lines.
        out += "  " + obj.dump() + (i + 1 < records.size() ? ",\n" : "\n");
    }
    return out + "]\n";
}

}  // namespace

std::string writeChapters(const std::vector<ChapterRecord>& chapters) { return write(chapters); }
std::string writeCheckpoints(const std::vector<CheckpointRecord>& checkpoints) { return write(checkpoints); }
std::string writeDaily(const std::vector<DailyRecord>& days) { return write(days); }

std::vector<ChapterRecord> readChapters(std::string_view text) {
    return engine::readRecordArray<ChapterRecord>("Config/G003", text);
}
std::vector<CheckpointRecord> readCheckpoints(std::string_view text) {
    return engine::readRecordArray<CheckpointRecord>("Config/G00301", text);
}
std::vector<DailyRecord> readDaily(std::string_view text) { return engine::readRecordArray<DailyRecord>("Config/Daily", text); }

}  // namespace g3gen
