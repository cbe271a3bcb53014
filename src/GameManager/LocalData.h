#pragma once
// Progress record of a daily task or an achievement chain, stored as the four
// integers "type,value,key,status".
#include <optional>
#include <string>
#include <string_view>

#include "GameManager/Saturating.h"

namespace td {

struct LocalData {
    int type = 0;    // -1 for a task; the chain's type (1..6) for an achievement
    int value = 0;   // the counter
    int key = 0;     // task id, or id of the chain's current achievement
    int status = 0;  // -1 in progress, -2 claimable, -3 claimed

    // A record whose type is 0 stands for "no record".
    bool absent() const { return type == 0; }

    // Counts `amount` on top of the counter (isMerge) or replaces it; the sum
    // stops at the int range, so a huge stored counter cannot wrap around.
    void Count(int amount, bool isMerge) { value = SaturatingAdd(isMerge ? value : 0, amount); }

    std::string ToString() const;
    // Four integers joined by ","; anything else (including "nil") gives nothing.
    static std::optional<LocalData> Parse(std::string_view text);

    friend bool operator==(const LocalData&, const LocalData&) = default;
};

}  // namespace td
