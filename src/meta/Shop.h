#pragma once
// The shop page: the free-diamonds video offer and rows that lead to the
// other ways of earning diamonds. The main screen opens it as "shop" or
// "shop02" and says which through the named call "Type".
#include <string_view>
#include <vector>

#include "engine/scene/NodeHandle.h"
#include "meta/Entrance.h"
#include "meta/MetaPage.h"

namespace td {

class Shop final : public MetaPage {
public:
    void start() override;
    void onEnable() override;
    void receiveMessage(std::string_view method, std::string_view arg) override;

    void InitUI();
    void EntranceAni();

    int Type() const { return m_type; }

    std::vector<engine::NodeHandle> items;  // the offer rows
    int m_type = 1;                         // 1 opened as "shop", 2 as "shop02"

private:
    Entrance entrance_;
};

}  // namespace td
