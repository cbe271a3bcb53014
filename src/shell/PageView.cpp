/*
 * Moves a row of cards sideways under the player's finger and settles it on a page. start lays the
 * cards out and jumps to pageIdx; a drag then shifts the content's x directly, and the end of the
 * drag picks a page for ScrollToPage to glide to. Page numbers and content x are converted through
 * m_edge, which start computes, so start has to run first. DoDragAni sets card size and fade from
 * the positions of the moment, so it must follow each move: a drag calls it itself, and update
 * calls it while m_isMove is set.
 */
#include "shell/PageView.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "engine/scene/AlphaGroup.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"

namespace td {

namespace tween = engine::tween;

void PageView::start() {
    engine::Node* content = m_content.get();
    if (!content) return;
    const int count = m_grid.constraintCount;
    // The space left over on each side of the cells. With four cells of 480 in a content 2000
    // wide, the edge is 40 and card 0 is centred at 280.
    m_edge = (content->size().x - m_grid.cellWidth * count) * 0.5f;
    // The grid: cell i centred at edge + i cells + half a cell from the left edge.
    for (int i = 0; i < count && i < static_cast<int>(content->childCount()); ++i)
        content->child(i)->setPosition({m_edge + m_grid.cellWidth * (i + 0.5f), 0});
    // Jumps without animation, so a pageIdx set before start decides the page shown first.
    ScrollToPage(pageIdx, nullptr, false);
}

void PageView::update(float) {
    if (m_isMove) DoDragAni();
}

bool PageView::handles(engine::PointerKind k) const {
    return k == engine::PointerKind::BeginDrag || k == engine::PointerKind::Drag ||
           k == engine::PointerKind::EndDrag || k == engine::PointerKind::Click;
}

float PageView::contentX() const {
    engine::Node* content = m_content.get();
    return content ? content->anchoredPosition().x : 0;
}

void PageView::setContentX(float x) {
    if (engine::Node* content = m_content.get()) content->setAnchoredPosition({x, content->anchoredPosition().y});
}

// The negated centre of cell idx, since the row moves left to bring later cards to the middle.
// With no edge and cells of 480, page 0 is at -240 and page 1 at -720.
float PageView::PageX(int idx) const { return -(m_edge + m_grid.cellWidth * idx + m_grid.cellWidth * 0.5f); }

bool PageView::isOutLeftEdge(float x) const { return x > -(m_grid.cellWidth * 0.5f + m_edge); }

// True beyond the last card's centred position: with four cells of 480 and no edge, that is any x
// below -1680.
bool PageView::isOutRightEdge(float x) const {
    return x < -(m_edge + m_grid.cellWidth * m_grid.constraintCount - m_grid.cellWidth * 0.5f);
}

int PageView::ConvertToIdx(float x) const {
    engine::Node* content = m_content.get();
    const float width = content ? content->size().x : 0;
    if (x >= 0) return 0;
    if (x <= -width) return m_grid.constraintCount - 1;
    // Dropping the fraction gives the cell under the centre: at x = -820 with no edge and cells of
    // 480, 820 / 480 = 1.7, so page 1.
    return static_cast<int>(std::fabs(x + m_edge) / m_grid.cellWidth);
}

void PageView::onBeginDrag(const engine::PointerEvent& e) {
    // A scroll still running would keep pulling the row against the finger.
    if (engine::Node* content = m_content.get()) tween::kill(*content);
    m_startPosition = e.pressPosition;
}

void PageView::onDrag(const engine::PointerEvent& e) {
    if ((e.position - e.pressPosition).length() > kClickSlop) m_isDrag = true;
    const float x = contentX();
    float next = x + e.delta.x;
    // Past the first or last card the row only creeps.
    if (isOutLeftEdge(next)) next = x + kEdgeCreep;
    else if (isOutRightEdge(next)) next = x - kEdgeCreep;
    setContentX(next);
    // update may be idle during a drag because m_isMove is false, so the cards are refreshed here.
    DoDragAni();
    if (OnDragHandle) OnDragHandle();
}

void PageView::onEndDrag(const engine::PointerEvent& e) {
    const float dx = e.position.x - m_startPosition.x;
    int page = pageIdx;
    // Distance is measured from the press point, and exactly 120 units already turns the page. A
    // drag to the right goes back one page, to the left one forward.
    if (dx >= kSwipe) page = std::max(page - 1, 0);
    else if (dx <= -kSwipe) page = std::min(page + 1, kLastSwipePage);
    else page = ConvertToIdx(contentX());
    ScrollToPage(page, nullptr, true);
    // Cleared only after the scroll is set up; until then onPointerClick ignores a click that
    // belongs to this drag.
    m_isDrag = false;
}

void PageView::onPointerClick(const engine::PointerEvent&) {
    if (m_isDrag) return;
    if (OnClickHandle) OnClickHandle(0);
}

// Records idx as the current page at once, before the row arrives. callFunc runs only at the end
// of an animated scroll, not after a jump.
void PageView::ScrollToPage(int idx, std::function<void()> callFunc, bool isAni) {
    m_isMove = true;
    pageIdx = idx;
    const float target = PageX(idx);
    engine::Node* content = m_content.get();
    if (!content) return;
    if (!isAni) {
        setContentX(target);
        DoDragAni();
        m_isMove = false;
        return;
    }
    tween::kill(*content);
    // Time follows distance, so the row keeps the same average speed: one page of 480 at 800 units
    // a second takes 0.6 seconds.
    const float seconds = std::fabs(target - contentX()) / m_scrollSpeed;
    tween::anchorMoveTo(*content, {target, content->anchoredPosition().y}, seconds)
        .onComplete(guard([this, done = std::move(callFunc)] {
            // One last refresh at the final position, because clearing m_isMove stops the updates.
            DoDragAni();
            m_isMove = false;
            if (done) done();
        }));
}

void PageView::DoDragAni() {
    engine::Node* content = m_content.get();
    if (!content) return;
    const float centre = node().worldPosition().x;
    const float half = node().worldRect().size().x * 0.5f;
    // Avoids dividing by zero while the carousel has no width.
    if (half <= 0) return;
    // Distances below are in world units, so half a cell is scaled to match them.
    const float fadeOut = m_grid.cellWidth * 0.5f * node().worldScale().x;
    for (const auto& card : content->children()) {
        const float d = std::fabs(card->worldPosition().x - centre);
        // Full size in the middle, 0.9 halfway to the side, and 0.8 at the side and beyond, where
        // the distance is capped.
        card->setScale(1 - 0.2f * std::min(d, half) / half);
        // What only reads facing the player (an alpha group on a part of the
        // card) is gone half a page away from the middle: no clipped pieces of
        // it show at the sides.
        for (const auto& part : card->children())
            if (auto* group = part->get<engine::AlphaGroup>()) group->setAlpha(1 - std::min(d, fadeOut) / fadeOut);
    }
}

}  // namespace td
