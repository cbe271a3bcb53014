/*
 * Places a background tile on the board and tints it by colour number from the list of the current
 * skin. The last number is kept, so that the skin event can run SetColor again with it.
 */
#include "games/game3/G00304.h"

#include "GameManager/GM.h"
#include "GameManager/GlobalEventHandle.h"
#include "engine/scene/Image.h"
#include "engine/scene/Node.h"
#include "games/game3/CellPlacement.h"
#include "games/game3/M00301.h"

namespace td {

void G00304::awake() {
    skinToken_ = GlobalEventHandle::DoTransiformSkin.add([this] { SetColor(color); });
}

// The listener captures this, so it must be removed before the cell is gone.
void G00304::onDestroy() { GlobalEventHandle::DoTransiformSkin.remove(skinToken_); }

void G00304::Init(int idx, int colorIdx) {
    index = idx;
    SetPosition(idx);
    SetColor(colorIdx);
}

// A number outside the list is still stored, but the tile keeps its former tint.
void G00304::SetColor(int colorIdx) {
    color = colorIdx;
    const std::vector<engine::Color>& list = GM::GetInstance().SkinID() == 2 ? colors2 : colors;
    engine::Node* pic = img_block.get();
    auto* img = pic ? pic->get<engine::Image>() : nullptr;
    if (img && colorIdx >= 0 && colorIdx < static_cast<int>(list.size())) img->setColor(list[colorIdx]);
}

void G00304::SetPosition(int idx) {
    const M00301* model = M00301::GetInstance();
    if (!model || model->m_map_col <= 0) return;
    SetPosition(idx / model->m_map_col, idx % model->m_map_col);
}

void G00304::SetPosition(int r, int c) {
    row = r;
    col = c;
    if (const M00301* model = M00301::GetInstance())
        node().setPosition(CellCentre(r, c, model->m_cell_width, model->m_cell_height));
}

void G00304::SetContentSize(float w, float h) {
    width = w;
    height = h;
    node().setSize({w, h});
    // A cell 100 wide gets a tile of 94, which leaves 3 free on each side.
    if (engine::Node* pic = img_block.get()) pic->setSize({w * (1 - kGap), h * (1 - kGap)});
}

}  // namespace td
