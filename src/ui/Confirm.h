#pragma once
// The confirmation window: a question with OK, OK and Cancel, or a
// watch-a-video button, by its type. It closes before its callback runs, so
// a callback may open the next dialog.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/scene/Behaviour.h"
#include "engine/scene/NodeHandle.h"

namespace td {

enum class ConfirmType : std::int32_t { OK = 0, OkAndCancel = 1, VEDIO = 2, VEDIO2 = 3 };

class Confirm : public engine::Behaviour {
public:
    void start() override;

    void SetType(ConfirmType type) { m_type = type; }
    void SetText(const std::string& txt, bool isID);
    void SetValue(int value);
    // The caption of the single button of an OK window, as a text key.
    void SetConfirmCaption(const std::string& key);
    void SetCallFunc(std::function<void()> okCallFunc, std::function<void()> cancelCallFunc);
    void OnClickOk();
    void OnClickCancel();

    std::function<void()> m_onClickOkHandle;
    std::function<void()> m_onClickCancelHandle;
    engine::NodeHandle m_txt_content;
    engine::NodeHandle m_txt_value;
    engine::NodeHandle m_btn_ok;
    engine::NodeHandle m_btn_cancel;
    engine::NodeHandle m_btn_confirm;
    engine::NodeHandle m_btn_vedio;
    ConfirmType m_type = ConfirmType::OkAndCancel;
};

}  // namespace td
