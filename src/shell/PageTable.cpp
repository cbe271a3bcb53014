/*
 * Keeps one node handle for each known page and shows one page at a time, building a page when it
 * is first asked for. Load has to run first, since it enters the keys that Show and Get look up.
 * Built pages are hidden and kept, so showing one again only switches it on.
 */
#include "shell/PageTable.h"

#include <array>
#include <utility>

#include "engine/core/Log.h"
#include "engine/res/Prefabs.h"
#include "engine/scene/Node.h"

namespace td {
namespace {

struct PageRow {
    std::string_view key;
    std::string_view resource;
};

// "main" is the main screen's own game list and is never loaded.
constexpr std::array<PageRow, 10> kPages{{
    {"main", "gamelist"},
    {"shop", "shop"},
    {"achive", "achive"},
    {"task", "task"},
    {"skin", "skin"},
    {"activity", "activity"},
    {"setting", "setting"},
    {"G00103", "G00103"},
    {"G003", "G003"},
    {"more", "more"},
}};

constexpr std::array<int, 4> kCarouselGames{2, 1, 3, 0};

const PageRow* row(std::string_view key) {
    for (const PageRow& r : kPages)
        if (r.key == key) return &r;
    return nullptr;
}

}  // namespace

PageTable::PageTable(Loader loader) : loader_(std::move(loader)) {
    if (!loader_) loader_ = [](std::string_view path, engine::Node& parent) { return engine::Prefabs::instantiate(path, parent); };
}

bool PageTable::IsPage(std::string_view key) { return row(key) != nullptr; }

std::string PageTable::ResourcePath(std::string_view key) {
    const PageRow* r = row(key);
    // The home page gives an empty path just as an unknown key does, so Show cannot build it if
    // its node is gone.
    if (!r || r->key == kHome) return {};
    return "Prefabs/" + std::string(r->resource);
}

// Both shop types open the same page; other types pass unchanged, whether or not a page exists for
// them.
std::string PageTable::KeyOf(std::string_view type) { return type == "shop02" ? "shop" : std::string(type); }

// Page 0 gives game 2 and page 2 gives game 3; a page out of range gives 0, as the last page does.
int PageTable::GameOfCarouselPage(int page) {
    return page >= 0 && page < static_cast<int>(kCarouselGames.size()) ? kCarouselGames[page] : 0;
}

void PageTable::Load(engine::NodeHandle home) {
    nodes_.clear();
    // Entering empty handles lets Show tell a page not yet built from an unknown key.
    for (const PageRow& r : kPages) nodes_[std::string(r.key)] = engine::NodeHandle();
    nodes_[kHome] = home;
}

engine::Node* PageTable::Show(std::string_view key, engine::Node& parent) {
    // Hiding comes before the lookup, so after an unknown key or a failed load no page is visible.
    for (auto& [k, h] : nodes_)
        if (engine::Node* page = h.get()) page->setActive(false);
    auto it = nodes_.find(key);
    if (it == nodes_.end()) {
        engine::Log::line("MainScene: no page \"" + std::string(key) + "\"");
        return nullptr;
    }
    if (engine::Node* page = it->second.get()) {
        page->setActive(true);
        return page;
    }
    // A page that closed itself (the lesson does) is built again.
    const std::string path = ResourcePath(key);
    engine::Node* page = path.empty() ? nullptr : loader_(path, parent);
    if (!page) {
        engine::Log::line("MainScene: the page \"" + std::string(key) + "\" could not be loaded from " + path);
        return nullptr;
    }
    page->setName(std::string(key));
    it->second = page->handle();
    return page;
}

// Null stands for an unknown key as well as for a page not built or already destroyed; nothing is
// loaded here.
engine::Node* PageTable::Get(std::string_view key) const {
    auto it = nodes_.find(key);
    return it == nodes_.end() ? nullptr : it->second.get();
}

}  // namespace td
