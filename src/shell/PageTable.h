#pragma once
// The pages of the main screen's content area by key: each page is built from
// its screen resource the first time it is shown, named after its key and
// kept; showing one hides the others. Also the carousel's page -> game table.
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/scene/NodeHandle.h"

namespace engine {
class Node;
}

namespace td {

class PageTable {
public:
    static constexpr const char* kHome = "main";

    // Builds a resource under a parent; null when it cannot be built.
    using Loader = std::function<engine::Node*(std::string_view path, engine::Node& parent)>;

    explicit PageTable(Loader loader = {});

    // Whether key names a page of the table.
    static bool IsPage(std::string_view key);
    // "Prefabs/<resource name>" of a page; empty for the home page (never
    // loaded) and for keys outside the table.
    static std::string ResourcePath(std::string_view key);
    // The page key a bottom button's type opens ("shop02" opens the shop).
    static std::string KeyOf(std::string_view type);
    // The game of each carousel page (2, 1, 3, 0); 0 outside the table.
    static int GameOfCarouselPage(int page);

    // Every key of the table with an empty entry, and `home` bound to "main".
    void Load(engine::NodeHandle home);
    // Hides every page that exists, then shows the page of key, building it
    // under parent on first use. Null (and logged) when the key is outside the
    // table or its resource cannot be built: that entry stays empty and
    // the next Show tries again.
    engine::Node* Show(std::string_view key, engine::Node& parent);
    // The page of key if it exists.
    engine::Node* Get(std::string_view key) const;

private:
    Loader loader_;
    std::map<std::string, engine::NodeHandle, std::less<>> nodes_;
};

}  // namespace td
