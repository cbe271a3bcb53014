// The readers of stored texts (integer lists, dates, progress records, saved
// boards, date-times) on arbitrary text. What one reads, its writer writes
// back to the same value.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "GameManager/LocalData.h"
#include "GameManager/StoreText.h"
#include "engine/core/LocalTime.h"
#include "games/common/BoardText.h"

namespace {

void require(bool ok) {
    if (!ok) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace td;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (auto list = StoreText::ParseIntList(text)) require(StoreText::ParseIntList(StoreText::JoinInts(*list)) == list);
    if (auto date = StoreText::ParseDate(text)) {
        const auto again = StoreText::ParseDate(StoreText::FormatDate(*date));
        require(!again || again->dayNumber() == date->dayNumber() || date->year() < 0 || date->year() > 9999);
    }
    if (auto rec = LocalData::Parse(text)) require(LocalData::Parse(rec->ToString()) == rec);
    for (std::size_t count : {5, 25, 35})
        if (auto board = BoardText::Parse(text, count)) require(BoardText::Parse(BoardText::Join(*board), count) == board);
    (void)BoardText::ParseLenient(text);
    if (auto t = engine::LocalTime::parse(text)) require(engine::LocalTime::parse(t->formatDateTime()) == t);
    (void)StoreText::ParseInt(text);
    return 0;
}
