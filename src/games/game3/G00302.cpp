/*
 * Places and paints one cell piece of the board, which can be an end point with a symbol or a
 * segment of a line. Init brings a reused piece back to a known state, then sets its place, colour
 * and type; direction, star and size have their own calls. Type, direction and size changes end in
 * ReloadBlock, which fits a segment's picture to all three, so they may come in different orders.
 * Placement reads the column count and cell size from the M00301 instance, and without one the
 * piece stays where it is.
 */
#include "games/game3/G00302.h"

#include <algorithm>

#include "engine/scene/Image.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"
#include "games/game3/CellPlacement.h"
#include "games/game3/M00301.h"

namespace td {
namespace {

// Gives null for an index outside the list, so callers treat a bad colour or type number as a
// missing entry.
template <class T>
const T* entry(const std::vector<T>& list, int idx) {
    return idx >= 0 && idx < static_cast<int>(list.size()) ? &list[idx] : nullptr;
}

// Overlap of neighbouring line pieces, as a share of the cell.
constexpr float kOverlap = 15.0f / 100.0f;

// On the small cells of big boards the symbol takes a larger share, so that it
// stays readable, and the star a smaller one, so that it hides less: cells of
// a 7 x 7 board or larger take the plain shares, those of 15 x 15 these, and
// sizes between in proportion.
constexpr float kSymbolSmallCell = 0.62f;
constexpr float kStarSmallCell = 0.34f;
constexpr float kPlainCell = M00301::MAP_WIDTH / 7;
constexpr float kSmallCell = M00301::MAP_WIDTH / 15;

// Blends by cell size, clamped at both ends: a 5 x 5 board gets the plain share, a 9 x 9 board
// lies about 0.4 of the way to the small-cell share, and boards beyond 15 x 15 go no further.
float shareForCell(float cell, float plain, float small) {
    const float t = std::clamp((kPlainCell - cell) / (kPlainCell - kSmallCell), 0.0f, 1.0f);
    return plain + (small - plain) * t;
}

}  // namespace

void G00302::Init(int idx, int colorIdx, Node_type t) {
    engine::tween::kill(node());
    node().setScale(1);
    index = idx;
    direction = Direction::NONE;
    // A pooled piece forgets its old picture: only the sprite of its new type shows.
    if (engine::Node* pic = img_block.get()) pic->setActive(false);
    // Cleared before SetType, which keeps the old type when the new one has no sprite; otherwise a
    // reused piece could still count as a segment.
    type = Node_type::NONE;
    SetPosition(idx);
    SetColor(colorIdx);
    SetType(static_cast<int>(t));
    HideStar();
}

void G00302::SetColor(int idx) {
    color = idx;
    const engine::Color* c = entry(colors, idx);
    const engine::Color paint = c ? *c : engine::Color::clear();
    if (auto* img = img_block.get<engine::Image>()) img->setColor(paint);
    if (auto* joint = img_joint.get<engine::Image>()) joint->setColor(paint);
    if (auto* sym = img_symbol.get<engine::Image>()) {
        const std::string* name = entry(symbols, idx);
        sym->setSprite(name ? *name : std::string());
        // Depends on the current type, which is why SetType calls SetColor again after changing
        // it.
        sym->node().setActive(type == Node_type::TARGET && name && !name->empty());
    }
}

void G00302::SetType(int idx) {
    const std::string* sprite = entry(sprites, idx);
    if (sprite && !sprite->empty()) {
        type = static_cast<Node_type>(idx);
        if (auto* img = img_block.get<engine::Image>()) {
            img->setSprite(*sprite);
            img->node().setActive(true);
        }
    }
    if (engine::Node* joint = img_joint.get()) joint->setActive(type == Node_type::SEGMENT);
    SetColor(color);  // the symbol shows on end points only
    ReloadBlock();
}

void G00302::SetDirection(Direction d) {
    direction = d;
    ReloadBlock();
}

// The picture is shifted half a cell against the direction, so it joins this cell's centre to the
// neighbour's. For a 100 x 100 cell, UP gives a 100 x 115 picture centred at y -50, reaching from
// -107.5 to 7.5; the extra 15 covers the seams between pieces.
void G00302::ReloadBlock() {
    if (type != Node_type::SEGMENT) return;
    auto* img = img_block.get<engine::Image>();
    if (!img) return;
    engine::Node& pic = img->node();
    const float w = width, h = height;
    const std::string* vertical = entry(sprites, 3);
    const std::string* horizontal = entry(sprites, 2);
    switch (direction) {
        case Direction::UP:
        case Direction::DOWN:
            if (vertical) img->setSprite(*vertical);
            pic.setSize({w, h + h * kOverlap});
            pic.setPosition({0, direction == Direction::UP ? -h * 0.5f : h * 0.5f});
            break;
        case Direction::RIGHT:
        case Direction::LEFT:
            if (horizontal) img->setSprite(*horizontal);
            pic.setSize({w + w * kOverlap, h});
            pic.setPosition({direction == Direction::RIGHT ? -w * 0.5f : w * 0.5f, 0});
            break;
        default:
            pic.setSize({w, h});
            pic.setPosition({0, 0});
            break;
    }
}

void G00302::ShowStar() {
    if (engine::Node* star = img_star.get()) star->setActive(true);
}

void G00302::HideStar() {
    if (engine::Node* star = img_star.get()) star->setActive(false);
}

engine::Vec2 G00302::GetPosition() const { return node().position(); }

void G00302::SetPosition(int idx) {
    const M00301* model = M00301::GetInstance();
    // Zero columns would make the division below fail.
    if (!model || model->m_map_col <= 0) return;
    SetPosition(idx / model->m_map_col, idx % model->m_map_col);
}

void G00302::SetPosition(int row, int col) {
    const M00301* model = M00301::GetInstance();
    if (!model) return;
    node().setPosition(CellCentre(row, col, model->m_cell_width, model->m_cell_height));
}

void G00302::SetContentSize(float w, float h) {
    width = w;
    height = h;
    node().setSize({w, h});
    if (engine::Node* pic = img_block.get()) pic->setSize({w, h});
    // The shorter side keeps the joint, symbol and star square on cells that are not.
    const float cell = std::min(w, h);
    if (engine::Node* joint = img_joint.get()) {
        joint->setSize({cell * kStroke, cell * kStroke});
        if (auto* img = joint->get<engine::Image>()) img->setCornerRadius(cell * kStroke / 2);
    }
    const float symbol = cell * shareForCell(cell, kSymbol, kSymbolSmallCell);
    if (engine::Node* sym = img_symbol.get()) sym->setSize({symbol, symbol});
    if (engine::Node* star = img_star.get()) {
        const float size = cell * shareForCell(cell, kStar, kStarSmallCell);
        star->setSize({size, size});
        star->setPosition({w * 0.32f, h * 0.32f});
    }
    // Comes last because the plain size set above wiped out a segment's stretch.
    ReloadBlock();
}

}  // namespace td
