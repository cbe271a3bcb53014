#pragma once
// The game carousel: a row of cards (the content node, its pivot at its left
// edge, anchored at the carousel's centre) that the player drags sideways.
// A swipe of 120 units or more turns one page; a shorter one snaps to the
// page under the centre. A touch that moved more than 30 units is a drag and
// never a click. While the row scrolls, cards shrink towards the edges and
// their texts fade out.
#include <functional>

#include "engine/scene/Geometry.h"
#include "engine/scene/NodeHandle.h"
#include "engine/scene/PointerReceiver.h"

namespace td {

class PageView : public engine::PointerReceiver {
public:
    static constexpr float kSwipe = 120;          // a swipe this long turns a page
    static constexpr float kClickSlop = 30;       // farther than this: a drag
    static constexpr int kLastSwipePage = 2;      // a swipe turns at most to this page
    static constexpr float kEdgeCreep = 2;        // drag step past the first or last card

    // The layout of the content: one cell per page, in one row.
    struct Grid {
        float cellWidth = 480;
        int constraintCount = 4;
    };

    void start() override;
    void update(float dt) override;

    bool handles(engine::PointerKind k) const override;
    void onBeginDrag(const engine::PointerEvent& e) override;
    void onDrag(const engine::PointerEvent& e) override;
    void onEndDrag(const engine::PointerEvent& e) override;
    void onPointerClick(const engine::PointerEvent& e) override;

    void ScrollToPage(int idx, std::function<void()> callFunc, bool isAni);
    int ConvertToIdx(float x) const;
    bool isOutLeftEdge(float x) const;
    bool isOutRightEdge(float x) const;
    void DoDragAni();
    // The content x that centres page idx.
    float PageX(int idx) const;

    int PageIdx() const { return pageIdx; }
    void PageIdx(int v) { pageIdx = v; }

    float m_scrollSpeed = 800;
    engine::NodeHandle m_content;
    int pageIdx = 1;
    bool m_isMove = false;
    bool m_isDrag = false;
    Grid m_grid;
    engine::Vec2 m_startPosition{};
    float m_edge = 0;
    std::function<void()> OnDragHandle;
    std::function<void(int)> OnClickHandle;

private:
    float contentX() const;
    void setContentX(float x);
};

}  // namespace td
