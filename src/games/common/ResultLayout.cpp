/*
 * Lays out captions and values by fixed distances from the dialog's top edge and hands the two
 * value texts back as handles. Both start at "0" until the dialog fills them.
 */
#include "games/common/ResultLayout.h"

#include "engine/scene/Node.h"
#include "engine/scene/Text.h"
#include "ui/Look.h"
#include "ui/Theme.h"

namespace td {

void ResultLayout::Scores(engine::Node& root, engine::Vec2 size, engine::NodeHandle& score, engine::NodeHandle& record) {
    const Style& style = Style::get();
    // The origin is the dialog's centre: a height of 1000 gives top 500 and puts the score at y
    // 255.
    const float top = size.y / 2;
    Look::KeyLabel(root, "lb_score", {0, top - 180}, {500, 44}, "TXT_NO_70001", style.type.body, SkinRole::textMuted, true);
    score = Look::Label(root, "m_txt_score_value", {0, top - 245}, {500, 90}, "0", style.type.title + 12, SkinRole::text, true)
                .node()
                .handle();
    Look::KeyLabel(root, "lb_record", {0, top - 320}, {500, 40}, "TXT_NO_70002", style.type.caption, SkinRole::textMuted,
                   true);
    record = Look::Label(root, "m_txt_record_value", {0, top - 365}, {500, 60}, "0", style.type.heading, SkinRole::gold, true)
                 .node()
                 .handle();
}

}  // namespace td
