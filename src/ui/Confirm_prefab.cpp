// Screen resources of the confirmation windows: "Prefabs/confirm" (a
// question) and "Prefabs/confirm02" (a diamond reward for a video).
#include "engine/scene/Node.h"
#include "engine/scene/Text.h"
#include "ui/Confirm.h"
#include "ui/Look.h"
#include "ui/Screens.h"
#include "ui/Screens.h"
#include "ui/Theme.h"

namespace td {
namespace {

// Builds both confirmation windows from one layout: the plain question and, with withValue, the
// same window with its text moved up from 60 to 110 to make room for a diamond icon and an amount.
// The Confirm script is added to the root first, then receives handles to the texts and buttons as
// they are built. Three of the four buttons lead to Confirm::OnClickOk; only m_btn_cancel leads to
// OnClickCancel.
engine::Node& buildConfirm(engine::Node& parent, const char* name, bool withValue) {
    const Style& style = Style::get();
    engine::Node& root = Look::Dialog(parent, name, {580, 480}, "");
    auto& c = root.add<Confirm>();
    engine::Text& content = Look::KeyLabel(root, "m_txt_content", {0, withValue ? 110.0f : 60.0f}, {500, 180},
                                           "TXT_NO_50052", style.type.body, SkinRole::text, true);
    c.m_txt_content = content.node().handle();
    if (withValue) {
        Look::Box(root, "img_diamond", {-50, -20}, {64, 64}, engine::Color::white(), 0, "icon_diamond");
        engine::Text& value = Look::Label(root, "m_txt_value", {40, -20}, {140, 70}, "0", style.type.heading,
                                          SkinRole::gold, true);
        value.setAlignment(engine::TextAlign::MiddleLeft);
        // Assigned in the reward window only; in the plain one this handle stays as Confirm left
        // it, so code that writes the amount must expect no node.
        c.m_txt_value = value.node().handle();
    }
    engine::NodeHandle h = root.handle();
    const float bh = style.button.height;
    // m_btn_ok and m_btn_vedio share one place (x from 15 to 245), and m_btn_confirm spans -150 to
    // 150 across them and m_btn_cancel, so the four cannot all be shown together.
    c.m_btn_ok = Look::Button(root, "m_btn_ok", {130, -150}, {230, bh}, SkinRole::accent, "", "TXT_NO_70013",
                              Look::Call(h, &Confirm::OnClickOk))
                     .handle();
    c.m_btn_cancel = Look::Button(root, "m_btn_cancel", {-130, -150}, {230, bh}, SkinRole::secondary, "",
                                  "TXT_NO_70014", Look::Call(h, &Confirm::OnClickCancel))
                         .handle();
    c.m_btn_confirm = Look::Button(root, "m_btn_confirm", {0, -150}, {300, bh}, SkinRole::accent, "",
                                   "TXT_NO_70013", Look::Call(h, &Confirm::OnClickOk))
                          .handle();
    c.m_btn_vedio = Look::Button(root, "m_btn_vedio", {130, -150}, {230, bh}, SkinRole::success,
                                 "icon_video", "TXT_NO_70015", Look::Call(h, &Confirm::OnClickOk))
                        .handle();
    return root;
}

}  // namespace

engine::Node& BuildConfirm(engine::Node& parent) { return buildConfirm(parent, "confirm", false); }
engine::Node& BuildVideoConfirm(engine::Node& parent) { return buildConfirm(parent, "confirm02", true); }

}  // namespace td
