/*
 * A record of texts compared member by member, whose visitor template passes each column's name
 * with its string.
 */
#pragma once
// One text in every language column.
#include <string>

namespace td {

struct TLanguage {
    // Being a string, it becomes the table key unchanged in Configs::Fill, without std::to_string.
    std::string ID;
    std::string L_ZH_CN;
    std::string L_ZH_TW;
    std::string L_EN;
    std::string L_ID;
    std::string L_HI;
    std::string L_PT;
    std::string L_JP;
    std::string L_RU;

    bool operator==(const TLanguage&) const = default;
};

template <class F>
void fields(TLanguage& r, F&& f) {
    f("ID", r.ID);
    f("L_ZH_CN", r.L_ZH_CN);
    f("L_ZH_TW", r.L_ZH_TW);
    f("L_EN", r.L_EN);
    f("L_ID", r.L_ID);
    f("L_HI", r.L_HI);
    f("L_PT", r.L_PT);
    f("L_JP", r.L_JP);
    f("L_RU", r.L_RU);
}

}  // namespace td
